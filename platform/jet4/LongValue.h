#pragma once
// Memo and OLE values: inline, on one LVAL row, or chained across LVAL rows.
#include <optional>

#include "PageFile.h"

namespace tv::jet4 {

// How many LVAL rows one table scan may visit. Sound files never need more than they have
// rows; damaged ones could otherwise point every value at the same long chain.
struct LongValueBudget {
  std::size_t rowsLeft = 0;
  static LongValueBudget For(const PageFile& file) { return {static_cast<std::size_t>(file.PageCount()) * 1024 + 1024}; }
};

// The assembled bytes of a long value whose 12-byte header (and inline data) is `field`;
// nullopt when the header, a row of the chain or the chain itself is damaged, or the budget is spent.
std::optional<Bytes> ReadLongValue(const PageFile& file, ByteView field, LongValueBudget& budget);

}  // namespace tv::jet4
