/*
 * Builds the catalogue tables of a Jet 4 file in two stages. SystemTableDefinitions lays out the
 * columns and leaves the rows empty; FillSystemRows then describes each table in the list, the
 * system ones included. The second stage has to wait until definition pages are assigned, because
 * a table's page number serves as its object id. Rows are filled by position, so the column order
 * in the first function and the values written in the second must change together.
 */
#include "SystemTables.h"

namespace tv::jet4 {
namespace {

constexpr std::uint8_t kSysFixed = 0x13, kSysVar = 0x12, kSysSid = 0x32;
constexpr std::uint8_t kSystemTable = 0x53;
// Fixed ids for objects that have no definition page. Row pointers keep a page number in 24 bits,
// at most 0x00FFFFFF, so ids from 0x0F000000 up cannot clash with table ids.
constexpr std::int32_t kTopId = 0x0F000000, kTablesId = 0x0F000001, kDatabasesId = 0x0F000002,
                       kRelationshipsId = 0x0F000003, kMSysDbId = 0x10000000;
constexpr std::int32_t kSystemObject = static_cast<std::int32_t>(0x80000000u);
constexpr std::int16_t kTypeTable = 1, kTypeDatabase = 2, kTypeContainer = 3;
constexpr std::int32_t kFullAccess = 0xFFFFF;

// Leaves number, varIndex and fixedOffset at zero for AssignLayout to set. The length is in bytes,
// so a Text column of 510 holds 255 UTF-16 units.
ColumnDef Column(const char* name, ColumnType type, std::uint8_t flags, std::uint16_t length) {
  ColumnDef c;
  c.name = name;
  c.type = static_cast<std::uint8_t>(type);
  c.flags = flags;
  c.length = length;
  c.sortOrder = 1033;  // system text stays at General so other engines can keep their indexes
  return c;
}

// List position becomes the column number here, and so also the index of the value in a Row.
WriterTable System(const char* name, std::vector<ColumnDef> columns) {
  WriterTable t;
  t.name = name;
  t.tableType = kSystemTable;
  t.columns = std::move(columns);
  AssignLayout(t.columns);
  return t;
}

const Bytes kOwnerSid{0xA6, 0x33};

}  // namespace

std::vector<WriterTable> SystemTableDefinitions() {
  using T = ColumnType;
  std::vector<WriterTable> tables;
  tables.push_back(System("MSysObjects", {
      Column("Id", T::Int32, kSysFixed, 4), Column("ParentId", T::Int32, kSysFixed, 4),
      Column("Name", T::Text, kSysVar, 510), Column("Type", T::Int16, kSysFixed, 2),
      Column("DateCreate", T::DateTime, kSysFixed, 8), Column("DateUpdate", T::DateTime, kSysFixed, 8),
      Column("Owner", T::Binary, kSysSid, 510), Column("Flags", T::Int32, kSysFixed, 4),
      Column("Database", T::Memo, kSysVar, 0), Column("Connect", T::Memo, kSysVar, 0),
      Column("ForeignName", T::Text, kSysVar, 510), Column("RmtInfoShort", T::Binary, kSysVar, 510),
      Column("RmtInfoLong", T::Ole, kSysVar, 0), Column("Lv", T::Ole, kSysVar, 0),
      Column("LvProp", T::Ole, kSysVar, 0), Column("LvModule", T::Ole, kSysVar, 0),
      Column("LvExtra", T::Ole, kSysVar, 0)}));
  tables.push_back(System("MSysACEs", {
      Column("ObjectId", T::Int32, kSysFixed, 4), Column("SID", T::Binary, kSysSid, 510),
      Column("ACM", T::Int32, kSysFixed, 4), Column("FInheritable", T::Bool, kSysFixed, 1)}));
  tables.push_back(System("MSysQueries", {
      Column("ObjectId", T::Int32, kSysFixed, 4), Column("Attribute", T::Byte, kSysFixed, 1),
      Column("Order", T::Binary, kSysVar, 510), Column("Name1", T::Text, kSysVar, 510),
      Column("Name2", T::Text, kSysVar, 510), Column("Expression", T::Memo, kSysVar, 0),
      Column("Flag", T::Int16, kSysFixed, 2), Column("LvExtra", T::Int32, kSysFixed, 4)}));
  tables.push_back(System("MSysRelationships", {
      Column("szRelationship", T::Text, kSysVar, 510), Column("grbit", T::Int32, kSysFixed, 4),
      Column("ccolumn", T::Int32, kSysFixed, 4), Column("icolumn", T::Int32, kSysFixed, 4),
      Column("szObject", T::Text, kSysVar, 510), Column("szColumn", T::Text, kSysVar, 510),
      Column("szReferencedObject", T::Text, kSysVar, 510), Column("szReferencedColumn", T::Text, kSysVar, 510)}));
  return tables;
}

// Clears both row lists first, so a repeated call does not duplicate entries. Four system and two
// user tables give ten rows in each list: three containers, MSysDb and six tables.
void FillSystemRows(std::vector<WriterTable>& tables, double creationDate) {
  WriterTable& objects = tables[0];
  WriterTable& aces = tables[1];
  objects.rows.clear();
  aces.rows.clear();
  auto add = [&](std::int32_t id, std::int32_t parent, const std::string& name, std::int16_t type,
                 std::int32_t flags, bool inheritable) {
    // Sized to all 17 columns; Database through LvExtra, indexes 8 to 16, keep the default
    // FieldValue.
    Row row(objects.columns.size());
    row[0] = id;
    row[1] = parent;
    row[2] = name;
    row[3] = type;
    row[4] = DateTime{creationDate};
    row[5] = DateTime{creationDate};
    row[6] = kOwnerSid;
    row[7] = flags;
    objects.rows.push_back(std::move(row));
    // One rights row per object, in MSysACEs column order and under the same id as the object row.
    aces.rows.push_back(Row{id, kOwnerSid, kFullAccess, inheritable});
  };
  add(kTablesId, kTopId, "Tables", kTypeContainer, kSystemObject, true);
  add(kDatabasesId, kTopId, "Databases", kTypeContainer, kSystemObject, true);
  add(kRelationshipsId, kTopId, "Relationships", kTypeContainer, kSystemObject, true);
  add(kMSysDbId, kDatabasesId, "MSysDb", kTypeDatabase, kSystemObject, false);
  // Adding rows grows the lists inside the first two tables, not the vector being walked, so the
  // reference stays valid.
  for (const WriterTable& t : tables) {
    const bool system = t.tableType == kSystemTable;
    add(static_cast<std::int32_t>(t.tdefPage), kTablesId, t.name, kTypeTable, system ? kSystemObject : 0, false);
  }
}

}  // namespace tv::jet4
