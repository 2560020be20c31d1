/*
 * Draws SVG text into an image and stores images as JPEG or PNG. Qt reports parser trouble only
 * through its global message handler, so RenderSvg swaps in its own handler for the length of one
 * render and gathers the messages through the file's two shared pointers. Because of that shared
 * state, only one render may run at a time.
 */
#include "render_svg.h"

#include <QByteArray>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QtGlobal>
#include <cctype>

namespace tv::render_pictures {
namespace {

// Qt's handler is a plain function with no user data, so the list must be reachable from here. It
// points at a local variable of RenderSvg and is null outside a render.
QStringList* g_svg_complaints = nullptr;
QtMessageHandler g_previous_handler = nullptr;

void CollectSvgComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool from_svg = context.category && QByteArray(context.category).startsWith("qt.svg");
  // Debug and info messages do not spoil a picture, so they go on to the previous handler together
  // with everything from other categories.
  if (g_svg_complaints && from_svg && type != QtDebugMsg && type != QtInfoMsg) {
    g_svg_complaints->append(text);
    return;
  }
  if (g_previous_handler) g_previous_handler(type, context, text);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const auto tail = text.substr(text.size() - suffix.size());
  for (size_t i = 0; i < tail.size(); ++i) {
    // Only the text is lowered, so the suffix must be given in lower case: "A.JPG" matches ".jpg".
    if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<QImage> RenderSvg(std::string_view svg, PixelSize size, std::string& error) {
  QStringList complaints;
  g_svg_complaints = &complaints;
  // This must come before the renderer is built, since its constructor already parses the document
  // and emits the complaints.
  g_previous_handler = qInstallMessageHandler(CollectSvgComplaints);
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. Clearing them leaves undrawn areas at alpha 0, which
  // CountUncoveredPixels relies on.
  image.fill(Qt::transparent);
  if (renderer.isValid()) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size.width, size.height));
  }
  // Restored before any return below, so the handler cannot outlive the local list it writes to.
  qInstallMessageHandler(g_previous_handler);
  g_svg_complaints = nullptr;

  if (!renderer.isValid()) {
    error = "not a valid SVG document";
    return std::nullopt;
  }
  if (!complaints.isEmpty()) {
    error = "SVG parser: " + complaints.join(QStringLiteral("; ")).toStdString();
    return std::nullopt;
  }
  return image;
}

int CountUncoveredPixels(const QImage& image) {
  // The conversion fixes the layout at 32 bits a pixel, whatever the input format, so a line can
  // be read as QRgb values.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int count = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) != 255) ++count;
    }
  }
  return count;
}

std::optional<PictureFormat> FormatOfPath(std::string_view path) {
  if (EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) return PictureFormat::kJpeg;
  if (EndsWith(path, ".png")) return PictureFormat::kPng;
  return std::nullopt;
}

bool SavePicture(const QImage& image, const std::string& path, int jpeg_quality,
                 std::string& error) {
  const auto format = FormatOfPath(path);
  if (!format) {
    error = "output must end in .jpg, .jpeg or .png";
    return false;
  }
  // QSaveFile writes to a temporary file and puts it in place only on commit, so an early return
  // leaves whatever was at the path before.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    error = "cannot write " + path + ": " + file.errorString().toStdString();
    return false;
  }
  QImageWriter writer(&file, *format == PictureFormat::kJpeg ? "jpeg" : "png");
  if (*format == PictureFormat::kJpeg) writer.setQuality(jpeg_quality);
  // JPEG has no transparency, so the alpha channel is dropped for it; PNG keeps its alpha.
  const QImage pixels = *format == PictureFormat::kJpeg
                            ? image.convertToFormat(QImage::Format_RGB32)
                            : image.convertToFormat(QImage::Format_ARGB32);
  if (!writer.write(pixels)) {
    error = "cannot write " + path + ": " + writer.errorString().toStdString();
    return false;
  }
  if (!file.commit()) {
    error = "cannot write " + path + ": " + file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace tv::render_pictures
