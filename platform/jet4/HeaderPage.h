#pragma once
// Page 0: engine identification, the RC4-masked block and the password area.
#include <cstdint>
#include <optional>

#include "ByteView.h"

namespace tv::jet4 {

enum class OpenError {
  None,
  Unreadable,     // missing, a directory, or an I/O error
  NotDatabase,    // too short, wrong page type or engine name
  Truncated,      // length not a whole number of pages
  Jet3,
  Ace,
  Msisam,
  UnknownVersion,
  Encrypted,
  Password,
  DamagedCatalog,
};

struct HeaderInfo {
  std::uint16_t codePage = 0;
  std::uint16_t sortOrder = 0;  // LCID
  std::uint8_t sortVersion = 0;
  double creationDate = 0;
};

struct HeaderSettings {
  std::uint16_t codePage = 936;
  std::uint16_t sortOrder = 2052;
  double creationDate = 0;
};

// Checks page 0 of a Jet 4 file; anything else (or any protection) is refused.
OpenError ReadHeader(ByteView page0, HeaderInfo& info);

// A complete page 0 (4096 bytes) for a file without password or encryption.
Bytes BuildHeaderPage(const HeaderSettings& settings);

}  // namespace tv::jet4
