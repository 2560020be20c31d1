#pragma once
// One stored row to typed values, in column-number order.
#include <optional>
#include <vector>

#include "FieldValue.h"
#include "LongValue.h"
#include "TableDef.h"

namespace tv::jet4 {

// nullopt when the row's own structure or one of its values is damaged.
std::optional<std::vector<FieldValue>> DecodeRow(const PageFile& file, const TableDef& table, ByteView row,
                                                LongValueBudget& budget);

}  // namespace tv::jet4
