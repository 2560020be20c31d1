#pragma once
#include <string_view>

#include "ProgramData.h"

namespace tv::testing {

// A window definition as the program ships it, loaded and validated once per test process.
inline const WindowDef& ShippedWindow(std::string_view name) {
  static const auto windows = app::LoadProgramWindows(app::ProgramHandlers());
  return windows.find(name)->second;
}

}  // namespace tv::testing
