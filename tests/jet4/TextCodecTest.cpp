/*
 * Checks how stored column text is turned into UTF-8 and back. Decoding is tested on fixed bytes,
 * including truncated and unpaired input; encoding is tested by a round trip through DecodeText,
 * with and without compression allowed. Malformed UTF-8 has to be refused before anything is
 * encoded.
 */
#include <gtest/gtest.h>

#include "TextCodec.h"

namespace tv::jet4 {
namespace {

struct DecodeCase {
  const char* what;
  Bytes stored;
  std::string text;
};

TEST(TextCodec, DecodesStoredForms) {
  // Plain text is two bytes per unit, low byte first: 2E 59 is U+592E. After the header FF FE each
  // byte is one character, until a 0x00 switches to two-byte units and another switches back. So
  // 41 42 00 2D 4E gives A, B and U+4E2D.
  const DecodeCase cases[] = {
      {"plain UCS-2", {0x2E, 0x59, 0xC6, 0x89}, "央视"},
      {"compressed", {0xFF, 0xFE, 'N', 'e', 'w', 's'}, "News"},
      {"toggle to two-byte units", {0xFF, 0xFE, 'A', 'B', 0x00, 0x2D, 0x4E}, "AB中"},
      {"toggle back", {0xFF, 0xFE, 'A', 0x00, 0x2D, 0x4E, 0x00, 'b'}, "A中b"},
      {"header only is empty", {0xFF, 0xFE}, ""},
      {"empty", {}, ""},
      {"odd plain length drops the last byte", {'a', 0, 'b'}, "a"},
      {"odd byte after toggle ends the text", {0xFF, 0xFE, 'x', 0x00, 0x2D}, "x"},
      {"Latin-1 compressed", {0xFF, 0xFE, 0xE4, 0xE4}, "ää"},
      {"surrogate pair", {0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
      {"unpaired high surrogate", {0x3D, 0xD8, 'a', 0}, "\xEF\xBF\xBD" "a"},
      {"unpaired low surrogate", {0x00, 0xDE}, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeText(c.stored), c.text) << c.what;
}

TEST(TextCodec, EncodingRoundTripsAndCompressesWhereAllowed) {
  struct Case {
    const char* text;
    bool compressedForm;
  };
  const Case cases[] = {
      {"http://live.example.com/a", true},
      {"CCTV-1 高清 and more latin text", true},  // runs of each kind, shorter than plain
      {"电视分类", false},                          // CJK only: plain is shorter
      {"一二三 abc", false},                      // U+4E00 has a 0x00 byte: never compressed
      {"", false},
      {"\xF0\x9F\x98\x80 emoji", false},
  };
  for (const auto& c : cases) {
    const auto units = Utf8ToUtf16(c.text);
    ASSERT_TRUE(units) << c.text;
    // `true` only permits compression. The encoder may still choose the plain form, which is what
    // the cases with `false` expect.
    const Bytes stored = EncodeText(*units, true);
    // The size is tested first because the empty text stores no bytes to look at.
    const bool compressed = stored.size() >= 2 && stored[0] == 0xFF && stored[1] == 0xFE;
    EXPECT_EQ(compressed, c.compressedForm) << c.text;
    EXPECT_EQ(DecodeText(stored), c.text);
    EXPECT_EQ(DecodeText(EncodeText(*units, false)), c.text);
  }
}

TEST(TextCodec, LeadingByteOrderMarkSurvivesWhenCompressible) {
  // In plain form U+FEFF is stored as FF FE, the same two bytes as the compression header.
  const std::u16string text = u"\uFEFFabc";
  EXPECT_EQ(DecodeText(EncodeText(text, true)), "\xEF\xBB\xBF" "abc");
  // Without compression it cannot be told from a header, so it is dropped rather than misread.
  EXPECT_EQ(DecodeText(EncodeText(text, false)), "abc");
}

TEST(TextCodec, RejectsMalformedUtf8) {
  // In order: a two-byte and a three-byte sequence cut short, a byte that never occurs in UTF-8,
  // an overlong '/', the surrogate U+D800, and U+110000, one past the last code point.
  for (const char* bad : {"\xC3", "\xE4\xB8", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(Utf8ToUtf16(bad)) << bad;
  // One unit for the letter and a surrogate pair for the character outside the BMP.
  EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x98\x80")->size(), 3u);
}

}  // namespace
}  // namespace tv::jet4
