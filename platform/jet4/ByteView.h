#pragma once
// Bounds-checked little-endian access to bytes read from an untrusted file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace tv::jet4 {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline bool Fits(ByteView b, std::size_t offset, std::size_t length) {
  return offset <= b.size() && length <= b.size() - offset;
}

// Out-of-range reads give 0; callers check Fits() first where a bad offset means damage.
inline std::uint8_t U8(ByteView b, std::size_t off) { return Fits(b, off, 1) ? b[off] : 0; }
inline std::uint16_t U16(ByteView b, std::size_t off) {
  return Fits(b, off, 2) ? static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8)) : 0;
}
inline std::uint32_t U24(ByteView b, std::size_t off) {
  return Fits(b, off, 3) ? static_cast<std::uint32_t>(b[off] | (b[off + 1] << 8) | (b[off + 2] << 16)) : 0;
}
inline std::uint32_t U32(ByteView b, std::size_t off) {
  return Fits(b, off, 4) ? static_cast<std::uint32_t>(b[off]) | (static_cast<std::uint32_t>(b[off + 1]) << 8) |
                               (static_cast<std::uint32_t>(b[off + 2]) << 16) |
                               (static_cast<std::uint32_t>(b[off + 3]) << 24)
                         : 0;
}
inline std::uint64_t U64(ByteView b, std::size_t off) {
  return Fits(b, off, 8) ? static_cast<std::uint64_t>(U32(b, off)) | (static_cast<std::uint64_t>(U32(b, off + 4)) << 32)
                         : 0;
}
inline double F64(ByteView b, std::size_t off) {
  const std::uint64_t bits = U64(b, off);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
inline float F32(ByteView b, std::size_t off) {
  const std::uint32_t bits = U32(b, off);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Writers' counterparts; the buffer must already be large enough.
inline void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Put64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutF64(std::uint8_t* p, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  Put64(p, bits);
}

}  // namespace tv::jet4
