#include <gtest/gtest.h>

#include "FieldValue.h"

namespace tv::jet4 {
namespace {

TEST(FieldText, GivesTheTextFormOfEveryType) {
  Guid g{{0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A, 0xF0, 0xDE, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  const std::pair<FieldValue, std::string> cases[] = {
      {FieldValue{}, ""},
      {true, "1"},
      {false, "0"},
      {std::uint8_t{255}, "255"},
      {std::int16_t{-32768}, "-32768"},
      {std::int32_t{42}, "42"},
      {1.5, "1.5"},
      {2.25f, "2.25"},
      {Money{15000}, "1.5"},
      {Money{-1}, "-0.0001"},
      {Numeric{false, 18, 0, 1}, "1"},
      {Numeric{true, 18, 0, 1}, "-1"},
      {Numeric{true, 18, 2, 12345}, "-123.45"},
      {Numeric{false, 18, 3, 5}, "0.005"},
      {Numeric{true, 18, 2, 0}, "0"},
      {DateTime{45322.5}, "2024-01-31 12:00:00"},
      {DateTime{0.0}, "1899-12-30 00:00:00"},
      {DateTime{-1.25}, "1899-12-29 06:00:00"},  // days back, time forward
      {DateTime{-728.0}, "1898-01-01 00:00:00"},
      {DateTime{2958101.0}, "9999-01-01 00:00:00"},
      {DateTime{45322.99999999}, "2024-02-01 00:00:00"},
      {g, "{12345678-9ABC-DEF0-0123-456789ABCDEF}"},
      {std::string("文本"), "文本"},
      {std::vector<std::uint8_t>{0xA6, 0x33}, "a633"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FieldText(value), text) << text;
}

}  // namespace
}  // namespace tv::jet4
