#include "CounterPage.h"

#include <cstdint>
#include <limits>

namespace tv::notices {
namespace {

using Count = std::int64_t;  // exact for any page: a reply is far below 2^63 bytes

constexpr std::string_view kMarker = "none>";

// 1-based byte position of the first occurrence, or -1.
Count PositionOf(std::string_view text, std::string_view what) {
  const auto at = text.find(what);
  return at == std::string_view::npos ? -1 : static_cast<Count>(at) + 1;
}

std::string_view LastBytes(std::string_view text, Count count) {
  if (count <= 0) return {};
  return text.substr(text.size() - static_cast<std::size_t>(count));
}

std::string_view FirstBytes(std::string_view text, Count count) {
  if (count <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(count));
}

}  // namespace

// Without the marker its position is -1, so the tail starts at the page's fourth byte; a tail without "<"
// gives no digits at all. Both quirks are how the site's counter is read, and are kept.
std::string ParseCounterPage(std::string_view page) {
  const Count length = static_cast<Count>(page.size());
  const Count marker = PositionOf(page, kMarker);
  const std::string_view tail = LastBytes(page, length - marker - 4);
  const Count end = PositionOf(tail, "<");
  const std::string_view digits = FirstBytes(tail, end - 1);
  return std::to_string(CounterValue(digits));
}

std::int32_t CounterValue(std::string_view digits) {
  std::size_t i = 0;
  while (i < digits.size() && (digits[i] == ' ' || digits[i] == '\t')) ++i;
  bool negative = false;
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) negative = digits[i++] == '-';
  constexpr Count kMax = std::numeric_limits<std::int32_t>::max();
  constexpr Count kMin = std::numeric_limits<std::int32_t>::min();
  Count value = 0;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    value = value * 10 + (digits[i] - '0');
    if (value > -kMin) value = -kMin;  // saturated; stays exact up to the range's ends
  }
  if (negative) value = -value;
  if (value > kMax) value = kMax;
  return static_cast<std::int32_t>(value);
}

}  // namespace tv::notices
