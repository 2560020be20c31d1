#pragma once
// Writes a complete Jet 4 file holding tables of nullable text columns, laid out so that
// Access-compatible engines can read it and add rows to it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ByteView.h"

namespace tv::jet4 {

struct TextColumn {
  std::string name;
  std::uint16_t maxChars = 255;  // 1..255 UTF-16 units
};

struct NewTable {
  std::string name;
  std::vector<TextColumn> columns;
  std::vector<std::vector<std::optional<std::string>>> rows;  // nullopt is NULL
};

struct WriteSettings {
  std::uint16_t sortOrder = 2052;  // Chinese (PRC)
  std::uint16_t codePage = 936;
  double creationDate = 0;  // OLE date; also DateCreate of the catalog rows
};

struct WriteResult {
  Bytes image;
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
};

WriteResult BuildDatabase(const std::vector<NewTable>& tables, const WriteSettings& settings);

// Writes through a temporary file beside `path`, so a failed write leaves no half file.
std::string WriteDatabaseFile(const std::string& path, const std::vector<NewTable>& tables,
                              const WriteSettings& settings);

// OLE date of a Unix time.
double OleDateFromUnix(std::int64_t seconds);

}  // namespace tv::jet4
