#include "DataPage.h"

namespace tv::jet4 {
namespace {

// A slot ends where the one before it starts (the first at the page's end), so reading one
// costs the same on any page.
RowSlot SlotAt(ByteView page, std::size_t i, std::size_t tableEnd) {
  const std::uint16_t raw = U16(page, kDataRowTable + 2 * i);
  RowSlot s;
  s.flags = raw & (kRowDeleted | kRowOverflow);
  s.start = raw & kRowOffsetMask;
  s.end = i == 0 ? kPageSize : U16(page, kDataRowTable + 2 * (i - 1)) & kRowOffsetMask;
  s.valid = s.start >= tableEnd && s.start < s.end;
  return s;
}

// Where the row offset table ends; nullopt when it does not fit the page.
std::optional<std::size_t> RowTableEnd(ByteView page) {
  if (page.size() != kPageSize) return std::nullopt;
  const std::size_t end = kDataRowTable + 2 * static_cast<std::size_t>(U16(page, 12));
  if (end > kPageSize) return std::nullopt;
  return end;
}

}  // namespace

std::optional<std::vector<RowSlot>> ReadRowSlots(ByteView page) {
  const auto tableEnd = RowTableEnd(page);
  if (!tableEnd) return std::nullopt;
  std::vector<RowSlot> slots((*tableEnd - kDataRowTable) / 2);
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = SlotAt(page, i, *tableEnd);
  return slots;
}

std::optional<ByteView> ReadPointedRow(const PageFile& file, std::uint32_t pgRow, RowSlot* slotOut) {
  const RowLocation loc = DecodePageRow(pgRow);
  if (!file.IsTarget(loc.page, kPageData)) return std::nullopt;
  const ByteView page = file.Page(loc.page);
  const auto tableEnd = RowTableEnd(page);
  if (!tableEnd || kDataRowTable + 2 * static_cast<std::size_t>(loc.row) >= *tableEnd) return std::nullopt;
  const RowSlot s = SlotAt(page, loc.row, *tableEnd);
  if (!s.valid) return std::nullopt;
  if (slotOut) *slotOut = s;
  return page.subspan(s.start, s.end - s.start);
}

}  // namespace tv::jet4
