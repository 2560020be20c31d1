#pragma once
// Tables that exercise the writer: awkward texts, NULL beside the empty text, many pages.
#include <string>
#include <vector>

#include "DatabaseWriter.h"

namespace tv::jet4::test {

// Two tables: 样例 (short awkward rows) and 多页 (`manyRows` rows spread over many pages).
std::vector<NewTable> SampleTables(std::size_t manyRows);

// The same rows as the reader gives them back: one string per cell, "<NULL>" for NULL.
std::vector<std::vector<std::string>> CellsOf(const NewTable& table);

}  // namespace tv::jet4::test
