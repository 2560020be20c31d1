#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::render_pictures {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Size of a picture as its root element declares it. Fails (with the reason in `error`) unless
// width and height are plain whole pixels and a viewBox, if present, has the same size: a
// scaled viewBox would blur every edge of the artwork.
std::optional<PixelSize> ReadDeclaredSize(std::string_view svg, std::string& error);

// The first element that Qt's SVG renderer would skip without a word (filters, masks, clip
// paths, patterns...), or an empty string when every element is one it draws.
std::string FindUnsupportedElement(std::string_view svg);

// The family each font-family attribute asks for first (the rest are only fallbacks), each
// once, in order of appearance.
std::vector<std::string> RequestedFontFamilies(std::string_view svg);

// "WxH" as given on the command line.
std::optional<PixelSize> ParseSize(std::string_view text);

std::string FormatSize(PixelSize size);

}  // namespace tv::render_pictures
