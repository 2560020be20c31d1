// The writer's output read by independent readers: mdbtools' tools and mdb-reader.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "CatalogueJson.h"
#include "Oracles.h"
#include "TestFiles.h"
#include "WriterSamples.h"

namespace tv::jet4 {
namespace {

using test::RunCommand;

// A database on disk with the tables it was made from, which serve as the expected result in every
// test below.
struct WrittenFile {
  std::string path;
  std::vector<NewTable> tables;
};

// Rebuilds the expected tables from the catalogue's JSON source, so that the database made at
// build time can be compared with it. A conversion error is recorded but does not stop the test
// here.
std::vector<NewTable> DefaultCatalogueTables() {
  const auto json = test::ReadBytes(std::string(TAVILO_SOURCE_DIR) + "/windows/catalogue/default_catalogue.json");
  std::string error;
  auto tables = catalogue::CatalogueTables(std::string(json.begin(), json.end()), error);
  EXPECT_EQ(error, "");
  return tables;
}

// Four-byte UTF-8 sequences (characters outside the BMP) as "??".
std::string AsMdbToolsPrints(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0xF0) {
      out += "??";
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// SetUp runs anew for every test, so each one writes its own samples into its own directory, and
// no test depends on what another left behind. The default catalogue is only read.
class WriterOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.push_back({test::DefaultCatalogue(), DefaultCatalogueTables()});
    // 20000 rows need reference usage maps.
    for (std::size_t rows : {40u, 20000u}) {
      WrittenFile f{dir_.File("sample" + std::to_string(rows) + ".mdb"), test::SampleTables(rows)};
      WriteSettings settings;
      settings.creationDate = 45322.75;
      // An empty string means success. A fatal failure in SetUp keeps the test body from running
      // on files that were not written.
      ASSERT_EQ(WriteDatabaseFile(f.path, f.tables, settings), "");
      // Moved only now, since the path and tables were still needed for writing.
      files_.push_back(std::move(f));
    }
  }
  test::TempDir dir_;
  std::vector<WrittenFile> files_;
};

TEST_F(WriterOracle, MdbToolsListTablesAndSchema) {
  for (const auto& f : files_) {
    const auto listed = RunCommand({"mdb-tables", "-1", f.path});
    ASSERT_EQ(listed.status, 0) << f.path;
    std::string expected;
    // The tool prints one name per line, and the whole output is compared, so the order of the
    // tables counts too. System tables must not show up.
    for (const auto& t : f.tables) expected += t.name + "\n";
    EXPECT_EQ(listed.out, expected) << f.path;

    const auto schema = RunCommand({"mdb-schema", f.path});
    ASSERT_EQ(schema.status, 0) << f.path;
    std::vector<std::pair<std::string, std::string>> columns, expectedColumns;
    // Matches a column line such as `[Note]   Text (255)`, capturing name, type and size. It is
    // static so that it is compiled only once.
    static const std::regex line(R"(\[([^\]]+)\]\s+(\w+) \((\d+)\))");
    std::istringstream lines(schema.out);
    for (std::string l; std::getline(lines, l);) {
      std::smatch m;
      // These lines carry the table's name in brackets, so they are left out before looking for
      // columns.
      if (l.rfind("CREATE TABLE", 0) == 0) continue;
      if (std::regex_search(l, m, line)) columns.emplace_back(m[1], m[2].str() + " " + m[3].str());
    }
    // The columns of all tables form one list, in table order, just as they are collected from the
    // output. Sizes are in characters here: a column of 50 gives "Text 50".
    for (const auto& t : f.tables)
      for (const auto& c : t.columns) expectedColumns.emplace_back(c.name, "Text " + std::to_string(c.maxChars));
    EXPECT_EQ(columns, expectedColumns) << f.path;
  }
}

TEST_F(WriterOracle, MdbExportGivesEveryRow) {
  for (const auto& f : files_) {
    for (const auto& t : f.tables) {
      // Twice the default time limit, as the largest table has 20000 rows or more.
      const auto exported = RunCommand({"mdb-export", f.path, t.name}, 120);
      ASSERT_EQ(exported.status, 0) << f.path << " " << t.name;
      auto rows = test::ParseMdbExport(exported.out);
      // Guards the next line: erasing the first element of an empty vector is undefined.
      ASSERT_FALSE(rows.empty());
      rows.erase(rows.begin());  // header line
      ASSERT_EQ(rows.size(), t.rows.size()) << f.path << " " << t.name;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        // A copy, because the cells are changed below to what the tool can show, while the
        // original tables stay as they were.
        auto expected = t.rows[r];
        // mdbtools cannot tell the empty text from NULL, and reads UCS-2 only: each half of a
        // surrogate pair comes out as '?'.
        for (auto& cell : expected) {
          // The order matters: an empty cell is reset first, so the next line sees no value and
          // leaves it alone.
          if (cell && cell->empty()) cell.reset();
          if (cell) *cell = AsMdbToolsPrints(*cell);
        }
        EXPECT_EQ(rows[r], expected) << f.path << " " << t.name << " row " << r + 1;
      }
    }
  }
}

TEST_F(WriterOracle, MdbReaderGivesSchemaAndRows) {
  for (const auto& f : files_) {
    const auto dump = test::MdbReaderDump(f.path);
    EXPECT_TRUE(dump["password"].is_null()) << f.path;
    // With the number of tables equal, finding each expected name below also means there is no
    // extra one.
    ASSERT_EQ(dump["tables"].size(), f.tables.size()) << f.path;
    for (const auto& t : f.tables) {
      const auto& table = dump["tables"][t.name];
      ASSERT_TRUE(table.is_object()) << t.name;
      EXPECT_EQ(table["rowCount"], t.rows.size());
      ASSERT_EQ(table["columns"].size(), t.columns.size());
      for (std::size_t i = 0; i < t.columns.size(); ++i) {
        const auto& c = table["columns"][i];
        EXPECT_EQ(c["name"], t.columns[i].name);
        EXPECT_EQ(c["type"], "text");
        // This reader gives the size in bytes, two per character, so a column of 50 reports 100,
        // unlike the schema tool above.
        EXPECT_EQ(c["size"], t.columns[i].maxChars * 2);
        EXPECT_EQ(c["nullable"], true);
        EXPECT_EQ(c["fixedLength"], false);
      }
      ASSERT_EQ(table["rows"].size(), t.rows.size());
      for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
          const auto& got = table["rows"][r][c];
          const auto& want = t.rows[r][c];
          // Unlike the CSV export, this reader keeps NULL and empty text apart, so no cell is
          // adjusted: a missing value must be null and "" must be equal to "".
          if (!want)
            EXPECT_TRUE(got.is_null()) << t.name << " row " << r + 1;
          else
            EXPECT_EQ(got, *want) << t.name << " row " << r + 1;
        }
    }
  }
}

}  // namespace
}  // namespace tv::jet4
