#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tv::text {

// The bytes up to the first zero byte, read as code page 936 and returned as UTF-8.
// Nothing else is touched: no trimming, no markup, no byte-order mark. A byte that
// starts no GBK character becomes U+FFFD.
std::string DecodeGbk(std::span<const std::uint8_t> bytes);

// UTF-8 to code page 936. A character that GBK cannot hold, and broken UTF-8, become '?'.
std::string EncodeGbk(std::string_view utf8);

}  // namespace tv::text
