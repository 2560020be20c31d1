#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tv::text {

// How many input bytes to drop at a position iconv refuses; at least 1.
using SkipRule = std::size_t (*)(std::string_view rest);

// Converts `in` from one iconv encoding to another. Where iconv stops at input it cannot
// convert, `replacement` is written and `skip` decides how far to jump, so the result
// always covers the whole input. Nothing when the converter cannot be opened.
std::optional<std::string> ConvertReplacing(const char* to, const char* from, std::string_view in,
                                            std::string_view replacement, SkipRule skip);

}  // namespace tv::text
