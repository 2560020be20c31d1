/*
 * Tests the parsing of query text and the comparison of names. ParseSelection accepts a select of
 * all columns from one table, optionally limited by one column equal to a bound `?`, and gives
 * nullopt for the other statements tried here.
 */
#include <gtest/gtest.h>

#include "Statement.h"

namespace tv::jet4 {
namespace {

TEST(Statement, AcceptsTheTwoFormsOnly) {
  struct Case {
    const char* sql;
    // Two levels of absence: nullopt here means the statement must be refused, while a Selection
    // whose column is nullopt is a valid query without a where clause.
    std::optional<Selection> parsed;
  };
  // Accepted forms vary in letter case and white space: blanks, tabs and line ends may surround
  // the words, and none is needed around `*` or `=`.
  const Case cases[] = {
      {"select * from 电视分类 ", Selection{"电视分类", std::nullopt}},
      {"select * from 电视列表 where 分类 = ?", Selection{"电视列表", "分类"}},
      {"SELECT * FROM t WHERE c = ?", Selection{"t", "c"}},
      {"  Select\t*\nfrom   t   wHeRe  c=?  ", Selection{"t", "c"}},
      {"select*from t", Selection{"t", std::nullopt}},
      {"select * from t where c = 'x'", std::nullopt},  // values are only ever bound
      {"select * from t where c = ? and d = ?", std::nullopt},
      {"select a from t", std::nullopt},
      {"select * from", std::nullopt},
      {"select * from t;", Selection{"t;", std::nullopt}},  // a name no table has
      {"select * from where", std::nullopt},
      {"select * from t where c == ?", std::nullopt},
      {"select * from t where c ?", std::nullopt},
      {"delete from t", std::nullopt},
      {"selectx * from t", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseSelection(c.sql);
    // Once both sides agree on having a value, checking `got` alone is enough to dereference both
    // below.
    ASSERT_EQ(got.has_value(), c.parsed.has_value()) << c.sql;
    if (!got) continue;
    EXPECT_EQ(got->table, c.parsed->table) << c.sql;
    EXPECT_EQ(got->column, c.parsed->column) << c.sql;
  }
}

TEST(Statement, NamesCompareWithoutAsciiCase) {
  EXPECT_TRUE(SameNameIgnoringCase("MSysObjects", "msysobjects"));
  EXPECT_TRUE(SameNameIgnoringCase("电视列表", "电视列表"));
  // A name that is only the beginning of the other must not match.
  EXPECT_FALSE(SameNameIgnoringCase("News", "New"));
  EXPECT_FALSE(SameNameIgnoringCase("电视列表", "电视分类"));
}

}  // namespace
}  // namespace tv::jet4
