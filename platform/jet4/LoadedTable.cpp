/*
 * Resolves column names and answers equality lookups on a loaded table. The first lookup on a
 * column scans the rows into a hash index, which later lookups reuse.
 */
#include "LoadedTable.h"

#include "Statement.h"

namespace tv::jet4 {

std::optional<std::size_t> LoadedTable::ColumnIndex(const std::string& name) const {
  return FindName(columnNames, name, [](const std::string& n) -> const std::string& { return n; });
}

const std::vector<std::uint32_t>& LoadedTable::Matching(std::size_t column, const std::string& value) const {
  static const std::vector<std::uint32_t> kNone;
  if (column >= columnNames.size()) return kNone;
  if (indexes_.size() < columnNames.size()) indexes_.resize(columnNames.size());
  // An index is never rebuilt, so rows must not change after the first lookup on the column. Row
  // numbers are appended in ascending order.
  auto& index = indexes_[column];
  if (!index) {
    index = std::make_unique<Index>();
    // Only text values can equal the bound text; NULL equals nothing.
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (const auto* text = std::get_if<std::string>(&rows[r][column]))
        (*index)[*text].push_back(static_cast<std::uint32_t>(r));
  }
  const auto it = index->find(value);
  return it == index->end() ? kNone : it->second;
}

}  // namespace tv::jet4
