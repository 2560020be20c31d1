#include "DataPage.h"

namespace tv::jet4 {

std::optional<std::vector<RowSlot>> ReadRowSlots(ByteView page) {
  if (page.size() != kPageSize) return std::nullopt;
  const std::size_t count = U16(page, 12);
  const std::size_t tableEnd = kDataRowTable + 2 * count;
  if (tableEnd > kPageSize) return std::nullopt;
  std::vector<RowSlot> slots(count);
  std::size_t end = kPageSize;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint16_t raw = U16(page, kDataRowTable + 2 * i);
    RowSlot& s = slots[i];
    s.flags = raw & (kRowDeleted | kRowOverflow);
    s.start = raw & kRowOffsetMask;
    s.end = static_cast<std::uint16_t>(end);
    s.valid = s.start >= tableEnd && s.start < end;
    end = s.start;
  }
  return slots;
}

std::optional<ByteView> ReadPointedRow(const PageFile& file, std::uint32_t pgRow, RowSlot* slotOut) {
  const RowLocation loc = DecodePageRow(pgRow);
  if (!file.IsTarget(loc.page, kPageData)) return std::nullopt;
  const ByteView page = file.Page(loc.page);
  // Only this slot and the one before it matter, so a lookup costs the same on any page.
  const std::size_t count = U16(page, 12), tableEnd = kDataRowTable + 2 * count;
  if (loc.row >= count || tableEnd > kPageSize) return std::nullopt;
  const std::uint16_t raw = U16(page, kDataRowTable + 2 * loc.row);
  RowSlot s;
  s.flags = raw & (kRowDeleted | kRowOverflow);
  s.start = raw & kRowOffsetMask;
  s.end = loc.row == 0 ? kPageSize : U16(page, kDataRowTable + 2 * (loc.row - 1)) & kRowOffsetMask;
  s.valid = s.start >= tableEnd && s.start < s.end;
  if (!s.valid) return std::nullopt;
  if (slotOut) *slotOut = s;
  return page.subspan(s.start, s.end - s.start);
}

}  // namespace tv::jet4
