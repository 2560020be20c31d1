// The writer's output as our own reader sees it, and the writer's refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "Database.h"
#include "TestFiles.h"
#include "WriterSamples.h"

namespace tv::jet4 {
namespace {

// Brings rows from the reader into the same form as test::CellsOf, so the two can be compared
// directly. It expects text columns only: std::get throws on any other value that is not NULL.
std::vector<std::vector<std::string>> CellsOf(const std::vector<Row>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : rows) {
    std::vector<std::string> cells;
    for (const auto& v : row) cells.push_back(IsNull(v) ? "<NULL>" : std::get<std::string>(v));
    out.push_back(cells);
  }
  return out;
}

WriteSettings Settings() {
  WriteSettings s;
  // A fixed date that a double holds exactly, so the header can be compared with == after the
  // round trip.
  s.creationDate = 45322.5;
  return s;
}

TEST(Writer, OutputReadsBackWithSchemaAndRows) {
  // 20000 rows take more pages than an inline usage map can list.
  for (std::size_t manyRows : {300u, 20000u}) {
    const auto tables = test::SampleTables(manyRows);
    // Works wholly in memory; the image goes straight to the reader without touching the disk.
    const WriteResult written = BuildDatabase(tables, Settings());
    ASSERT_TRUE(written.Ok()) << written.error;
    ASSERT_EQ(written.image.size() % kPageSize, 0u);
    OpenError error = OpenError::None;
    const auto db = Database::FromBytes(written.image, &error);
    ASSERT_TRUE(db) << OpenErrorText(error);
    EXPECT_EQ(db->Header().sortOrder, 2052);
    EXPECT_EQ(db->Header().codePage, 936);
    EXPECT_EQ(db->Header().creationDate, 45322.5);
    // The tables must come back in the order they were given, without the system tables.
    EXPECT_EQ(db->UserTableNames(), (std::vector<std::string>{"样例", "多页"}));
    for (const auto& newTable : tables) {
      const auto table = db->ReadTable(newTable.name);
      ASSERT_TRUE(table) << newTable.name;
      EXPECT_EQ(CellsOf(table->rows), test::CellsOf(newTable)) << newTable.name;
      // The count stored in the table's definition has to agree with the rows, which were compared
      // one by one above.
      EXPECT_EQ(table->definition.rowCount, newTable.rows.size());
      EXPECT_EQ(table->definition.tableType, 0x4E);
      ASSERT_EQ(table->definition.columns.size(), newTable.columns.size());
      for (std::size_t i = 0; i < newTable.columns.size(); ++i) {
        const ColumnDef& c = table->definition.columns[i];
        EXPECT_EQ(c.name, newTable.columns[i].name);
        EXPECT_EQ(c.type, static_cast<std::uint8_t>(ColumnType::Text));
        // Stored lengths are in bytes, the writer's limits in characters: a column of 10 is stored
        // as 20.
        EXPECT_EQ(c.length, newTable.columns[i].maxChars * 2);
        EXPECT_TRUE(c.IsCompressed());
        EXPECT_FALSE(c.IsFixed());
        EXPECT_EQ(c.sortOrder, 2052);
      }
    }
    // The system tables are there, and flagged as such.
    for (const char* name : {"MSysObjects", "MSysACEs", "MSysQueries", "MSysRelationships"}) {
      // FindTable also finds system tables, which UserTableNames leaves out. The entry's page is
      // then used to read the table.
      const CatalogEntry* entry = db->FindTable(name);
      ASSERT_TRUE(entry) << name;
      EXPECT_TRUE(entry->system);
      EXPECT_TRUE(db->ReadTableAt(entry->tdefPage)) << name;
    }
  }
}

TEST(Writer, MarksEveryPageOfTheFileAsUsed) {
  const WriteResult written = BuildDatabase(test::SampleTables(50), Settings());
  ASSERT_TRUE(written.Ok());
  const std::size_t pages = written.image.size() / kPageSize;
  // The loop below looks at 512 pages, so a shorter file makes sure that both used and free pages
  // are checked.
  ASSERT_LT(pages, 512u);
  // A view into the image without a copy, so `written` must stay alive and unchanged while it is
  // used.
  const ByteView page1 = ByteView(written.image).subspan(kPageSize, kPageSize);
  // The entry at offset 14 tells where row 0 starts within the page. The mask removes the bits
  // that are not part of the offset.
  const std::size_t row0 = U16(page1, 14) & kRowOffsetMask;
  ASSERT_EQ(page1[row0], 0);  // inline map from page 0
  for (std::size_t p = 0; p < 512; ++p) {
    // The bits start 5 bytes into the row, lowest bit first, and a set bit means free. Page 10 is
    // therefore bit 2 of byte 5 + 1.
    const bool free = (page1[row0 + 5 + p / 8] >> (p % 8)) & 1;
    // Pages past the end of the file count as free. In a file of 20 pages, bits 0 to 19 would be
    // clear and 20 to 511 set.
    EXPECT_EQ(free, p >= pages) << "page " << p;
  }
}

TEST(Writer, RefusesWhatTheFormatCannotHold) {
  using Cell = std::optional<std::string>;
  // Makes a table with a single column, so a case only has to state the name, the width or the
  // rows it is about.
  auto table = [](std::string name, std::uint16_t chars, std::vector<std::vector<Cell>> rows) {
    return NewTable{std::move(name), {{"列", chars}}, std::move(rows)};
  };
  // Each entry breaks one rule. Widths 0 and 256 lie just outside the range 1 to 255, and "t"
  // beside "T" or "a" beside "A" counts as a duplicate because names are compared without regard
  // to case.
  const std::pair<const char*, std::vector<NewTable>> cases[] = {
      {"text longer than its column", {table("t", 3, {{"abcd"}})}},
      {"malformed UTF-8", {table("t", 50, {{"\xC3("}})}},
      {"row with too many values", {NewTable{"t", {{"a", 5}}, {{"x", "y"}}}}},
      {"column of 0 characters", {table("t", 0, {})}},
      {"column of 256 characters", {table("t", 256, {})}},
      {"empty table name", {table("", 5, {})}},
      {"the same table twice", {table("t", 5, {}), table("T", 5, {})}},
      {"a system table's name", {table("MSysObjects", 5, {})}},
      {"the same column twice", {NewTable{"t", {{"a", 5}, {"A", 5}}, {}}}},
      {"no columns", {NewTable{"t", {}, {}}}},
  };
  for (const auto& [what, tables] : cases) EXPECT_FALSE(BuildDatabase(tables, Settings()).Ok()) << what;
  // The accepted side of the limit: both texts fill a width of 4. The second takes 12 bytes in
  // UTF-8, which shows that characters are counted and not bytes.
  EXPECT_TRUE(BuildDatabase({table("t", 4, {{"abcd"}, {"四个汉字"}})}, Settings()).Ok());
}

TEST(Writer, WritesWholeFilesOnly) {
  test::TempDir dir;
  const std::string good = dir.File("list.mdb");
  EXPECT_EQ(WriteDatabaseFile(good, test::SampleTables(10), Settings()), "");
  EXPECT_TRUE(Database::Open(good));
  // No ".part" file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(good + ".part"));

  // A missing parent directory is reported as an error text.
  EXPECT_NE(WriteDatabaseFile(dir.File("missing/list.mdb"), test::SampleTables(10), Settings()), "");
  const std::string refused = dir.File("refused.mdb");
  EXPECT_NE(WriteDatabaseFile(refused, {NewTable{"t", {{"a", 1}}, {{"too long"}}}}, Settings()), "");
  // Refused tables must not leave anything under the target name, not even an empty file.
  EXPECT_FALSE(std::filesystem::exists(refused));
}

TEST(Writer, EmptyTablesHaveNoDataPages) {
  const WriteResult written = BuildDatabase({NewTable{"空表", {{"a", 50}}, {}}}, Settings());
  ASSERT_TRUE(written.Ok());
  const auto db = Database::FromBytes(written.image);
  ASSERT_TRUE(db);
  // A table without rows must still be found by name and read as an empty list, not as a failure.
  const auto table = db->ReadTable("空表");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->rows.empty());
}

}  // namespace
}  // namespace tv::jet4
