#pragma once
// A decoded table kept for queries, with equality indexes built on first use.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "TableReader.h"

namespace tv::jet4 {

struct LoadedTable {
  std::vector<std::string> columnNames;
  std::vector<Row> rows;  // empty for a damaged table

  // Row numbers whose text in column `column` equals `value` exactly, in stored order.
  const std::vector<std::uint32_t>& Matching(std::size_t column, const std::string& value) const;
  std::optional<std::size_t> ColumnIndex(const std::string& name) const;

 private:
  using Index = std::unordered_map<std::string, std::vector<std::uint32_t>>;
  mutable std::vector<std::unique_ptr<Index>> indexes_;
};

}  // namespace tv::jet4
