#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "picture_names.h"
#include "picture_resources.h"

namespace tv::pictures {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage Load(std::string_view resource) {
  return QImage(ToQString(resource)).convertToFormat(QImage::Format_ARGB32);
}

static_assert(FindPicture("main_background") != nullptr);
static_assert(FindPicture("main_background")->width == 524);
static_assert(FindPicture("no_such_picture") == nullptr);

TEST(PictureResources, EveryPictureIsEmbeddedAtItsDeclaredSizeAndFormat) {
  for (const auto& picture : kPictures) {
    SCOPED_TRACE(std::string(picture.name));
    QImageReader reader(ToQString(picture.resource));
    const std::string_view expected = picture.resource.ends_with(".jpg") ? "jpeg" : "png";
    EXPECT_EQ(reader.format().toStdString(), expected);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), picture.width);
    EXPECT_EQ(image.height(), picture.height);
    EXPECT_EQ(FindPicture(picture.name), &picture);
  }
}

TEST(PictureResources, NothingIsMissingWhenTheLibraryIsLinked) {
  const auto missing = MissingPictures();
  EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST(PictureResources, NamesAreUniqueAndEveryHighlightHasItsNormalPicture) {
  std::set<std::string_view> names;
  for (const auto& picture : kPictures) {
    EXPECT_TRUE(names.insert(picture.name).second) << picture.name;
  }
  for (const auto& picture : kPictures) {
    if (!picture.name.ends_with("_hot")) continue;
    const auto* normal = FindPicture(picture.name.substr(0, picture.name.size() - 4));
    ASSERT_NE(normal, nullptr) << picture.name;
    EXPECT_EQ(normal->width, picture.width) << picture.name;
    EXPECT_EQ(normal->height, picture.height) << picture.name;
  }
}

TEST(PictureResources, IconsAreSquareWithATransparentBackground) {
  for (const auto& icon : kIcons) {
    SCOPED_TRACE(icon.size);
    const QImage image = Load(icon.resource);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), icon.size);
    EXPECT_EQ(image.height(), icon.size);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(icon.size / 2, icon.size / 2)), 255);
  }
}

// A button picture lies over its place in a window's background. Its outer ring of pixels must
// match what the background has there, or the button shows as a patch.
TEST(PictureResources, ButtonPicturesBlendIntoTheirBackgrounds) {
  struct Placement {
    std::string_view button, background;
    int left, top;
  };
  constexpr Placement kPlacements[] = {
      {"main_menu", "main_background", 431, 5},
      {"main_minimise", "main_background", 453, 5},
      {"main_maximise", "main_background", 475, 5},
      {"close_large", "main_background", 497, 5},
      {"prev", "main_background", 8, 457},
      {"play", "main_background", 31, 450},
      {"next", "main_background", 65, 457},
      {"stop", "main_background", 88, 457},
      {"fullscreen", "main_background", 136, 457},
      {"mute", "main_background", 160, 457},
      {"media", "main_background", 487, 455},
      {"close_large", "webpage_background", 448, 5},
      {"ok", "address_background", 73, 80},
      {"cancel", "address_background", 144, 80},
      {"ok", "exit_background", 72, 80},
      {"cancel", "exit_background", 144, 80},
      {"close_small", "address_background", 260, 7},
      {"close_small", "exit_background", 260, 7},
      {"close_small", "update_background", 260, 7},
      {"close_small", "panel_background", 260, 7},
  };
  constexpr int kTolerance = 10;  // per channel, mean over the ring; leaves room for JPEG noise
  for (const auto& place : kPlacements) {
    SCOPED_TRACE(std::string(place.button) + " on " + std::string(place.background));
    const QImage button = Load(FindPicture(place.button)->resource);
    const QImage background = Load(FindPicture(place.background)->resource);
    ASSERT_FALSE(button.isNull());
    ASSERT_FALSE(background.isNull());
    long difference = 0;
    int count = 0;
    for (int y = 0; y < button.height(); ++y) {
      for (int x = 0; x < button.width(); ++x) {
        if (x != 0 && y != 0 && x != button.width() - 1 && y != button.height() - 1) continue;
        const QRgb a = button.pixel(x, y);
        const QRgb b = background.pixel(place.left + x, place.top + y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                      std::abs(qBlue(a) - qBlue(b));
        count += 3;
      }
    }
    EXPECT_LE(difference / count, kTolerance);
  }
}

}  // namespace
}  // namespace tv::pictures
