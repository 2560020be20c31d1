// Real files written by Access, Jet and Jackcess.
#include <gtest/gtest.h>

#include "CatalogueEdge.h"
#include "Database.h"
#include "Oracles.h"
#include "TestFiles.h"

#include <cstring>

namespace tv::jet4 {
namespace {

using test::Fixture;

// Opens a fixture for reading. A failed open is recorded with the decoded error but does not stop
// the test, and null is returned, so each caller asserts on the result before using it.
std::unique_ptr<Database> OpenFixture(const std::string& name) {
  OpenError error = OpenError::None;
  auto db = Database::Open(Fixture(name), &error);
  EXPECT_TRUE(db) << name << ": " << OpenErrorText(error);
  return db;
}

// Flattens rows into one list, column by column within each row, so a whole table can be compared
// with a flat literal. Row boundaries are lost. NULL becomes the marker "<NULL>", which keeps it
// apart from an empty text.
std::vector<std::string> Texts(const std::vector<Row>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows)
    for (const auto& v : r) out.push_back(IsNull(v) ? "<NULL>" : FieldText(v));
  return out;
}

TEST(FixtureReader, ListsUserTablesWithTheirRowCounts) {
  struct Case {
    const char* file;
    // Order counts as well as content: the vector is compared whole with what UserTableNames()
    // yields. An empty list means the file must show no user table at all.
    std::vector<std::pair<std::string, std::size_t>> tables;
  };
  const Case cases[] = {
      {"jet4/adox_jet4.mdb", {}},
      {"jet4/emptyJet4.mdb", {}},
      {"jet4/empty.mdb", {}},
      {"jet4/empty2003.mdb", {}},
      {"jet4/testUnicodeCompV2003.mdb", {{"Table", 8}}},
      {"jet4/fixedTextTestV2000.mdb", {{"users", 2}}},
      {"jet4/numeric.mdb", {{"test", 1}}},
      {"catalogues/catalogue-reference.mdb", {{"电视分类", 8}, {"电视列表", 18}}},
      {"catalogues/catalogue-edge.mdb", {{"电视分类", 9}, {"电视列表", 18}}},
      {"catalogues/catalogue-big.mdb", {{"电视分类", 300}, {"电视列表", 60000}}},
  };
  for (const auto& c : cases) {
    auto db = OpenFixture(c.file);
    ASSERT_TRUE(db);
    std::vector<std::pair<std::string, std::size_t>> found;
    for (const auto& name : db->UserTableNames()) {
      const auto table = db->ReadTable(name);
      // Fatal, because the next line dereferences the table.
      ASSERT_TRUE(table) << c.file << " " << name;
      found.emplace_back(name, table->rows.size());
    }
    // One comparison covers names, their order and the row counts, so a missing, extra or swapped
    // table fails here.
    EXPECT_EQ(found, c.tables) << c.file;
    // Every system table of these files is sound too (deleted and overflow rows included).
    for (const auto& t : db->Tables()) EXPECT_TRUE(db->ReadTableAt(t.tdefPage)) << c.file << " " << t.name;
  }
}

TEST(FixtureReader, RefusesOtherEngines) {
  const std::pair<const char*, OpenError> cases[] = {
      {"jet4/testV1997.mdb", OpenError::Jet3},
      {"jet4/empty2007.accdb", OpenError::Ace},
  };
  for (const auto& [file, expected] : cases) {
    OpenError error = OpenError::None;
    // Two things are checked per file: nothing is opened, and the reason given is the specific
    // engine, not a general failure.
    EXPECT_FALSE(Database::Open(Fixture(file), &error));
    EXPECT_EQ(error, expected) << file;
  }
}

TEST(FixtureReader, RefusesProtectedFiles) {
  // Each case damages its own copy of these bytes, so one change never carries over into the next
  // case.
  const Bytes original = test::ReadBytes(Fixture("jet4/adox_jet4.mdb"));
  struct Case {
    const char* what;
    std::size_t offset;
    // Bits to flip in the single byte at `offset`. At 0x04, for example, 0x20 turns the 'S' (0x53)
    // that begins the engine name into 's' (0x73).
    std::uint8_t xorWith;
    OpenError expected;
  };
  // The header block is masked by XOR, so flipping a stored bit flips the plain one.
  const Case cases[] = {
      {"database key", 0x3E, 0x01, OpenError::Encrypted},
      {"password", 0x42, 0x41, OpenError::Password},
      {"engine name", 0x04, 0x20, OpenError::NotDatabase},
      {"version", 0x14, 0x08, OpenError::UnknownVersion},
  };
  for (const auto& c : cases) {
    Bytes bytes = original;
    bytes[c.offset] ^= c.xorWith;
    OpenError error = OpenError::None;
    EXPECT_FALSE(Database::FromBytes(bytes, &error)) << c.what;
    EXPECT_EQ(error, c.expected) << c.what;
  }
  Bytes msisam = original;
  // Overwrites exactly the 15 characters of the engine name, without a terminating zero, so the
  // byte after it keeps its value.
  std::memcpy(msisam.data() + 4, "MSISAM Database", 15);
  OpenError error = OpenError::None;
  EXPECT_FALSE(Database::FromBytes(msisam, &error));
  EXPECT_EQ(error, OpenError::Msisam);
  // The unchanged bytes must still open. This shows that the refusals above come from the edits
  // and not from the file itself.
  EXPECT_TRUE(Database::FromBytes(original));
}

TEST(FixtureReader, DecodesAccessValuesOfEveryKind) {
  struct Case {
    const char* file;
    const char* table;
    std::vector<std::string> values;  // row by row, column by column
  };
  const Case cases[] = {
      {"jet4/numeric.mdb", "test", {"some data", "1", "0", "0", "4", "-1", "1"}},  // inline memo, decimals
      {"jet4/fixedTextTestV2000.mdb", "users",
       {"1", "CORE USER", " ", "-1", "Core User", "1", "16408", "-1", "N", "2009-11-05 23:41:28",
        "2", "admin", "X03MO1qnZdYdgyfeuILPmQ==", "-1", "Admin User", "1", "81928", "120", "N",
        "2009-10-22 03:57:13"}},
  };
  for (const auto& c : cases) {
    auto db = OpenFixture(c.file);
    ASSERT_TRUE(db);
    const auto table = db->ReadTable(c.table);
    ASSERT_TRUE(table);
    // Values are compared in their text form, so numbers, flags and dates also pin down how
    // FieldText prints them.
    EXPECT_EQ(Texts(table->rows), c.values) << c.file;
  }
}

TEST(FixtureReader, UnicodeTextMatchesMdbReader) {
  // Compressed Latin-1 beside plain Cyrillic, Greek and Japanese, plus an overflowed row.
  auto db = OpenFixture("jet4/testUnicodeCompV2003.mdb");
  ASSERT_TRUE(db);
  const auto table = db->ReadTable("Table");
  ASSERT_TRUE(table);
  // The rows as mdb-reader sees them, each an array indexed by column. The comparison below goes
  // by position, so both readers must also return the rows in the same order.
  const auto oracle = test::MdbReaderDump(Fixture("jet4/testUnicodeCompV2003.mdb"))["tables"]["Table"]["rows"];
  ASSERT_EQ(oracle.size(), table->rows.size());
  for (std::size_t i = 0; i < oracle.size(); ++i) {
    // std::get throws if the field holds another type, so this checks that the first column is
    // decoded as a 32-bit integer as well as its value.
    EXPECT_EQ(std::get<std::int32_t>(table->rows[i][0]), oracle[i][0].get<int>());
    EXPECT_EQ(std::get<std::string>(table->rows[i][1]), oracle[i][1].get<std::string>());
  }
  // Two rows are also checked against literals, so the test does not rest on the other reader
  // alone: the fifth row is Japanese, the second accented Latin.
  EXPECT_EQ(std::get<std::string>(table->rows[4][1]), "漢字仮名交じり文");
  EXPECT_EQ(std::get<std::string>(table->rows[1][1]), "ääkkösiä");
}

TEST(FixtureReader, CatalogueEdgeRowsNullsAndSchema) {
  auto db = OpenFixture("catalogues/catalogue-edge.mdb");
  ASSERT_TRUE(db);
  const auto& expected = test::CatalogueEdge();
  // Holds pointers into `expected`, which must therefore outlive the loop.
  const std::pair<const char*, const nlohmann::json*> tables[] = {{"电视分类", &expected.categories},
                                                                  {"电视列表", &expected.channels}};
  for (const auto& [name, rows] : tables) {
    const auto table = db->ReadTable(name);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), rows->size());
    for (std::size_t r = 0; r < rows->size(); ++r) {
      // A row of the expected data may be an array or a bare value. A bare value v is wrapped as
      // [v], so that both shapes can be indexed by column below.
      const nlohmann::json want = (*rows)[r].is_array() ? (*rows)[r] : nlohmann::json::array({(*rows)[r]});
      ASSERT_EQ(table->rows[r].size(), want.size());
      for (std::size_t c = 0; c < want.size(); ++c) {
        // NULL and empty text are kept apart: a null must come back as NULL, while "" must come
        // back as a string, since std::get throws on anything else.
        if (want[c].is_null())
          EXPECT_TRUE(IsNull(table->rows[r][c])) << name << " row " << r + 1;
        else
          EXPECT_EQ(std::get<std::string>(table->rows[r][c]), want[c].get<std::string>()) << name << " row " << r + 1;
      }
    }
    for (const auto& column : table->definition.columns) {
      EXPECT_EQ(column.type, static_cast<std::uint8_t>(ColumnType::Text));
      // Lengths are in bytes, two per character: 100 is a 50-character column and 510 a
      // 255-character one. The name is turned into a std::string because comparing it with the
      // literal directly would compare pointers.
      EXPECT_EQ(column.length, std::string(name) == "电视分类" ? 100 : 510);
      EXPECT_TRUE(column.IsCompressed());
      EXPECT_FALSE(column.IsFixed());
      EXPECT_EQ(column.sortOrder, 2052);
    }
  }
}

}  // namespace
}  // namespace tv::jet4
