/*
 * Assembles a long value from its 12-byte header by one of three routes, chosen by the top two
 * bits of the length word. Both routes that follow pointers draw on the caller's budget, which is
 * shared between values.
 */
#include "LongValue.h"

#include <algorithm>
#include <set>

#include "DataPage.h"

namespace tv::jet4 {
namespace {

constexpr std::size_t kHeader = 12;
constexpr std::uint32_t kLengthMask = 0x3FFFFFFF;
constexpr std::uint8_t kInline = 0x80;
constexpr std::uint8_t kSingleRow = 0x40;

}  // namespace

std::optional<Bytes> ReadLongValue(const PageFile& file, ByteView field, LongValueBudget& budget) {
  if (field.empty()) return Bytes{};
  if (field.size() < kHeader) return std::nullopt;
  // Byte 3 holds the top bits of this length and also the kind, so the mask strips the kind from
  // the number.
  const std::uint32_t length = U32(field, 0) & kLengthMask;
  const std::uint8_t kind = field[3] & 0xC0;
  const std::uint32_t pointer = U32(field, 4);
  if (kind == kInline) {
    if (length > field.size() - kHeader) return std::nullopt;
    return Bytes(field.begin() + kHeader, field.begin() + kHeader + length);
  }
  if (kind == kSingleRow) {
    if (budget.rowsLeft == 0) return std::nullopt;
    --budget.rowsLeft;
    const auto row = ReadPointedRow(file, pointer);
    if (!row) return std::nullopt;
    // The stated length is an upper limit here: a shorter row yields just the bytes it has.
    const std::size_t n = std::min<std::size_t>(length, row->size());
    return Bytes(row->begin(), row->begin() + n);
  }
  if (kind != 0) return std::nullopt;
  // A chain: each row starts with the pointer to the next one. Every row must add data and
  // be new, so a damaged chain ends within the file's rows.
  Bytes value;
  std::set<std::uint32_t> visited;
  std::uint32_t next = pointer;
  while (value.size() < length) {
    // Running out of pointers, budget or unseen rows before the length is reached counts as
    // damage. A length of 0 skips the loop and gives an empty value.
    if (next == 0 || budget.rowsLeft == 0 || !visited.insert(next).second) return std::nullopt;
    --budget.rowsLeft;
    const auto row = ReadPointedRow(file, next);
    if (!row || row->size() <= 4) return std::nullopt;
    next = U32(*row, 0);
    // The first 4 bytes are the link, not data. With a length of 5000 and rows of 2004 bytes, the
    // takes are 2000, 2000 and 1000.
    const std::size_t take = std::min<std::size_t>(length - value.size(), row->size() - 4);
    value.insert(value.end(), row->begin() + 4, row->begin() + 4 + take);
  }
  return value;
}

}  // namespace tv::jet4
