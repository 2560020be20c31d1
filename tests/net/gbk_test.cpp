#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/gbk.h"

namespace tv::text {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view raw) { return {raw.begin(), raw.end()}; }

std::string Repeat(std::string_view chunk, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += chunk;
  return out;
}

struct DecodeCase {
  const char* name;
  std::string gbk;
  std::string utf8;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodeGbkTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeGbkTest, GivesUtf8) { EXPECT_EQ(DecodeGbk(Bytes(GetParam().gbk)), GetParam().utf8); }

const std::string kFffd = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeGbkTest,
    testing::Values(
        DecodeCase{"Empty", "", ""},
        DecodeCase{"Ascii", "V3.1.1 <b>&amp;</b>", "V3.1.1 <b>&amp;</b>"},
        DecodeCase{"TwoByteCharacters", "\xD6\xD0\xCE\xC4\xA3\xBA\xA1\xAA\xA2\xF3", "中文：—Ⅲ"},
        DecodeCase{"BlanksAndLineBreaksKept", " \t\xD6\xD0\r\n\r\n\xCE\xC4  \n", " \t中\r\n\r\n文  \n"},
        DecodeCase{"EndsAtFirstZeroByte", std::string("\xD6\xD0\0\xCE\xC4", 5), "中"},
        DecodeCase{"LeadingZeroByteGivesNothing", std::string("\0\xD6\xD0", 3), ""},
        DecodeCase{"EuroSignOfCodePage936", "\x80", "€"},
        DecodeCase{"ByteThatIsNoLeadByte", "a\xFF" "b", "a" + kFffd + "b"},
        // GBK trail bytes start at 0x40, so a digit after a lead byte is a digit of its own.
        DecodeCase{"LeadByteBeforeDigitKeepsTheDigit", "\xD6" "12", kFffd + "12"},
        DecodeCase{"LoneLeadByteAtTheEnd", "\xD6\xD0\xCE", "中" + kFffd},
        DecodeCase{"LoneLeadByteBeforeZero", std::string("\xCE\0\xD0", 3), kFffd},
        // UTF-8 read as GBK: the valid pairs come out as other characters, the rest marked.
        DecodeCase{"Utf8IsNotGbk", "\xE4\xB8\xAD\xE6\x96\x87", "涓" + kFffd + "鏂" + kFffd},
        // Longer than one conversion buffer: the output must come out whole, in order.
        DecodeCase{"LongText", Repeat("\xD6\xD0", 5000) + "!", Repeat("中", 5000) + "!"},
        DecodeCase{"ManyInvalidBytes", Repeat("\xFF", 3000), Repeat(kFffd, 3000)}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct EncodeCase {
  const char* name;
  std::string utf8;
  std::string gbk;
};

void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.name; }

class EncodeGbkTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeGbkTest, GivesGbk) { EXPECT_EQ(EncodeGbk(GetParam().utf8), GetParam().gbk); }

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeGbkTest,
    testing::Values(EncodeCase{"Empty", "", ""},
                    EncodeCase{"AsciiAndChinese", "V3 中文：—Ⅲ\r\n", "V3 \xD6\xD0\xCE\xC4\xA3\xBA\xA1\xAA\xA2\xF3\r\n"},
                    EncodeCase{"CharacterGbkLacks", "a😀b", "a?b"},
                    EncodeCase{"BrokenUtf8", "a\xFF\xE4\xB8" "b\xE4", "a??b?"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(GbkRoundTrip, EveryTwoByteCharacterComesBack) {
  // Decoding the whole two-byte range and encoding it again must reproduce each pair that
  // decodes to a real character; this ties the two directions to the same code page.
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string utf8 = DecodeGbk(Bytes(pair));
      if (utf8.find(kFffd) != std::string::npos) continue;
      ++characters;
      ASSERT_EQ(EncodeGbk(utf8), pair) << std::hex << lead << " " << trail;
    }
  }
  EXPECT_GT(characters, 21000);  // GBK holds 21,886 characters in its two-byte range
}

}  // namespace
}  // namespace tv::text
