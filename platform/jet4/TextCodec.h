#pragma once
// Jet 4 text: UCS-2LE, optionally with "Unicode compression" (FF FE header, one byte per
// Latin-1 character, 0x00 toggling between one-byte and two-byte runs).
#include <optional>
#include <string>

#include "ByteView.h"

namespace tv::jet4 {

// Stored bytes to UTF-8. Unpaired surrogates become U+FFFD; a dangling odd byte is dropped.
std::string DecodeText(ByteView stored);

// Plain UCS-2LE (no compression header) to UTF-8, as used for names in table definitions.
std::string DecodeUcs2(ByteView stored);

// UTF-8 to UTF-16 code units; nullopt for malformed UTF-8.
std::optional<std::u16string> Utf8ToUtf16(const std::string& utf8);

// Stored form of a text: compressed when that is allowed and shorter, plain UCS-2LE otherwise.
Bytes EncodeText(const std::u16string& text, bool allowCompression);

}  // namespace tv::jet4
