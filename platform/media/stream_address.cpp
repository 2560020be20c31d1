#include "stream_address.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tv::media {
namespace {

constexpr std::array<std::string_view, 17> kStreamSchemes = {
    "http",  "https", "mms",    "mmsh",   "mmst", "rtsp", "rtsps", "rtmp", "rtmps",
    "rtmpt", "rtmpe", "rtmpte", "rtmpts", "rtp",  "udp",  "ftp",   "file",
};

bool IsSchemeChar(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

bool IsPlayableAddress(std::string_view address) {
  // "-" is standard input to mpv.
  if (address.empty() || address == "-") return false;
  // mpv reads "name://rest" as a protocol when the name is a valid scheme; anything else is a path.
  const auto sep = address.find("://");
  if (sep == std::string_view::npos || sep == 0) return true;
  const std::string_view name = address.substr(0, sep);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!IsSchemeChar(name[i], i == 0)) return true;
  }
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kStreamSchemes.begin(), kStreamSchemes.end(), lower) != kStreamSchemes.end();
}

}  // namespace tv::media
