#pragma once
// What the writer knows about one table it lays out: its columns and rows, then its pages.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TableDef.h"
#include "TableReader.h"

namespace tv::jet4 {

struct WriterTable {
  std::string name;
  std::uint8_t tableType = 0x4E;  // 0x53 for system tables
  std::vector<ColumnDef> columns;  // by column number
  std::vector<Row> rows;
  std::uint32_t tdefPage = 0;
  std::vector<std::uint32_t> dataPages;   // assigned while packing
  std::vector<std::uint32_t> roomyPages;  // data pages with free space left
  std::uint16_t mapRow = 0;               // its owned map is this row of the map page, the free map the next
};

// Numbers columns in order and gives fixed columns their offsets and variable ones their slots.
void AssignLayout(std::vector<ColumnDef>& columns);

// The stored form of a row; nullopt (with the reason) when a value does not fit its column.
std::optional<Bytes> EncodeRow(const WriterTable& table, const Row& row, std::string& error);

// The definition page of a table (one page; longer definitions are refused).
std::optional<Bytes> EncodeTableDef(const WriterTable& table, std::uint32_t mapPage, std::string& error);

}  // namespace tv::jet4
