#include <gtest/gtest.h>

#include "CatalogueJson.h"
#include "Oracles.h"
#include "TestFiles.h"

#include <unistd.h>

namespace tv::catalogue {
namespace {

TEST(CatalogueJson, BuildsTheTwoTablesWithNulls) {
  std::string error;
  const auto tables = CatalogueTables(
      R"({"categories": ["直播频道", null], "channels": [{"分类": "直播频道", "列表": "CCTV-4", "地址": null}]})", error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "电视分类");
  ASSERT_EQ(tables[0].columns.size(), 1u);
  EXPECT_EQ(tables[0].columns[0].maxChars, 50);
  EXPECT_EQ(tables[0].rows, (std::vector<std::vector<std::optional<std::string>>>{{"直播频道"}, {std::nullopt}}));
  EXPECT_EQ(tables[1].name, "电视列表");
  ASSERT_EQ(tables[1].columns.size(), 4u);
  for (const auto& c : tables[1].columns) EXPECT_EQ(c.maxChars, 255);
  EXPECT_EQ(tables[1].columns[3].name, "介绍");
  EXPECT_EQ(tables[1].rows, (std::vector<std::vector<std::optional<std::string>>>{
                                {"直播频道", "CCTV-4", std::nullopt, std::nullopt}}));  // a missing field is NULL
}

TEST(CatalogueJson, RefusesMalformedInput) {
  for (const char* bad : {"", "[]", "{\"categories\": []}", "{\"categories\": [1], \"channels\": []}",
                          "{\"categories\": [], \"channels\": [[\"a\"]]}",
                          "{\"categories\": [], \"channels\": [{\"频道\": \"x\"}]}",
                          "{\"categories\": [], \"channels\": [{\"分类\": 3}]}", "{\"categories\": [\"a\""}) {
    std::string error;
    EXPECT_TRUE(CatalogueTables(bad, error).empty()) << bad;
    EXPECT_NE(error, "") << bad;
  }
}

TEST(CatalogueJson, ToolFailsOnBadInputAndWritesNothing) {
  tv::jet4::test::TempDir dir;
  tv::jet4::test::WriteBytes(dir.File("bad.json"), {'{', '}'});
  const auto r = tv::jet4::test::RunCommand({TAVILO_MAKE_CATALOGUE, dir.File("bad.json"), dir.File("out.mdb")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(tv::jet4::test::RunCommand({TAVILO_MAKE_CATALOGUE}).status, 0);
  const std::string tooLong = "{\"categories\": [\"" + std::string(51, 'x') + "\"], \"channels\": []}";
  tv::jet4::test::WriteBytes(dir.File("long.json"), std::vector<std::uint8_t>(tooLong.begin(), tooLong.end()));
  EXPECT_EQ(tv::jet4::test::RunCommand({TAVILO_MAKE_CATALOGUE, dir.File("long.json"), dir.File("out.mdb")}).status, 1);
  EXPECT_NE(::access(dir.File("out.mdb").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace tv::catalogue
