#include "platform/text/gbk.h"

#include <algorithm>

#include "platform/text/iconv_replacing.h"

namespace tv::text {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// One refused byte at a time: a bad trail byte may itself start the next character.
std::size_t OneByte(std::string_view) { return 1; }

}  // namespace

std::string DecodeGbk(std::span<const std::uint8_t> bytes) {
  const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<std::size_t>(end - bytes.begin()));
  // CP936 rather than plain GBK: it also holds 0x80 as the euro sign, as the Windows code page does.
  if (auto decoded = ConvertReplacing("UTF-8", "CP936", text, kReplacementCharacter, OneByte)) {
    return *std::move(decoded);
  }
  // No converter on this system: keep what is plain ASCII.
  std::string ascii;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) {
      ascii += c;
    } else {
      ascii += kReplacementCharacter;
    }
  }
  return ascii;
}

}  // namespace tv::text
