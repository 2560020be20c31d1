// Reading the visitor count out of a counter page, byte for byte as the site's pages are read.
#include <gtest/gtest.h>

#include <cstdint>

#include "CounterPage.h"

namespace tv::notices {
namespace {

using namespace std::string_literals;

// Two tables feed the parser from both ends. The first hands whole pages, as raw bytes, to
// ParseCounterPage and compares the count it returns as text; the second hands bare digit text to
// CounterValue and compares numbers. The rows share no state, and the trace names the row that
// fails.
TEST(CounterPage, TakesTheTextBetweenTheFirstMarkerAndTheNextLessThanSign) {
  // The count is text, yet it is a number written out again: "0042" gives "42", and text without
  // leading digits gives "0". Without a marker, reading starts at the fourth byte, so "12345<"
  // gives "45".
  const struct {
    const char* what;
    std::string page;
    const char* count;
  } cases[] = {
      {"a real page", "<p>当前在线：<span class=none>1234</span> 人</p>", "1234"},
      {"leading zeros", "none>0042<", "42"},
      {"only the first marker", "none>12<none>34<", "12"},
      {"only the first < after the marker", "<a>x none>56<b>78<", "56"},
      {"other bytes after the digits", "none>12ab<", "12"},
      {"capital letters are no marker", "xx NONE>77<", "0"},
      {"< right after the marker", "none><b>9</b>", "0"},
      {"page ends with the marker", "abc none>", "0"},
      {"digits but no < after them", "none>123", "0"},
      {"no marker, 4+ bytes: from the fourth byte", "abc57<", "57"},
      {"no marker: the first three bytes never count", "12345<", "45"},
      {"no marker, tail without <", "abc57", "0"},
      {"no marker, tail starting with <", "abc<57<", "0"},
      {"no marker, 3 bytes", "57<", "0"},
      {"no marker, 2 bytes", "7<", "0"},
      {"empty page", "", "0"},
      // GBK 中 is two bytes, so the fourth byte is the 7, not the 5.
      {"positions count GBK bytes", "\xD6\xD0" "57<", "7"},
      {"beyond 32 bits", "none>99999999999<", "2147483647"},
      {"a sign", "none>-15<", "-15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseCounterPage(c.page), c.count);
  }
}

TEST(CounterPage, DigitTextBecomesANumberWithoutEverFailing) {
  // Values past either 32-bit end stick at that end instead of wrapping. The lowest one is written
  // as -2147483647 - 1 because 2147483648 does not fit an int before the minus applies.
  const std::pair<std::string, std::int32_t> cases[] = {
      {"", 0},
      {"abc", 0},
      {"  42", 42},
      {"\t7", 7},
      {"+7", 7},
      {"-5", -5},
      {"- 5", 0},
      {"12 34", 12},
      {"٣", 0},  // a digit, but not an ASCII one
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-99999999999999999999999", -2147483647 - 1},
      {"000000000000000000000000000000000000123", 123},
  };
  for (const auto& [digits, value] : cases) {
    SCOPED_TRACE(digits);
    EXPECT_EQ(CounterValue(digits), value);
  }
}

}  // namespace
}  // namespace tv::notices
