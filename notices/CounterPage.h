#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The visitor count on one of the site's counter pages.
namespace tv::notices {

// The count that follows the first "none>" up to the next "<", in decimal. The page is its own GBK bytes
// (up to the first zero byte): every position and length counts those bytes, as the site's pages are laid
// out. Never fails; a page without a usable number gives the value of its digit text, see CounterValue.
std::string ParseCounterPage(std::string_view page);

// Digit text to a 32-bit number: blanks before it skipped, one optional sign, then the decimal digits up to
// the first other byte. No digits give 0; a number beyond the 32-bit range stops at its nearest end.
std::int32_t CounterValue(std::string_view digits);

}  // namespace tv::notices
