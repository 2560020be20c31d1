// libFuzzer target: any bytes as a database file, opened, every table read, both statement forms run.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Database.h"
#include "DatabaseComponent.h"

namespace {

// The process id keeps fuzzers running side by side off one another's file, and every input of one
// process reuses the same path.
const std::string& ScratchFile() {
  static const std::string path = "/tmp/jet4-fuzz-" + std::to_string(::getpid()) + ".mdb";
  // Registered once the path exists, so it runs before the path is destroyed.
  static const bool removeAtExit = std::atexit([] { std::remove(ScratchFile().c_str()); }) == 0;
  static_cast<void>(removeAtExit);
  return path;
}

// Table and column names come from db while the component parses the file itself, so path must
// hold the bytes db was built from.
void RunStatements(const std::string& path, const tv::jet4::Database& db) {
  tv::jet4::DatabaseComponent component;
  if (!component.OpenDatabase(path)) return;
  for (const auto& table : db.Tables()) {
    const int all = component.RunQuery("select * from " + table.name);
    std::string firstValue;
    for (component.MoveFirst(all); !component.IsPastEnd(all); component.MoveNext(all)) {
      // Fields 0 to 3 are read whatever the column count. Each read overwrites the last, so the
      // value bound below is field 3 of the last row, or empty if there were no rows.
      for (int f = 0; f <= 3; ++f) firstValue = tv::jet4::FieldText(component.ReadField(all, f));
    }
    component.CloseRecordSet(all);
    const auto contents = db.ReadTableAt(table.tdefPage);
    if (!contents) continue;
    for (const auto& column : contents->definition.columns) {
      // Names from the input go into the statement text unquoted, so odd ones exercise the parser
      // too.
      const int rs = component.RunQuery("select * from " + table.name + " where " + column.name + " = ?", firstValue);
      for (component.MoveFirst(rs); !component.IsPastEnd(rs); component.MoveNext(rs)) component.ReadField(rs, 1);
      component.CloseRecordSet(rs);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto db = tv::jet4::Database::FromBytes(tv::jet4::Bytes(data, data + size));
  if (!db) return 0;
  for (const auto& table : db->Tables())
    if (const auto contents = db->ReadTableAt(table.tdefPage))
      for (const auto& row : contents->rows)
        for (const auto& value : row) tv::jet4::FieldText(value);

  // The component opens files by path only.
  if (std::FILE* f = std::fopen(ScratchFile().c_str(), "wb")) {
    const bool ok = std::fwrite(data, 1, size, f) == size;
    // Closing flushes the buffered bytes, so it must come before the component opens the path.
    std::fclose(f);
    if (ok) RunStatements(ScratchFile(), *db);
  }
  return 0;
}
