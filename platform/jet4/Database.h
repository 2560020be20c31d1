#pragma once
// A Jet 4 file opened read-only: its header checked and its catalog of tables read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeaderPage.h"
#include "TableDef.h"
#include "TableReader.h"

namespace tv::jet4 {

struct CatalogEntry {
  std::string name;
  std::uint32_t tdefPage = 0;
  bool system = false;
};

struct TableContents {
  TableDef definition;
  std::vector<Row> rows;
};

class Database {
 public:
  // nullptr (with the reason in *error) for anything but a readable, unprotected Jet 4 file.
  static std::unique_ptr<Database> Open(const std::string& path, OpenError* error = nullptr);
  static std::unique_ptr<Database> FromBytes(Bytes bytes, OpenError* error = nullptr);

  const HeaderInfo& Header() const { return header_; }
  const std::vector<CatalogEntry>& Tables() const { return tables_; }  // user and system tables
  std::vector<std::string> UserTableNames() const;
  const CatalogEntry* FindTable(const std::string& name) const;

  // nullopt for an unknown or damaged table.
  std::optional<TableContents> ReadTable(const std::string& name) const;
  std::optional<TableContents> ReadTableAt(std::uint32_t tdefPage) const;

 private:
  explicit Database(Bytes bytes) : file_(std::move(bytes)) {}
  OpenError Load();

  PageFile file_;
  HeaderInfo header_;
  std::vector<CatalogEntry> tables_;
};

const char* OpenErrorText(OpenError error);

}  // namespace tv::jet4
