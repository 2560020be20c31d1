#pragma once
// Table definitions (TDEF pages and their continuations).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Format.h"
#include "PageFile.h"

namespace tv::jet4 {

struct ColumnDef {
  std::string name;
  std::uint8_t type = 0;  // a ColumnType code, or an unknown one kept as raw bytes
  std::uint16_t number = 0;  // null-mask bit
  std::uint16_t varIndex = 0;
  std::uint16_t fixedOffset = 0;
  std::uint16_t length = 0;  // bytes
  std::uint8_t flags = 0;
  std::uint8_t extFlags = 0;
  std::uint16_t sortOrder = 0;  // text columns: LCID
  std::uint8_t sortVersion = 0;
  std::uint8_t precision = 0;  // numeric columns
  std::uint8_t scale = 0;

  bool IsFixed() const { return (flags & kColumnFixed) != 0; }
  bool IsCompressed() const { return (extFlags & kExtCompressedText) != 0; }
};

struct TableDef {
  std::uint32_t page = 0;
  std::uint8_t tableType = 0;
  std::uint32_t rowCount = 0;  // as recorded; a hint only
  std::uint16_t maxCols = 0;
  std::uint16_t numVarCols = 0;
  std::uint32_t usedPagesMap = 0;  // pg_row
  std::uint32_t freePagesMap = 0;
  std::vector<ColumnDef> columns;  // by column number
};

// Bytes a value of a numeric, date or GUID type takes; 0 for types of varying size.
std::size_t ValueSize(std::uint8_t type);

// Bytes a fixed column takes in the fixed area (0 for booleans, which live in the null mask).
std::size_t FixedSize(const ColumnDef& column);

std::optional<TableDef> ReadTableDef(const PageFile& file, std::uint32_t page);

}  // namespace tv::jet4
