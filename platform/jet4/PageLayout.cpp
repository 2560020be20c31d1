/*
 * Lays out rows and page sets as finished 4096-byte pages. PackDataPages splits rows into groups
 * and hands each to DataPage, which GlobalMapPage also uses for its map row. Usage maps hold one
 * bit per page, with the lowest bit of a byte first.
 */
#include "PageLayout.h"

#include "Format.h"

namespace tv::jet4 {
namespace {

// Row numbers take one byte in a row pointer, so 255 rows per page keep them in range.
constexpr std::size_t kMaxRowsPerPage = 255;
constexpr std::size_t kMapRowSize = 69;
// 64 bytes of bits cover 512 pages. The reference form has room for 17 entries of 32736 pages
// each, 556512 in all, which is more than kMaxPages.
constexpr std::size_t kInlinePages = (kMapRowSize - 5) * 8;
constexpr std::size_t kReferenceEntries = (kMapRowSize - 1) / 4;

void SetBit(std::uint8_t* bits, std::size_t i) { bits[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8)); }

}  // namespace

Bytes DataPage(const std::vector<Bytes>& rows, std::uint32_t owner) {
  Bytes page(kPageSize, 0);
  page[0] = kPageData;
  page[1] = 0x01;
  Put32(page.data() + 4, owner);
  Put16(page.data() + 12, static_cast<std::uint16_t>(rows.size()));
  std::size_t start = kPageSize;
  // Rows fill the page from its end downwards while their offsets grow upwards from byte 14. Rows
  // of 100 and 50 bytes start at 3996 and 3946, leaving 3946 - 18 = 3928 bytes free. Nothing here
  // checks the fit, so the caller must.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    start -= rows[i].size();
    std::copy(rows[i].begin(), rows[i].end(), page.begin() + static_cast<std::ptrdiff_t>(start));
    Put16(page.data() + kDataRowTable + 2 * i, static_cast<std::uint16_t>(start));
  }
  Put16(page.data() + 2, static_cast<std::uint16_t>(start - (kDataRowTable + 2 * rows.size())));
  return page;
}

std::size_t DataPageFree(const Bytes& page) { return U16(page, 2); }

std::vector<Bytes> PackDataPages(const std::vector<Bytes>& rows, std::uint32_t owner) {
  std::vector<Bytes> pages;
  std::vector<Bytes> current;
  std::size_t used = kDataRowTable;
  for (const Bytes& row : rows) {
    // The extra 2 bytes are the row's offset entry. The first row of a page is taken without a
    // size test, so a row may have at most 4080 bytes.
    if (!current.empty() && (used + row.size() + 2 > kPageSize || current.size() == kMaxRowsPerPage)) {
      pages.push_back(DataPage(current, owner));
      current.clear();
      used = kDataRowTable;
    }
    current.push_back(row);
    used += row.size() + 2;
  }
  if (!current.empty()) pages.push_back(DataPage(current, owner));
  return pages;
}

Bytes UsageMapRow(const std::vector<std::uint32_t>& pages,
                  const std::function<std::uint32_t(Bytes page)>& newBitmapPage) {
  Bytes row(kMapRowSize, 0);
  // Looking at the last page alone is enough because the list is ascending.
  if (pages.empty() || pages.back() < kInlinePages) {
    for (std::uint32_t p : pages) SetBit(row.data() + 5, p);
    return row;
  }
  row[0] = 0x01;
  std::size_t i = 0;
  for (std::size_t k = 0; k < kReferenceEntries && i < pages.size(); ++k) {
    const std::uint64_t first = k * kMapBitsPerPage, last = first + kMapBitsPerPage;
    // A span without listed pages gets no bitmap page, and its reference stays 0. Page 40000 falls
    // in span 1, which starts at 32736, and sets bit 7264 there.
    if (pages[i] >= last) continue;
    Bytes bitmap(kPageSize, 0);
    bitmap[0] = kPageMapBits;
    bitmap[1] = 0x01;
    for (; i < pages.size() && pages[i] < last; ++i) SetBit(bitmap.data() + 4, pages[i] - first);
    Put32(row.data() + 1 + 4 * k, newBitmapPage(std::move(bitmap)));
  }
  return row;
}

Bytes GlobalMapPage(std::uint32_t pageCount) {
  // The inline window covers the end of the file, where other engines will add pages.
  const std::uint32_t start = pageCount / kInlinePages * kInlinePages;
  Bytes map(kMapRowSize, 0);
  Put32(map.data() + 1, start);
  // Marks the pages past the end as free. For 1000 pages the window starts at 512 and bits 488 to
  // 511 are set.
  for (std::uint32_t p = pageCount; p < start + kInlinePages; ++p) SetBit(map.data() + 5, p - start);
  Bytes page = DataPage({map, Bytes(kMapRowSize, 0)}, 0);
  Put32(page.data() + 4, 1);
  return page;
}

}  // namespace tv::jet4
