#include "platform/text/gbk.h"
#include "platform/text/iconv_replacing.h"

namespace tv::text {
namespace {

// The whole UTF-8 sequence a lead byte announces, so one bad character gives one '?'.
std::size_t Utf8SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest.front());
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  }
  // A sequence cut short by a byte that is no continuation ends before that byte.
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
  }
  return length;
}

}  // namespace

std::string EncodeGbk(std::string_view utf8) {
  return ConvertReplacing("CP936", "UTF-8", utf8, "?", Utf8SequenceLength).value_or(std::string());
}

}  // namespace tv::text
