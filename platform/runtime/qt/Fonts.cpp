#include "Fonts.h"

#include <QStringList>

namespace tv::qt {

void InstallFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("宋体"), QStringList{QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("SimSun"), QStringList{QStringLiteral("Noto Serif CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("黑体"), QStringList{QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("SimHei"), QStringList{QStringLiteral("Noto Sans CJK SC")});
}

QFont MakeFont(const FontDef& def) {
  QFont font(QString::fromStdString(def.face));
  // Without the explicit family list, CJK fallback follows the locale and picks Japanese glyphs under LANG=C.
  font.setFamilies(QStringList{QString::fromStdString(def.face), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(def.pixel_height);
  font.setWeight(static_cast<QFont::Weight>(def.weight));
  return font;
}

}  // namespace tv::qt
