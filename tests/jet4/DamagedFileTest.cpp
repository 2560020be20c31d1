// Damaged and foreign files: a failed open or an empty table, never a crash, hang or partial table.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Database.h"
#include "DatabaseComponent.h"
#include "DataPage.h"
#include "TestFiles.h"
#include "UsageMap.h"
#include "WriterSamples.h"

namespace tv::jet4 {
namespace {

struct Baseline {
  Bytes image;
  std::vector<std::pair<std::string, std::size_t>> rowCounts;  // user tables
};

Baseline BaselineOf(Bytes image) {
  Baseline b{std::move(image), {}};
  const auto db = Database::FromBytes(b.image);
  EXPECT_TRUE(db);
  if (!db) return b;
  for (const auto& name : db->UserTableNames()) {
    const auto table = db->ReadTable(name);
    EXPECT_TRUE(table) << name;
    if (table) b.rowCounts.emplace_back(name, table->rows.size());
  }
  return b;
}

const std::vector<Baseline>& Baselines() {
  static const std::vector<Baseline> files = [] {
    std::vector<Baseline> v;
    v.push_back(BaselineOf(test::ReadBytes(test::Fixture("catalogues/catalogue-edge.mdb"))));
    v.push_back(BaselineOf(test::ReadBytes(test::Fixture("jet4/testUnicodeCompV2003.mdb"))));
    v.push_back(BaselineOf(BuildDatabase(test::SampleTables(150), {}).image));
    return v;
  }();
  return files;
}

// Reads everything a damaged file offers; returns the user tables that read, with their row counts.
std::map<std::string, std::size_t> ReadEverything(const Bytes& image) {
  std::map<std::string, std::size_t> counts;
  const auto db = Database::FromBytes(image);
  if (!db) return counts;
  for (const auto& t : db->Tables())
    if (auto contents = db->ReadTableAt(t.tdefPage); contents && !t.system) counts[t.name] = contents->rows.size();
  return counts;
}

TEST(DamagedFile, ForeignAndMissingFilesFailToOpen) {
  test::TempDir dir;
  const Bytes edge = test::ReadBytes(test::Fixture("catalogues/catalogue-edge.mdb"));
  std::vector<std::pair<std::string, Bytes>> files = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
      {"two pages", Bytes(edge.begin(), edge.begin() + 2 * kPageSize)},
      {"cut inside a page", Bytes(edge.begin(), edge.begin() + 5 * kPageSize + 100)},
      {"one byte short", Bytes(edge.begin(), edge.end() - 1)},
      {"zeros", Bytes(16 * kPageSize, 0)},
  };
  Bytes noise(16 * kPageSize);
  std::uint32_t x = 12345;
  for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1103515245 + 12345) >> 16);
  files.emplace_back("noise", noise);
  Bytes noCatalog = edge;
  noCatalog[2 * kPageSize] = kPageData;
  files.emplace_back("catalog page not a definition", noCatalog);

  for (const auto& [name, bytes] : files) {
    test::WriteBytes(dir.File(name), bytes);
    EXPECT_FALSE(Database::Open(dir.File(name))) << name;
    DatabaseComponent component;
    EXPECT_FALSE(component.OpenDatabase(dir.File(name))) << name;
    EXPECT_TRUE(component.IsPastEnd(component.RunQuery("select * from 电视分类")));
  }
  std::filesystem::create_directory(dir.File("folder.mdb"));
  OpenError error = OpenError::None;
  EXPECT_FALSE(Database::Open(dir.File("folder.mdb"), &error));
  EXPECT_EQ(error, OpenError::Unreadable);
  EXPECT_FALSE(Database::Open(dir.File("absent.mdb")));
}

TEST(DamagedFile, TruncatedFilesGiveWholeTablesOrNone) {
  std::size_t tablesRead = 0;
  for (const auto& base : Baselines()) {
    const std::size_t pages = base.image.size() / kPageSize;
    for (std::size_t keep = 0; keep < pages; ++keep) {
      const Bytes cut(base.image.begin(), base.image.begin() + static_cast<std::ptrdiff_t>(keep * kPageSize));
      const auto counts = ReadEverything(cut);
      for (const auto& [name, n] : base.rowCounts) {
        if (counts.count(name)) {
          EXPECT_EQ(counts.at(name), n) << name << " with " << keep << " pages";
          ++tablesRead;
        }
      }
    }
  }
  // Cuts past a table's last page leave it whole; without any, nothing above was checked.
  EXPECT_GT(tablesRead, 0u);
}

TEST(DamagedFile, SingleByteChangesNeverLoseRowsSilently) {
  for (const auto& base : Baselines()) {
    Bytes image = base.image;
    std::uint32_t x = 99;
    // Densely over the first pages (header, catalog, maps, definitions), sparsely over the rest.
    for (std::size_t at = 0; at < image.size(); at += at < 8 * kPageSize ? 13 : 211) {
      const std::uint8_t flip = static_cast<std::uint8_t>(((x = x * 1664525 + 1013904223) >> 24) | 1);
      image[at] ^= flip;
      const auto counts = ReadEverything(image);
      image[at] ^= flip;
      for (const auto& [name, n] : base.rowCounts) {
        if (counts.count(name)) {
          EXPECT_GE(counts.at(name), n) << name << " byte " << at;
        }
      }
    }
  }
}

TEST(DamagedFile, ManyRandomChangesAreSurvived) {
  std::uint32_t x = 7;
  auto next = [&x] { return x = x * 1664525 + 1013904223; };
  for (const auto& base : Baselines()) {
    for (int variant = 0; variant < 300; ++variant) {
      Bytes image = base.image;
      const int changes = variant % 3 == 0 ? 10 : variant % 3 == 1 ? 100 : 1000;
      for (int i = 0; i < changes; ++i) image[next() % image.size()] = static_cast<std::uint8_t>(next() >> 24);
      ReadEverything(image);  // must return, without sanitizer reports
    }
  }
}

// Hand-made damage to one table of a written file: that table reads as empty, the rest stays.
TEST(DamagedFile, DamagedStructuresEmptyOnlyTheirTable) {
  const Bytes original = BuildDatabase(test::SampleTables(600), {}).image;
  const auto db = Database::FromBytes(original);
  ASSERT_TRUE(db);
  const std::uint32_t tdef = db->FindTable("多页")->tdefPage;
  const PageFile file{Bytes(original)};
  const auto def = ReadTableDef(file, tdef);
  ASSERT_TRUE(def);
  const std::uint32_t dataPage = ReadUsageMap(file, def->usedPagesMap)->front();
  const std::size_t data = dataPage * kPageSize, tdefAt = tdef * kPageSize;
  const std::size_t mapRow = (def->usedPagesMap >> 8) * kPageSize + ReadRowSlots(file.Page(def->usedPagesMap >> 8))
                                                                        ->at(def->usedPagesMap & 0xFF)
                                                                        .start;
  const std::size_t firstRow = data + (U16(original, data + 14) & kRowOffsetMask);

  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> patches;
  };
  const Case cases[] = {
      {"definition continues into itself", {{tdefAt + 4, {std::uint8_t(tdef), std::uint8_t(tdef >> 8), 0, 0}},
                                            {tdefAt + 8, {0x00, 0x40, 0, 0}}}},
      {"definition longer than its chain", {{tdefAt + 8, {0x00, 0x20, 0, 0}}}},
      {"column count beyond the definition", {{tdefAt + 45, {0xFF, 0}}, {tdefAt + 41, {0xFF, 0}}}},
      {"unknown usage map type", {{mapRow, {7}}}},
      {"reference map to a non-bitmap page", {{mapRow, {1, 2, 0, 0, 0}}}},
      {"row table larger than the page", {{data + 12, {0xD0, 0x07}}}},
      {"row offsets out of order", {{data + 14, {0x10, 0x00}}}},
      {"row with more columns than the table", {{firstRow, {0x40, 0}}}},
      {"overflow pointer into nowhere", {{data + 15, {std::uint8_t(original[data + 15] | 0x40)}}}},
      {"recorded row count above the rows found", {{tdefAt + 16, {0xFF, 0xFF, 0, 0}}}},
  };
  for (const auto& c : cases) {
    Bytes image = original;
    for (const auto& [at, bytes] : c.patches) std::copy(bytes.begin(), bytes.end(), image.begin() + at);
    const auto damaged = Database::FromBytes(image);
    ASSERT_TRUE(damaged) << c.what;
    EXPECT_FALSE(damaged->ReadTable("多页")) << c.what;
    EXPECT_TRUE(damaged->ReadTable("样例")) << c.what;

    test::TempDir dir;
    test::WriteBytes(dir.File("list.mdb"), image);
    DatabaseComponent component;
    ASSERT_TRUE(component.OpenDatabase(dir.File("list.mdb")));
    EXPECT_TRUE(component.IsPastEnd(component.RunQuery("select * from 多页"))) << c.what;
    EXPECT_TRUE(component.IsPastEnd(component.RunQuery("select * from 多页 where 分类 = ?", "分类1"))) << c.what;
    EXPECT_FALSE(component.IsPastEnd(component.RunQuery("select * from 样例"))) << c.what;
  }
}

}  // namespace
}  // namespace tv::jet4
