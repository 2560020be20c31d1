#pragma once
// Row slots of data pages and the rows that pointers (page, row) lead to.
#include <cstdint>
#include <optional>
#include <vector>

#include "PageFile.h"

namespace tv::jet4 {

struct RowSlot {
  std::uint16_t start = 0;
  std::uint16_t end = 0;
  std::uint16_t flags = 0;  // kRowDeleted / kRowOverflow
  bool valid = false;       // start and end lie inside the page and in order
};

// The row offset table of a data page; nullopt when the table itself does not fit the page.
std::optional<std::vector<RowSlot>> ReadRowSlots(ByteView page);

// The bytes of row pgRow & 0xFF on data page pgRow >> 8, if both exist and are sound.
std::optional<ByteView> ReadPointedRow(const PageFile& file, std::uint32_t pgRow, RowSlot* slotOut = nullptr);

}  // namespace tv::jet4
