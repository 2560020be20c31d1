#include "TableReader.h"

#include "DataPage.h"
#include "RowDecoder.h"
#include "UsageMap.h"

namespace tv::jet4 {
namespace {

bool OwnedDataPage(const PageFile& file, std::uint32_t page, std::uint32_t tdef) {
  return file.IsTarget(page, kPageData) && U32(file.Page(page), 4) == tdef;
}

// An overflow pointer leads, one hop, to a row of the same table flagged as moved (0x8000 only).
std::optional<ByteView> FollowOverflow(const PageFile& file, const TableDef& table, ByteView pointerRow) {
  if (pointerRow.size() < 4) return std::nullopt;
  const std::uint32_t pgRow = U32(pointerRow, 0);
  if (!OwnedDataPage(file, pgRow >> 8, table.page)) return std::nullopt;
  RowSlot slot;
  const auto target = ReadPointedRow(file, pgRow, &slot);
  if (!target || slot.flags != kRowDeleted) return std::nullopt;
  return target;
}

}  // namespace

std::optional<std::vector<Row>> ReadTableRows(const PageFile& file, const TableDef& table) {
  const auto pages = ReadUsageMap(file, table.usedPagesMap);
  if (!pages) return std::nullopt;
  std::vector<Row> rows;
  LongValueBudget budget = LongValueBudget::For(file);
  for (std::uint32_t p : *pages) {
    // A page another table owns (or that is no data page) may be listed by a stale map.
    if (!OwnedDataPage(file, p, table.page)) continue;
    const ByteView page = file.Page(p);
    const auto slots = ReadRowSlots(page);
    if (!slots) return std::nullopt;
    for (const RowSlot& s : *slots) {
      if (s.flags & kRowDeleted) continue;  // deleted, or the target of an overflow pointer
      if (!s.valid) return std::nullopt;
      ByteView bytes = page.subspan(s.start, s.end - s.start);
      if (s.flags & kRowOverflow) {
        const auto target = FollowOverflow(file, table, bytes);
        if (!target) return std::nullopt;
        bytes = *target;
      }
      auto row = DecodeRow(file, table, bytes, budget);
      if (!row) return std::nullopt;
      rows.push_back(std::move(*row));
    }
  }
  if (rows.size() < table.rowCount) return std::nullopt;
  return rows;
}

}  // namespace tv::jet4
