/*
 * Identifies page 0 of a database file and builds that page for a new one. Reading tests the plain
 * engine name and version byte first, then unmasks a copy of the 128 bytes at 0x18 and takes the
 * settings and the protection state from it. Writing fills the same block in plain form and masks
 * it as the last step on that block. Both directions share ApplyMask and PasswordMask, so a page
 * built here reads back as unprotected.
 */
#include "HeaderPage.h"

#include <array>
#include <cmath>
#include <cstring>

#include "Format.h"

namespace tv::jet4 {
namespace {

// Offsets count from the start of the page. The masked block runs from 0x18 to 0x97, and the
// fields below lie inside it, so they mean nothing until the mask is removed.
constexpr std::size_t kMaskStart = 0x18;
constexpr std::size_t kMaskLength = 128;
constexpr std::size_t kCodePage = 0x3C;
constexpr std::size_t kDbKey = 0x3E;
constexpr std::size_t kPassword = 0x42;
constexpr std::size_t kPasswordLength = 40;
constexpr std::size_t kSortOrder = 0x6E;
constexpr std::size_t kCreationDate = 0x72;

// RC4 keystream of the fixed key C7 DA 39 6B; masking and unmasking are the same XOR.
const std::array<std::uint8_t, kMaskLength>& MaskStream() {
  // Built once, on the first call; later calls share the same array.
  static const auto stream = [] {
    const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
    std::array<std::uint8_t, 256> s;
    for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
      j = (j + s[i] + key[i % 4]) & 0xFF;
      std::swap(s[i], s[j]);
    }
    std::array<std::uint8_t, kMaskLength> out{};
    for (std::size_t n = 0, i = 0, j = 0; n < kMaskLength; ++n) {
      i = (i + 1) & 0xFF;
      j = (j + s[i]) & 0xFF;
      std::swap(s[i], s[j]);
      out[n] = s[(s[i] + s[j]) & 0xFF];
    }
    return out;
  }();
  return stream;
}

void ApplyMask(std::uint8_t* region) {
  const auto& mask = MaskStream();
  // Works in place on 128 bytes. A second call restores the original, so it must run exactly once
  // per direction.
  for (std::size_t i = 0; i < kMaskLength; ++i) region[i] ^= mask[i];
}

// The password area of a Jet 4 file is XORed with the integer part of the creation date.
std::array<std::uint8_t, 4> PasswordMask(double creationDate) {
  // Stays 0 for NaN, infinity and dates beyond the 32-bit range, where the cast to int32 would be
  // undefined. The cast goes through a signed type so that negative dates keep their two's
  // complement bits. Example: 36526.5 becomes 36526, or 0x8EAE, giving the bytes AE 8E 00 00.
  std::uint32_t v = 0;
  if (std::isfinite(creationDate) && std::fabs(creationDate) < 2147483647.0)
    v = static_cast<std::uint32_t>(static_cast<std::int32_t>(creationDate));
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

constexpr char kJetName[] = "Standard Jet DB";
constexpr char kAceName[] = "Standard ACE DB";
constexpr char kMsisamName[] = "MSISAM Database";

}  // namespace

OpenError ReadHeader(ByteView page, HeaderInfo& info) {
  if (page.size() < kPageSize || page[0] != kPageHeader) return OpenError::NotDatabase;
  const auto* name = reinterpret_cast<const char*>(page.data() + 4);
  const std::uint8_t version = page[0x14];
  // Compares 15 characters, the full length of each name without its terminator. The version byte
  // counts only once the Jet name has matched.
  if (std::memcmp(name, kMsisamName, 15) == 0) return OpenError::Msisam;
  if (std::memcmp(name, kAceName, 15) == 0) return OpenError::Ace;
  if (std::memcmp(name, kJetName, 15) != 0) return OpenError::NotDatabase;
  if (version == 0x00) return OpenError::Jet3;
  if (version >= 0x02 && version <= 0x06) return OpenError::Ace;
  if (version != 0x01) return OpenError::UnknownVersion;

  std::array<std::uint8_t, kMaskStart + kMaskLength> plain;
  std::memcpy(plain.data(), page.data(), plain.size());
  ApplyMask(plain.data() + kMaskStart);
  const ByteView p(plain);
  // Tested before info is written, so an encrypted file leaves info as it was.
  if (U32(p, kDbKey) != 0) return OpenError::Encrypted;
  info.codePage = U16(p, kCodePage);
  info.sortOrder = U16(p, kSortOrder);
  info.sortVersion = U8(p, kSortOrder + 3);
  info.creationDate = F64(p, kCreationDate);
  // The mask depends on the creation date, which therefore has to be unmasked first. An empty
  // password is 40 zero bytes, stored as the bare mask; a nonzero byte after the XOR means a
  // password is set. By then info is already filled.
  const auto mask = PasswordMask(info.creationDate);
  for (std::size_t i = 0; i < kPasswordLength; ++i)
    if ((plain[kPassword + i] ^ mask[i % 4]) != 0) return OpenError::Password;
  return OpenError::None;
}

Bytes BuildHeaderPage(const HeaderSettings& s) {
  Bytes page(kPageSize, 0);
  page[1] = 0x01;
  std::memcpy(page.data() + 4, kJetName, 15);
  page[0x14] = 0x01;
  // From here to ApplyMask, fields are written in plain form through m, so kMaskStart is
  // subtracted from their page offsets.
  std::uint8_t* m = page.data() + kMaskStart;
  static const std::uint8_t kLead[24] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
  std::memcpy(m, kLead, sizeof kLead);
  Put16(m + (kCodePage - kMaskStart), s.codePage);
  const auto mask = PasswordMask(s.creationDate);
  for (std::size_t i = 0; i < kPasswordLength; ++i) m[kPassword - kMaskStart + i] = mask[i % 4];
  Put32(m + (0x6A - kMaskStart), 0x11A6);
  Put16(m + (kSortOrder - kMaskStart), s.sortOrder);
  PutF64(m + (kCreationDate - kMaskStart), s.creationDate);
  // Must follow the last write through m; a field stored later would stay plain and be garbled on
  // reading.
  ApplyMask(m);
  static const std::uint8_t kVersionTag[8] = {0x54, 0x06, 0x00, 0x00, 0x34, 0x2E, 0x30, 0x00};
  std::memcpy(page.data() + 0x98, kVersionTag, sizeof kVersionTag);
  page[0xE00] = 0x01;
  for (std::size_t i = 0xE01; i < kPageSize; i += 2) page[i] = 0x01;
  return page;
}

}  // namespace tv::jet4
