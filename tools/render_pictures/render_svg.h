#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

#include "svg_document.h"

namespace tv::render_pictures {

// Renders a whole SVG document scaled to `size`, on a transparent canvas. Any complaint of the
// SVG parser (an unknown reference, a bad attribute) counts as a failure, because the parser
// otherwise drops the offending part silently and the picture comes out wrong.
std::optional<QImage> RenderSvg(std::string_view svg, PixelSize size, std::string& error);

// Pixels a JPEG would lose: those the artwork leaves not fully opaque.
int CountUncoveredPixels(const QImage& image);

// Writes the image in the format the file name ends with (.jpg/.jpeg or .png). Nothing is left
// at `path` when writing fails, so a build never keeps a half-written picture.
bool SavePicture(const QImage& image, const std::string& path, int jpeg_quality,
                 std::string& error);

enum class PictureFormat { kJpeg, kPng };
std::optional<PictureFormat> FormatOfPath(std::string_view path);

}  // namespace tv::render_pictures
