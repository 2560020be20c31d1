/*
 * Splits a statement into tokens and accepts it only if they match one of two fixed patterns. The
 * name comparison here also serves FindName for looking up tables and columns.
 */
#include "Statement.h"

#include <vector>

namespace tv::jet4 {
namespace {

// Changes ASCII letters only and ignores the locale, so bytes of UTF-8 sequences pass through
// untouched.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsPunct(char c) { return c == '*' || c == '=' || c == '?'; }

std::vector<std::string> Tokens(const std::string& sql) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < sql.size()) {
    if (IsBlank(sql[i])) {
      ++i;
    } else if (IsPunct(sql[i])) {
      // Punctuation is a token of its own even without blanks: "select*from T where Id=?" gives 8
      // tokens.
      tokens.emplace_back(1, sql[i++]);
    } else {
      const std::size_t start = i;
      while (i < sql.size() && !IsBlank(sql[i]) && !IsPunct(sql[i])) ++i;
      tokens.push_back(sql.substr(start, i - start));
    }
  }
  return tokens;
}

// The word must be given in lower case, since only the token is folded. The final test rejects
// longer tokens such as "fromage".
bool Keyword(const std::string& token, const char* word) {
  std::size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= token.size()) return false;
    if (Lower(token[i]) != word[i]) return false;
  }
  return i == token.size();
}

bool IsName(const std::string& token) {
  // Reading token[0] relies on Tokens never producing an empty token.
  return !IsPunct(token[0]) && !Keyword(token, "select") && !Keyword(token, "from") && !Keyword(token, "where");
}

}  // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::optional<Selection> ParseSelection(const std::string& sql) {
  const auto t = Tokens(sql);
  // Checking the count first makes the fixed indexes below valid. A name containing a blank splits
  // into more tokens and is refused.
  if (t.size() != 4 && t.size() != 8) return std::nullopt;
  if (!Keyword(t[0], "select") || t[1] != "*" || !Keyword(t[2], "from") || !IsName(t[3])) return std::nullopt;
  Selection s{t[3], std::nullopt};
  if (t.size() == 4) return s;
  if (!Keyword(t[4], "where") || !IsName(t[5]) || t[6] != "=" || t[7] != "?") return std::nullopt;
  s.column = t[5];
  return s;
}

}  // namespace tv::jet4
