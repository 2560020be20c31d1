// The Windows face names of the definitions land on the Chinese Noto fonts, whatever the locale says.
#include <QFontInfo>

#include <gtest/gtest.h>

#include "Fonts.h"

namespace tv::qt {
namespace {

TEST(Fonts, SongTiResolvesToNotoSerifCjkSimplifiedChinese) {
  InstallFontSubstitutions();
  const FontDef faces[] = {{"宋体", 12, 700}, {"宋体", 14, 400}, {"SimSun", 12, 400}};
  for (const auto& face : faces) {
    QFont font = MakeFont(face);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "Noto Serif CJK SC") << face.face;
    EXPECT_EQ(QFontInfo(font).pixelSize(), face.pixel_height);
  }
}

}  // namespace
}  // namespace tv::qt
