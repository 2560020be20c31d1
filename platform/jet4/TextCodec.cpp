/*
 * Converts text between its stored bytes, UTF-16 units and UTF-8. Reading splits the bytes into
 * units, undoing compression where the header announces it, and passes them through Utf8Sink.
 * Writing goes through Utf8ToUtf16 and then EncodeText, which picks the stored form. The two
 * directions treat bad input differently: reading puts U+FFFD in place of unpaired surrogates,
 * while Utf8ToUtf16 refuses malformed input altogether.
 */
#include "TextCodec.h"

namespace tv::jet4 {
namespace {

// Does not check for surrogates; Utf8Sink filters them out before calling. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Collects UTF-16 units and pairs surrogates on the way to UTF-8.
class Utf8Sink {
 public:
  explicit Utf8Sink(std::size_t hint) { out_.reserve(hint); }
  void Unit(char16_t u) {
    if (pendingHigh_ != 0) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        // Units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        AppendUtf8(out_, 0x10000 + ((static_cast<char32_t>(pendingHigh_) - 0xD800) << 10) + (u - 0xDC00));
        pendingHigh_ = 0;
        return;
      }
      // Only the waiting high surrogate is replaced; the current unit still goes through the tests
      // below, as it may be ordinary text or start a new pair.
      AppendUtf8(out_, 0xFFFD);
      pendingHigh_ = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
      pendingHigh_ = u;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      AppendUtf8(out_, 0xFFFD);
    } else {
      AppendUtf8(out_, u);
    }
  }
  std::string Finish() {
    // A text may end on a high surrogate, which no later unit will complete.
    if (pendingHigh_ != 0) AppendUtf8(out_, 0xFFFD);
    pendingHigh_ = 0;
    return std::move(out_);
  }

 private:
  std::string out_;
  char16_t pendingHigh_ = 0;
};

// Zero is left out because a 0x00 byte switches modes in compressed text.
bool IsCompressible(char16_t u) { return u >= 0x01 && u <= 0xFF; }
bool HasZeroByte(char16_t u) { return (u & 0xFF) == 0 || (u >> 8) == 0; }

}  // namespace

std::string DecodeUcs2(ByteView s) {
  Utf8Sink sink(s.size() + s.size() / 2);
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) sink.Unit(static_cast<char16_t>(s[i] | (s[i + 1] << 8)));
  return sink.Finish();
}

std::string DecodeText(ByteView s) {
  if (s.size() < 2 || s[0] != 0xFF || s[1] != 0xFE) return DecodeUcs2(s);
  Utf8Sink sink(s.size() * 2);
  bool compressed = true;
  std::size_t i = 2;
  while (i < s.size()) {
    // Checked only where a unit starts, in both modes. FF FE 41 00 AC 20 00 42 reads as A, switch,
    // U+20AC, switch, B.
    if (s[i] == 0) {
      compressed = !compressed;
      ++i;
    } else if (compressed) {
      sink.Unit(s[i]);
      ++i;
    } else if (i + 1 < s.size()) {
      sink.Unit(static_cast<char16_t>(s[i] | (s[i + 1] << 8)));
      i += 2;
    } else {
      break;
    }
  }
  return sink.Finish();
}

std::optional<std::u16string> Utf8ToUtf16(const std::string& in) {
  std::u16string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    char32_t cp;
    std::size_t extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      return std::nullopt;
    }
    // The lead byte and its continuation bytes must all be present; this keeps the loop below
    // inside the string.
    if (in.size() - i <= extra) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin rejects overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte sequence
    // must reach.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    if (cp >= 0x10000) {
      // The reverse of the pairing in Utf8Sink: U+1F600 leaves 0xF600, whose top bits 0x3D give
      // D83D and low bits 0x200 give DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += extra + 1;
  }
  return out;
}

Bytes EncodeText(const std::u16string& text, bool allowCompression) {
  Bytes plain;
  plain.reserve(text.size() * 2);
  for (char16_t u : text) {
    plain.push_back(static_cast<std::uint8_t>(u));
    plain.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  // A two-byte unit containing 0x00 would be read as a mode toggle, so such texts stay plain.
  bool canCompress = allowCompression && !text.empty();
  for (char16_t u : text)
    if (!IsCompressible(u) && HasZeroByte(u)) canCompress = false;
  // A plain text starting with U+FEFF would be taken for a compressed one.
  const bool needsHeader = !text.empty() && text[0] == 0xFEFF;
  if (!canCompress) {
    if (needsHeader) plain.erase(plain.begin(), plain.begin() + 2);
    return plain;
  }
  Bytes packed{0xFF, 0xFE};
  bool compressed = true;
  for (char16_t u : text) {
    const bool one = IsCompressible(u);
    // Readers start in one-byte mode, so a text that opens with a two-byte unit gets its switch
    // right after the header.
    if (one != compressed) {
      packed.push_back(0);
      compressed = one;
    }
    if (one) {
      packed.push_back(static_cast<std::uint8_t>(u));
    } else {
      packed.push_back(static_cast<std::uint8_t>(u));
      packed.push_back(static_cast<std::uint8_t>(u >> 8));
    }
  }
  // A tie goes to plain: "ab" takes 4 bytes either way, while "abc" packs into 5 instead of 6.
  return packed.size() < plain.size() || needsHeader ? packed : plain;
}

}  // namespace tv::jet4
