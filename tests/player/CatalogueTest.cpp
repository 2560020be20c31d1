// The catalogue at start: the default copy, the tree it fills, lookups by bound name, damaged files.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Catalogue.h"
#include "DatabaseComponent.h"
#include "DefaultCatalogue.h"
#include "FieldText.h"
#include "ProgramFake.h"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

// Starts the program on different catalogue files and compares the channel tree with lists of
// lines, then looks channels up by name in the opened database. Lines flattens a JSON tree into
// the form TreeLines gives, with two spaces before each child, so a plain vector comparison covers
// names, nesting and order. Catalogue files have to be in place before the main window opens,
// because that is when the tree is filled.
std::vector<std::string> Lines(const nlohmann::json& tree) {
  std::vector<std::string> lines;
  for (const auto& top : tree) {
    lines.push_back(top[0].get<std::string>());
    for (const auto& child : top[1]) lines.push_back("  " + child.get<std::string>());
  }
  return lines;
}

// Used twice: for the reference file and for the copy the program writes itself, so both must give
// the same tree.
const std::vector<std::string> kDefaultTree = Lines(nlohmann::json::parse(R"([
  ["直播频道", ["CCTV-4", "CCTV-9", "阳光卫视", "星空卫视", "河北卫视", "CCTV-新闻"]],
  ["电视剧场", ["天龙八部"]],
  ["电影频道", ["港台电影联播", "精品影院"]],
  ["综艺娱乐", ["综艺1"]],
  ["音乐频道", ["音乐1"]],
  ["体育频道", ["体育1"]],
  ["资讯频道", ["澳门新闻台"]],
  ["广播电台", ["中国之声", "经济之声", "音乐之声", "天津交通广播", "北京音乐台"]]
])"));

// The expected tree that the edge catalogue's companion document gives as its last JSON block.
std::vector<std::string> EdgeTree() {
  std::ifstream in(FixturePath("catalogues/catalogue-edge.md"));
  std::stringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  // Searching from the end picks the last JSON block, whatever examples come before it.
  size_t start = doc.rfind("```json");
  // The 7 is the length of the opening fence with its json tag. With start at 100 the block begins
  // at 107, and a closing fence at 150 leaves 150 - 100 - 7 = 43 characters.
  size_t end = doc.find("```", start + 7);
  return Lines(nlohmann::json::parse(doc.substr(start + 7, end - start - 7)));
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  // Binary mode keeps line-end bytes unchanged, which exact comparison needs. A file that cannot
  // be opened reads as empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChannelTree, FillsFromTheReferenceAndEdgeCataloguesAsExpected) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"catalogues/catalogue-reference.mdb", kDefaultTree},
      {"catalogues/catalogue-edge.mdb", EdgeTree()},
  };
  for (const auto& [file, expected] : cases) {
    SCOPED_TRACE(file);
    ProgramFake program;
    program.InstallCatalogue(FixturePath(file));
    program.OpenMainWindowWithCatalogue();
    EXPECT_EQ(program.TreeLines(), expected);
  }
}

TEST(ChannelTree, AMissingCatalogueIsSeededWithTheDefaultCopyInAFolderMadeForIt) {
  ProgramFake program;
  // Makes sure the folder is really missing, otherwise the test would not show that the program
  // creates it.
  ASSERT_FALSE(fs::exists(program.folder() / "data"));
  program.OpenMainWindowWithCatalogue();
  auto written = ReadAll(program.catalogue());
  auto builtin = DefaultCatalogue();
  // The form with four iterators also compares lengths, so a copy cut short does not pass.
  EXPECT_TRUE(std::equal(written.begin(), written.end(), builtin.begin(), builtin.end()));
  EXPECT_EQ(written.size() % 4096, 0u);
  EXPECT_EQ(program.TreeLines(), kDefaultTree);
}

TEST(ChannelTree, AnExistingFileIsNeverReplacedAndADamagedOneGivesAnEmptyTree) {
  const auto reference = ReadAll(FixturePath("catalogues/catalogue-reference.mdb"));
  auto flipped = reference;
  // The first 4096 bytes stay intact, so the file still starts like a real one. A step of 97
  // reaches every later 4096-byte page many times, and XOR with a nonzero value changes each byte
  // it touches.
  for (size_t i = 4096; i < flipped.size(); i += 97) flipped[i] ^= 0x5A;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> damaged = {
      {"empty file", {}},
      {"header only", {reference.begin(), reference.begin() + 4096}},
      {"cut in a page", {reference.begin(), reference.begin() + 10000}},
      {"cut at half", {reference.begin(), reference.begin() + reference.size() / 2}},
      {"bytes flipped on every page", flipped},
      {"another format", ReadAll(FixturePath("jet4/testV1997.mdb"))},
      {"text", std::vector<std::uint8_t>(4096, 'x')},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    ProgramFake program;
    fs::create_directories(program.catalogue().parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the program opens the file.
    std::ofstream(program.catalogue(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    program.OpenMainWindowWithCatalogue();
    EXPECT_EQ(ReadAll(program.catalogue()), bytes);
    // Flipped bytes may leave some rows readable, so no particular tree is demanded; the program
    // only has to get through and leave the file as it was.
    if (what != "bytes flipped on every page") {
      EXPECT_TRUE(program.TreeLines().empty());
    }
  }
}

TEST(ChannelTree, ADirectoryInPlaceOfTheFileGivesAnEmptyTree) {
  ProgramFake program;
  fs::create_directories(program.catalogue());
  program.OpenMainWindowWithCatalogue();
  EXPECT_TRUE(fs::is_directory(program.catalogue()));
  EXPECT_TRUE(program.TreeLines().empty());
}

std::vector<std::string> AddressesOf(ProgramFake& program, const std::string& name) {
  jet4::DatabaseComponent& db = program.rt().Database("MainWindow", "外部数据库1");
  int rows = player::SelectChannelRows(program.rt(), name);
  std::vector<std::string> addresses;
  db.MoveFirst(rows);
  // An empty result is past its end at once, so an unknown name gives an empty list.
  while (!db.IsPastEnd(rows)) {
    addresses.push_back(player::FieldAsText(db.ReadField(rows, 3)));
    db.MoveNext(rows);
  }
  // The record set is closed here because the same database serves the next lookup.
  db.CloseRecordSet(rows);
  return addresses;
}

TEST(ChannelLookup, FindsNamesByBoundValueExactlyAndInStoredOrder) {
  ProgramFake program;
  program.InstallCatalogue(FixturePath("catalogues/catalogue-edge.mdb"));
  program.OpenMainWindowWithCatalogue();
  // An empty list means no row matched, while {""} means one row matched and its address reads as
  // empty text. 同名频道 has three rows, which must come back in stored order.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"Bob's \"精选\" C:\\频道\\1", {"http://bob.example.com/2"}},
      {"同名频道", {"http://dup.example.com/first", "http://dup.example.com/second", "http://dup.example.com/third"}},
      {"无地址", {""}},
      {"体育频道", {}},                  // a category's name, borne by no channel
      {"Bob's 第一台' or '1'='1", {}},   // the value is bound, never part of the statement
      {"", {}},                           // a NULL name equals nothing, not even the empty text
      {"bbc world", {}},                  // case counts
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(AddressesOf(program, name), expected) << name;
}

}  // namespace
}  // namespace tv::testing
