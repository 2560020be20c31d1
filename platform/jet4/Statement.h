#pragma once
// The two statement forms the component runs:
//   select * from <table>
//   select * from <table> where <column> = ?
#include <optional>
#include <string>

namespace tv::jet4 {

struct Selection {
  std::string table;
  std::optional<std::string> column;  // set for the form with a condition
};

// Names as Access compares them: ASCII letters without regard to case, everything else exactly.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

// nullopt for any other statement. Keywords in any case; blanks anywhere between tokens.
std::optional<Selection> ParseSelection(const std::string& sql);

}  // namespace tv::jet4
