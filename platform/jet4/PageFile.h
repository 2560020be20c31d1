#pragma once
// The whole file in memory, addressed by page number.
#include <cstdint>

#include "ByteView.h"
#include "Format.h"

namespace tv::jet4 {

class PageFile {
 public:
  explicit PageFile(Bytes data) : data_(std::move(data)) {}
  std::uint32_t PageCount() const { return static_cast<std::uint32_t>(data_.size() / kPageSize); }
  // An empty view for a page outside the file.
  ByteView Page(std::uint32_t n) const {
    if (n >= PageCount()) return {};
    return ByteView(data_).subspan(static_cast<std::size_t>(n) * kPageSize, kPageSize);
  }
  // Page 0 is never the target of a pointer.
  bool IsTarget(std::uint32_t n, std::uint8_t type) const {
    return n != 0 && n < PageCount() && data_[static_cast<std::size_t>(n) * kPageSize] == type;
  }

 private:
  Bytes data_;
};

// A row's bytes on a data page, found through its page and row number.
struct RowLocation {
  std::uint32_t page = 0;
  std::uint16_t row = 0;
};
inline RowLocation DecodePageRow(std::uint32_t pgRow) {
  return {pgRow >> 8, static_cast<std::uint16_t>(pgRow & 0xFF)};
}

}  // namespace tv::jet4
