#pragma once
// The two statement forms the component runs:
//   select * from <table>
//   select * from <table> where <column> = ?
#include <cstddef>
#include <optional>
#include <string>

namespace tv::jet4 {

struct Selection {
  std::string table;
  std::optional<std::string> column;  // set for the form with a condition
};

// Names as Access compares them: ASCII letters without regard to case, everything else exactly.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

// Position of the item called `name`: the exact spelling first, else one differing in ASCII case only.
template <typename Items, typename NameOf>
std::optional<std::size_t> FindName(const Items& items, const std::string& name, NameOf nameOf) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (nameOf(items[i]) == name) return i;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (SameNameIgnoringCase(nameOf(items[i]), name)) return i;
  return std::nullopt;
}

// nullopt for any other statement. Keywords in any case; blanks anywhere between tokens.
std::optional<Selection> ParseSelection(const std::string& sql);

}  // namespace tv::jet4
