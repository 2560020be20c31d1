#pragma once
// Constants of the Jet 4 file layout shared by the reader and the writer.
#include <cstddef>
#include <cstdint>

namespace tv::jet4 {

inline constexpr std::size_t kPageSize = 4096;
inline constexpr std::uint32_t kCatalogPage = 2;  // MSysObjects' definition
inline constexpr std::uint32_t kMaxPages = 0x80000;  // 2 GiB

enum PageType : std::uint8_t {
  kPageHeader = 0x00,
  kPageData = 0x01,
  kPageTableDef = 0x02,
  kPageMapBits = 0x05,
};

inline constexpr std::uint16_t kRowDeleted = 0x8000;
inline constexpr std::uint16_t kRowOverflow = 0x4000;
inline constexpr std::uint16_t kRowOffsetMask = 0x1FFF;
inline constexpr std::size_t kDataRowTable = 14;  // first row-offset entry on a data page
inline constexpr std::size_t kTableDefHeader = 63;
inline constexpr std::size_t kColumnDescriptor = 25;
inline constexpr std::uint32_t kTableDefMagic = 0x659;
inline constexpr std::size_t kMapBitsPerPage = (kPageSize - 4) * 8;  // pages one 0x05 page covers

enum class ColumnType : std::uint8_t {
  Bool = 0x01,
  Byte = 0x02,
  Int16 = 0x03,
  Int32 = 0x04,
  Money = 0x05,
  Float = 0x06,
  Double = 0x07,
  DateTime = 0x08,
  Binary = 0x09,
  Text = 0x0A,
  Ole = 0x0B,
  Memo = 0x0C,
  Unknown0D = 0x0D,
  Guid = 0x0F,
  Numeric = 0x10,
  Unknown11 = 0x11,
};

enum ColumnFlag : std::uint8_t {
  kColumnFixed = 0x01,
  kColumnUpdatable = 0x02,
};
inline constexpr std::uint8_t kExtCompressedText = 0x01;

}  // namespace tv::jet4
