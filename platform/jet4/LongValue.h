#pragma once
// Memo and OLE values: inline, on one LVAL row, or chained across LVAL rows.
#include <optional>

#include "PageFile.h"

namespace tv::jet4 {

// The assembled bytes of a long value whose 12-byte header (and inline data) is `field`;
// nullopt when the header, a row of the chain or the chain itself is damaged.
std::optional<Bytes> ReadLongValue(const PageFile& file, ByteView field);

}  // namespace tv::jet4
