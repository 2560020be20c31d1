#include "platform/text/iconv_replacing.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace tv::text {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> ConvertReplacing(const char* to, const char* from, std::string_view in,
                                            std::string_view replacement, SkipRule skip) {
  Converter converter(to, from);
  if (!converter.ok()) return std::nullopt;

  std::string out;
  out.reserve(in.size() * 3 / 2);
  char buffer[4096];
  // iconv never writes through its input pointer; the cast only satisfies the C signature.
  char* next = const_cast<char*>(in.data());
  std::size_t left = in.size();
  while (left > 0) {
    char* write = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t result = iconv(converter.get(), &next, &left, &write, &room);
    out.append(buffer, static_cast<std::size_t>(write - buffer));
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    if (errno != EILSEQ && errno != EINVAL) break;
    // Refused or cut-off input: mark it and go on after it.
    out += replacement;
    const std::size_t dropped = std::clamp<std::size_t>(skip(std::string_view(next, left)), 1, left);
    next += dropped;
    left -= dropped;
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace tv::text
