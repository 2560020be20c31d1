#include "FieldValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tv::jet4 {
namespace {

// Proleptic Gregorian date of a count of days since 1970-01-01.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
}

template <typename T>
std::string Decimal(T v) {
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string MoneyText(const Money& m) {
  const bool neg = m.tenThousandths < 0;
  const unsigned __int128 mag =
      neg ? static_cast<unsigned __int128>(-(m.tenThousandths + 1)) + 1 : static_cast<unsigned __int128>(m.tenThousandths);
  Numeric n{neg, 19, 4, mag};
  return FieldText(n);
}

std::string NumericText(const Numeric& n) {
  std::string digits;
  unsigned __int128 v = n.magnitude;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  const std::size_t scale = n.scale > 38 ? 38 : n.scale;
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  if (scale > 0) {
    digits.insert(digits.size() - scale, 1, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return (n.negative && !zero ? "-" : "") + digits;
}

std::string GuidText(const Guid& g) {
  const auto& b = g.bytes;
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[3], b[2],
                b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return buf;
}

std::string HexText(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (auto b : bytes) {
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

}  // namespace

std::string FormatOleDate(double oleDays) {
  // Dates far outside the calendar Access supports (100..9999) have no sensible text form.
  if (!std::isfinite(oleDays) || oleDays < -657434.0 || oleDays > 2958466.0) return {};
  // The integer part counts days (backwards when negative); the fraction is always the time forward.
  double whole = std::trunc(oleDays);
  std::int64_t seconds = std::llround(std::fabs(oleDays - whole) * 86400.0);
  std::int64_t days = static_cast<std::int64_t>(whole);
  if (seconds >= 86400) {
    seconds -= 86400;
    days += 1;
  }
  std::int64_t y;
  unsigned m, d;
  CivilFromDays(days - 25569, y, m, d);  // 25569 = days from 1899-12-30 to 1970-01-01
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02d:%02d:%02d", static_cast<long long>(y), m, d,
                static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buf;
}

std::string FieldText(const FieldValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "1" : "0"; }
    std::string operator()(std::uint8_t v) const { return Decimal(static_cast<unsigned>(v)); }
    std::string operator()(std::int16_t v) const { return Decimal(static_cast<int>(v)); }
    std::string operator()(std::int32_t v) const { return Decimal(v); }
    std::string operator()(const Money& m) const { return MoneyText(m); }
    std::string operator()(float f) const { return Decimal(f); }
    std::string operator()(double d) const { return Decimal(d); }
    std::string operator()(const DateTime& t) const { return FormatOleDate(t.oleDays); }
    std::string operator()(const Guid& g) const { return GuidText(g); }
    std::string operator()(const Numeric& n) const { return NumericText(n); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const std::vector<std::uint8_t>& b) const { return HexText(b); }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace tv::jet4
