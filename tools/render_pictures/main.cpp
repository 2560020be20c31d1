// Renders one SVG picture to JPEG or PNG at build time.
//
//   render_pictures [--expect WxH] [--size N] [--quality Q] INPUT.svg OUTPUT.{jpg,png}
//
// --expect  fail unless the SVG declares exactly this size (the size the windows rely on)
// --size    render a square SVG at N x N instead of its own size (icon images)
// --quality JPEG quality, 92 unless given
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "render_svg.h"
#include "svg_document.h"

namespace {

using tv::render_pictures::PixelSize;

constexpr std::streamsize kMaxSvgBytes = 16 * 1024 * 1024;

struct Options {
  std::optional<PixelSize> expect;
  std::optional<int> side;
  int quality = 92;
  std::string input;
  std::string output;
};

std::optional<int> ParseNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<Options> ParseArguments(int argc, char** argv, std::string& error) {
  Options options;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--expect" && has_value) {
      options.expect = tv::render_pictures::ParseSize(argv[++i]);
      if (!options.expect) error = "--expect takes WxH";
    } else if (arg == "--size" && has_value) {
      options.side = ParseNumber(argv[++i], 1, 4096);
      if (!options.side) error = "--size takes a number of pixels";
    } else if (arg == "--quality" && has_value) {
      const auto quality = ParseNumber(argv[++i], 1, 100);
      if (!quality) error = "--quality takes 1 to 100";
      options.quality = quality.value_or(0);
    } else if (arg.starts_with("--")) {
      error = "unknown option " + std::string(arg);
    } else if (positional == 0) {
      options.input = arg;
      ++positional;
    } else if (positional == 1) {
      options.output = arg;
      ++positional;
    } else {
      error = "too many arguments";
    }
    if (!error.empty()) return std::nullopt;
  }
  if (positional != 2) {
    error = "usage: render_pictures [--expect WxH] [--size N] [--quality Q] INPUT.svg OUTPUT";
    return std::nullopt;
  }
  return options;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.resize(static_cast<size_t>(kMaxSvgBytes) + 1);
  in.read(text.data(), kMaxSvgBytes + 1);
  if (in.bad() || in.gcount() > kMaxSvgBytes) return std::nullopt;
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

std::string Render(const Options& options) {
  namespace rp = tv::render_pictures;
  if (!rp::FormatOfPath(options.output)) return "output must end in .jpg, .jpeg or .png";
  const auto svg = ReadFile(options.input);
  if (!svg) return "cannot read " + options.input;
  std::string error;
  const auto declared = rp::ReadDeclaredSize(*svg, error);
  if (!declared) return error;
  if (options.expect && *options.expect != *declared) {
    return "declares " + rp::FormatSize(*declared) + ", expected " +
           rp::FormatSize(*options.expect);
  }
  PixelSize target = *declared;
  if (options.side) {
    if (declared->width != declared->height) {
      return "--size needs a square picture, this one is " + rp::FormatSize(*declared);
    }
    target = PixelSize{*options.side, *options.side};
  }
  if (const auto element = rp::FindUnsupportedElement(*svg); !element.empty()) {
    return "<" + element + "> is not drawn by the renderer";
  }
  // A missing font would be replaced silently by whatever the machine has.
  for (const auto& family : rp::RequestedFontFamilies(*svg)) {
    if (!QFontDatabase::hasFamily(QString::fromStdString(family))) {
      return "font family \"" + family + "\" is not installed";
    }
  }
  const auto image = rp::RenderSvg(*svg, target, error);
  if (!image) return error;
  if (*rp::FormatOfPath(options.output) == rp::PictureFormat::kJpeg) {
    if (const int uncovered = rp::CountUncoveredPixels(*image); uncovered > 0) {
      return std::to_string(uncovered) +
             " pixels are not opaque; a JPEG picture must cover its whole area";
    }
  }
  if (!rp::SavePicture(*image, options.output, options.quality, error)) return error;
  return {};
}

// Build machines often run without a session, and Qt then warns about the missing runtime
// directory on every picture. Point it at the fallback Qt would choose anyway.
void UsePrivateRuntimeDirectory() {
  if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
  const QString dir = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
  if (!QDir().mkpath(dir)) return;
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseArguments(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "render_pictures: %s\n", error.c_str());
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  UsePrivateRuntimeDirectory();
  // Text in the artwork needs the font database, which only a GUI application provides.
  int qt_argc = 1;
  QGuiApplication app(qt_argc, argv);
  error = Render(*options);
  if (!error.empty()) {
    std::fprintf(stderr, "render_pictures: %s: %s\n", options->input.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
