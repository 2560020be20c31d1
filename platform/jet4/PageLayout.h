#pragma once
// Page-level building blocks of the writer: data pages, usage-map rows, the global map.
#include <cstdint>
#include <functional>
#include <vector>

#include "ByteView.h"

namespace tv::jet4 {

// Packs rows into as few data pages as they fit, in order; each page is owned by `owner`.
std::vector<Bytes> PackDataPages(const std::vector<Bytes>& rows, std::uint32_t owner);

// A data page holding the given rows in order (used for the page of usage maps).
Bytes DataPage(const std::vector<Bytes>& rows, std::uint32_t owner);

// Free bytes a data page built by DataPage() has left.
std::size_t DataPageFree(const Bytes& page);

// A 69-byte usage-map row listing `pages` (ascending): inline when they all lie in the first
// 512 pages, otherwise a reference map whose bitmap pages come from `newBitmapPage`.
Bytes UsageMapRow(const std::vector<std::uint32_t>& pages,
                  const std::function<std::uint32_t(Bytes page)>& newBitmapPage);

// Page 1: the map of pages in use for a file of `pageCount` pages (set bit = free).
Bytes GlobalMapPage(std::uint32_t pageCount);

}  // namespace tv::jet4
