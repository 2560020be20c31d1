#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct RunResult {
  int exit_code = -1;
  std::string error_output;
};

RunResult RunTool(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TAVILO_RENDER_PICTURES), arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

constexpr const char* kOpaque =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect width="20" height="10" fill="#336699"/></svg>)";
constexpr const char* kCorner = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                R"(<rect width="4" height="4" fill="#ff0000"/></svg>)";
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<circle cx="8" cy="8" r="6" fill="#2b8be8"/></svg>)";

struct Case {
  const char* what;
  std::optional<std::string> svg;  // none: the input file does not exist
  std::vector<QString> options;
  QString output_name;
  int expected_width, expected_height;  // 0: the tool must refuse
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class RenderTool : public testing::TestWithParam<Case> {};

TEST_P(RenderTool, RendersGoodPicturesAndRefusesBadOnes) {
  const Case& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString input = dir.filePath(QStringLiteral("in.svg"));
  const QString output = dir.filePath(c.output_name);
  if (c.svg) {
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.svg->data(), static_cast<qint64>(c.svg->size()));
  }
  QStringList arguments(c.options.begin(), c.options.end());
  arguments << input << output;
  const RunResult result = RunTool(arguments);

  if (c.expected_width == 0) {
    EXPECT_NE(result.exit_code, 0);
    EXPECT_NE(result.error_output.find("render_pictures:"), std::string::npos)
        << result.error_output;
    EXPECT_FALSE(QFile::exists(output)) << "a refused picture must leave no file";
    return;
  }
  ASSERT_EQ(result.exit_code, 0) << result.error_output;
  const QImage image(output);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), c.expected_width);
  EXPECT_EQ(image.height(), c.expected_height);
}

const QString kJpg = QStringLiteral("out.jpg");
const QString kPng = QStringLiteral("out.png");
const QString kExpect = QStringLiteral("--expect");
const QString kSize = QStringLiteral("--size");

std::string Svg(const std::string& attributes, const std::string& content) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + content + "</svg>";
}
const std::string kFill = R"(<rect width="20" height="10" fill="#336699"/>)";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderTool,
    testing::Values(
        Case{"jpeg_at_declared_size", kOpaque, {kExpect, "20x10"}, kJpg, 20, 10},
        Case{"png_without_expectation", kCorner, {}, kPng, 8, 8},
        Case{"icon_at_given_size", kSquare, {kSize, "48"}, kPng, 48, 48},
        Case{"size_mismatch", kOpaque, {kExpect, "21x10"}, kJpg, 0, 0},
        Case{"missing_input", std::nullopt, {}, kJpg, 0, 0},
        Case{"not_xml", "this is not a picture", {}, kJpg, 0, 0},
        Case{"root_not_svg", "<html><body/></html>", {}, kJpg, 0, 0},
        Case{"truncated",
             Svg(R"(width="20" height="10")", "<rect width=\"20\" height="),
             {},
             kPng,
             0,
             0},
        Case{"no_width", Svg(R"(height="10" viewBox="0 0 20 10")", kFill), {}, kJpg, 0, 0},
        Case{"percent_width", Svg(R"(width="100%" height="10")", kFill), {}, kJpg, 0, 0},
        Case{"oversized", Svg(R"(width="100000" height="10")", kFill), {}, kJpg, 0, 0},
        Case{"scaled_view_box",
             Svg(R"(width="20" height="10" viewBox="0 0 40 20")", kFill),
             {},
             kJpg,
             0,
             0},
        Case{"unresolved_gradient",
             Svg(R"(width="20" height="10")",
                 R"svg(<rect width="20" height="10" fill="url(#nowhere)"/>)svg"),
             {},
             kJpg,
             0,
             0},
        Case{"unsupported_filter",
             Svg(R"(width="20" height="10")",
                 R"svg(<filter id="f"/><rect width="20" height="10" filter="url(#f)"/>)svg"),
             {},
             kJpg,
             0,
             0},
        Case{
            "editor_metadata_is_ignored",
            Svg(R"(width="20" height="10")",
                R"(<metadata><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/></metadata>)" +
                    kFill),
            {},
            kJpg,
            20,
            10},
        Case{"missing_font",
             Svg(R"(width="20" height="10")",
                 kFill + R"(<text x="1" y="9" font-family="No Such Family">Tv</text>)"),
             {},
             kJpg,
             0,
             0},
        Case{
            "installed_font",
            Svg(R"(width="20" height="10")",
                kFill +
                    R"(<text x="1" y="9" font-family="'Noto Sans CJK SC', sans-serif">电视</text>)"),
            {},
            kJpg,
            20,
            10},
        Case{"jpeg_with_uncovered_pixels", kCorner, {}, kJpg, 0, 0},
        Case{"size_of_non_square", kOpaque, {kSize, "32"}, kPng, 0, 0},
        Case{"unknown_output_format", kOpaque, {}, QStringLiteral("out.bmp"), 0, 0},
        Case{"bad_expect_argument", kOpaque, {kExpect, "twenty"}, kJpg, 0, 0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(RenderTool, JpegKeepsTheColoursAndPngKeepsTransparency) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto render = [&](const char* svg, const QString& name) {
    QFile file(dir.filePath(QStringLiteral("in.svg")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg);
    file.close();
    EXPECT_EQ(RunTool({file.fileName(), dir.filePath(name)}).exit_code, 0);
    return QImage(dir.filePath(name)).convertToFormat(QImage::Format_ARGB32);
  };
  const QImage jpeg = render(kOpaque, kJpg);
  ASSERT_FALSE(jpeg.isNull());
  const QColor middle = jpeg.pixelColor(10, 5);
  EXPECT_NEAR(middle.red(), 0x33, 4);
  EXPECT_NEAR(middle.green(), 0x66, 4);
  EXPECT_NEAR(middle.blue(), 0x99, 4);

  const QImage png = render(kCorner, kPng);
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.pixelColor(1, 1), QColor(255, 0, 0));
  EXPECT_EQ(qAlpha(png.pixel(6, 6)), 0);
}

}  // namespace
