/*
 * Inspects SVG text before it is rendered: its declared size, the elements it uses and the fonts
 * it asks for. Each inspection runs its own XML reader over the text and shares no state with the
 * others, so they can be called in any order. The element and font scans simply stop at malformed
 * XML and report what they found up to there, and the size check reads no further than the root's
 * start tag.
 */
#include "svg_document.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tv::render_pictures {
namespace {

// Limits declared sizes and sizes from the command line alike. At four bytes a pixel the largest
// picture takes 4096 x 4096 x 4 bytes, or 64 MiB.
constexpr int kMaxSide = 4096;

std::optional<int> ParsePixels(const QString& text) {
  // "640" and " 640px " match; "50%", "12.5" and "10em" do not. Five digits at most keep toInt
  // from overflowing, and 99999 is then refused by the range check.
  static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]{1,5})(px)?\\s*$"));
  const auto match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const int value = match.captured(1).toInt();
  if (value < 1 || value > kMaxSide) return std::nullopt;
  return value;
}

// What the artwork may use: the elements Qt SVG renders faithfully.
constexpr std::array<std::string_view, 20> kSupportedElements = {
    "svg",  "g",      "defs",    "title",          "desc",           "metadata", "style",
    "rect", "circle", "ellipse", "line",           "polyline",       "polygon",  "path",
    "text", "tspan",  "use",     "linearGradient", "radialGradient", "stop"};

}  // namespace

std::string FindUnsupportedElement(std::string_view svg) {
  QXmlStreamReader xml(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // The name comes without its namespace prefix, so svg:rect counts as rect. The comparison
    // below is case-sensitive.
    const std::string name = xml.name().toString().toStdString();
    // Editors keep their own vocabulary inside metadata; the renderer never looks there.
    if (name == "metadata") {
      // Reads on to the matching end tag, so nothing nested inside is checked.
      xml.skipCurrentElement();
      continue;
    }
    if (std::find(kSupportedElements.begin(), kSupportedElements.end(), name) ==
        kSupportedElements.end()) {
      return name;
    }
  }
  return {};
}

std::vector<std::string> RequestedFontFamilies(std::string_view svg) {
  std::vector<std::string> families;
  QXmlStreamReader xml(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString list = xml.attributes().value(QLatin1String("font-family")).toString();
    // The value "'Noto Sans', serif" is cut at the comma to "'Noto Sans'", and removing the quotes
    // below leaves the bare name to look up.
    QString family = list.section(QLatin1Char(','), 0, 0).trimmed();
    if (family.size() >= 2 &&
        (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"'))) {
      family = family.mid(1, family.size() - 2);
    }
    const std::string name = family.toStdString();
    // An element without the attribute gives an empty name and is passed over here.
    if (!name.empty() && std::find(families.begin(), families.end(), name) == families.end()) {
      families.push_back(name);
    }
  }
  return families;
}

std::optional<PixelSize> ReadDeclaredSize(std::string_view svg, std::string& error) {
  QXmlStreamReader xml(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  if (xml.hasError() || !xml.isStartElement()) {
    error = "not an XML document";
    return std::nullopt;
  }
  if (xml.name() != QLatin1String("svg")) {
    error = "root element is <" + xml.name().toString().toStdString() + ">, not <svg>";
    return std::nullopt;
  }
  const auto attributes = xml.attributes();
  const auto width = ParsePixels(attributes.value(QLatin1String("width")).toString());
  const auto height = ParsePixels(attributes.value(QLatin1String("height")).toString());
  if (!width || !height) {
    error = "width and height must be whole pixels";
    return std::nullopt;
  }
  if (attributes.hasAttribute(QLatin1String("viewBox"))) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = attributes.value(QLatin1String("viewBox"))
                                  .toString()
                                  .trimmed()
                                  .split(separators, Qt::SkipEmptyParts);
    // Each conversion overwrites ok, so ok is tested before the next one starts; otherwise a good
    // height would hide a bad width. The same test keeps parts from being indexed when there are
    // not four of them.
    bool ok = parts.size() == 4;
    const double box_width = ok ? parts[2].toDouble(&ok) : 0;
    const double box_height = ok ? parts[3].toDouble(&ok) : 0;
    // With width 640 and height 480, "0 0 640 480" passes and "0 0 320 240" fails. The first two
    // numbers, the origin, are not compared.
    if (!ok || std::abs(box_width - *width) > 1e-9 || std::abs(box_height - *height) > 1e-9) {
      error = "viewBox must have the size given by width and height";
      return std::nullopt;
    }
  }
  return PixelSize{*width, *height};
}

std::optional<PixelSize> ParseSize(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  PixelSize size;
  const auto read = [](std::string_view part, int& value) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // "640x480" splits into 640 and 480. In "640x480x2" the second part is "480x2", where parsing
    // stops at the x, short of the end, so the size is refused.
    return ec == std::errc{} && end == part.data() + part.size() && value >= 1 && value <= kMaxSide;
  };
  if (!read(text.substr(0, cross), size.width) || !read(text.substr(cross + 1), size.height)) {
    return std::nullopt;
  }
  return size;
}

std::string FormatSize(PixelSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace tv::render_pictures
