#pragma once
// A decoded column value. std::monostate is NULL.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tv::jet4 {

struct Money {  // Currency: an integer count of 1/10000 units
  std::int64_t tenThousandths = 0;
  bool operator==(const Money&) const = default;
};
struct DateTime {  // OLE Automation date: days since 1899-12-30, time as the fraction
  double oleDays = 0;
  bool operator==(const DateTime&) const = default;
};
struct Guid {  // the 16 bytes as stored
  std::array<std::uint8_t, 16> bytes{};
  bool operator==(const Guid&) const = default;
};
struct Numeric {  // Decimal: magnitude / 10^scale
  bool negative = false;
  std::uint8_t precision = 0;
  std::uint8_t scale = 0;
  unsigned __int128 magnitude = 0;
  bool operator==(const Numeric&) const = default;
};

using FieldValue = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, Money, float,
                                double, DateTime, Guid, Numeric, std::string, std::vector<std::uint8_t>>;

inline bool IsNull(const FieldValue& v) { return std::holds_alternative<std::monostate>(v); }

// Text form of a value: text as it is, numbers in plain decimal, dates as "YYYY-MM-DD HH:MM:SS",
// GUIDs in braces, binary in lower-case hex, NULL as the empty text.
std::string FieldText(const FieldValue& value);

// Calendar form of an OLE date, to the nearest second.
std::string FormatOleDate(double oleDays);

}  // namespace tv::jet4
