/*
 * Expands a table's usage map into a list of page numbers. The first byte of the map row picks the
 * form: 0 for a bitmap held in the row with its own starting page, 1 for a list of bitmap pages
 * that each cover a fixed range. Both forms feed AddBits, and the result is then sorted and freed
 * of duplicates.
 */
#include "UsageMap.h"

#include <algorithm>

#include "DataPage.h"

namespace tv::jet4 {
namespace {

void AddBits(ByteView bits, std::uint64_t firstPage, std::uint32_t pageCount, std::vector<std::uint32_t>& out) {
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i] == 0) continue;
    for (int bit = 0; bit < 8; ++bit) {
      if ((bits[i] & (1u << bit)) == 0) continue;
      // Lowest bit first: with firstPage 100, a value of 0x05 in byte 1 gives pages 108 and 110.
      const std::uint64_t page = firstPage + i * 8 + bit;
      if (page >= pageCount) return;
      if (page != 0) out.push_back(static_cast<std::uint32_t>(page));
    }
  }
}

}  // namespace

std::optional<std::vector<std::uint32_t>> ReadUsageMap(const PageFile& file, std::uint32_t pgRow) {
  const auto row = ReadPointedRow(file, pgRow);
  if (!row || row->empty()) return std::nullopt;
  std::vector<std::uint32_t> pages;
  const ByteView map = *row;
  if (map[0] == 0) {
    if (map.size() < 5) return std::nullopt;
    AddBits(map.subspan(5), U32(map, 1), file.PageCount(), pages);
  } else if (map[0] == 1) {
    const std::size_t entries = (map.size() - 1) / 4;
    for (std::size_t k = 0; k < entries; ++k) {
      const std::uint32_t bitmapPage = U32(map, 1 + 4 * k);
      // An empty entry still uses up its range, since k sets the first page of each bitmap.
      if (bitmapPage == 0) continue;
      if (!file.IsTarget(bitmapPage, kPageMapBits)) return std::nullopt;
      AddBits(file.Page(bitmapPage).subspan(4), static_cast<std::uint64_t>(k) * kMapBitsPerPage, file.PageCount(),
              pages);
    }
  } else {
    return std::nullopt;
  }
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  return pages;
}

}  // namespace tv::jet4
