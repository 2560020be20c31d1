#pragma once
#include <QFont>

#include "WindowDefinition.h"

namespace tv::qt {

// Maps the Windows face names the definitions use onto the installed Noto CJK fonts, whatever LANG is.
void InstallFontSubstitutions();
QFont MakeFont(const FontDef& def);

}  // namespace tv::qt
