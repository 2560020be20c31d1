#pragma once
// A whole table scan: every live row in stored order.
#include <optional>
#include <vector>

#include "FieldValue.h"
#include "TableDef.h"

namespace tv::jet4 {

using Row = std::vector<FieldValue>;

// nullopt when any part of the table is damaged or rows are missing: never a partial result.
std::optional<std::vector<Row>> ReadTableRows(const PageFile& file, const TableDef& table);

}  // namespace tv::jet4
