#include "Database.h"

#include <sys/stat.h>

#include <cstdio>

namespace tv::jet4 {
namespace {

constexpr std::uint32_t kTypeMask = 0x7F;
constexpr std::int32_t kTypeLocalTable = 1;
constexpr std::uint32_t kSystemFlags = 0x80000002;
constexpr std::uint32_t kIdPageMask = 0x00FFFFFF;

std::optional<Bytes> ReadWholeFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<std::uint64_t>(st.st_size) > static_cast<std::uint64_t>(kMaxPages) * kPageSize)
    return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  Bytes data(static_cast<std::size_t>(st.st_size));
  const std::size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f);
  std::fclose(f);
  if (got != data.size()) return std::nullopt;
  return data;
}

const ColumnDef* ColumnNamed(const TableDef& def, const char* name, std::size_t* index) {
  for (std::size_t i = 0; i < def.columns.size(); ++i)
    if (def.columns[i].name == name) {
      *index = i;
      return &def.columns[i];
    }
  return nullptr;
}

template <typename T>
std::optional<T> As(const FieldValue& v) {
  if (const T* p = std::get_if<T>(&v)) return *p;
  return std::nullopt;
}

}  // namespace

const char* OpenErrorText(OpenError e) {
  switch (e) {
    case OpenError::None: return "ok";
    case OpenError::Unreadable: return "cannot read the file";
    case OpenError::NotDatabase: return "not an Access database";
    case OpenError::Truncated: return "file truncated";
    case OpenError::Jet3: return "Jet 3 (Access 97) file";
    case OpenError::Ace: return "Access 2007 or later (ACE) file";
    case OpenError::Msisam: return "MSISAM file";
    case OpenError::UnknownVersion: return "unknown engine version";
    case OpenError::Encrypted: return "encrypted database";
    case OpenError::Password: return "password-protected database";
    case OpenError::DamagedCatalog: return "damaged system catalog";
  }
  return "?";
}

std::unique_ptr<Database> Database::Open(const std::string& path, OpenError* error) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) {
    if (error) *error = OpenError::Unreadable;
    return nullptr;
  }
  return FromBytes(std::move(*bytes), error);
}

std::unique_ptr<Database> Database::FromBytes(Bytes bytes, OpenError* error) {
  const std::size_t size = bytes.size();
  std::unique_ptr<Database> db(new Database(std::move(bytes)));
  OpenError e = OpenError::None;
  if (size < 3 * kPageSize) {
    e = OpenError::NotDatabase;
  } else {
    e = ReadHeader(db->file_.Page(0), db->header_);
    if (e == OpenError::None && size % kPageSize != 0) e = OpenError::Truncated;
    if (e == OpenError::None) e = db->Load();
  }
  if (error) *error = e;
  if (e != OpenError::None) db.reset();
  return db;
}

OpenError Database::Load() {
  const auto catalog = ReadTableAt(kCatalogPage);
  if (!catalog) return OpenError::DamagedCatalog;
  std::size_t idCol, nameCol, typeCol, flagsCol;
  if (!ColumnNamed(catalog->definition, "Id", &idCol) || !ColumnNamed(catalog->definition, "Name", &nameCol) ||
      !ColumnNamed(catalog->definition, "Type", &typeCol) || !ColumnNamed(catalog->definition, "Flags", &flagsCol))
    return OpenError::DamagedCatalog;
  for (const Row& row : catalog->rows) {
    const auto type = As<std::int16_t>(row[typeCol]);
    const auto id = As<std::int32_t>(row[idCol]);
    const auto name = As<std::string>(row[nameCol]);
    if (!type || !id || !name || (static_cast<std::uint32_t>(*type) & kTypeMask) != kTypeLocalTable) continue;
    const std::uint32_t flags = static_cast<std::uint32_t>(As<std::int32_t>(row[flagsCol]).value_or(0));
    const std::uint32_t page = static_cast<std::uint32_t>(*id) & kIdPageMask;
    // A catalog row pointing nowhere names a table that cannot be read; it reads as damaged.
    tables_.push_back({*name, page, (flags & kSystemFlags) != 0});
  }
  return OpenError::None;
}

std::vector<std::string> Database::UserTableNames() const {
  std::vector<std::string> names;
  for (const auto& t : tables_)
    if (!t.system) names.push_back(t.name);
  return names;
}

const CatalogEntry* Database::FindTable(const std::string& name) const {
  for (const auto& t : tables_)
    if (t.name == name) return &t;
  return nullptr;
}

std::optional<TableContents> Database::ReadTable(const std::string& name) const {
  const CatalogEntry* entry = FindTable(name);
  if (!entry) return std::nullopt;
  return ReadTableAt(entry->tdefPage);
}

std::optional<TableContents> Database::ReadTableAt(std::uint32_t tdefPage) const {
  auto def = ReadTableDef(file_, tdefPage);
  if (!def) return std::nullopt;
  auto rows = ReadTableRows(file_, *def);
  if (!rows) return std::nullopt;
  return TableContents{std::move(*def), std::move(*rows)};
}

}  // namespace tv::jet4
