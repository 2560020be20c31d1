#pragma once
#include <array>
#include <string_view>

#include "ProgramData.h"

namespace tv::testing {

// A window definition as the program ships it, loaded and validated once per test process.
inline const WindowDef& ShippedWindow(std::string_view name) {
  static const auto windows = app::LoadProgramWindows(app::ProgramHandlers());
  return windows.find(name)->second;
}

// Left, top, width and height of a control; all -1 for one with no place on the screen.
inline std::array<int, 4> Placement(const ControlDef& control) {
  if (!control.rect) return {-1, -1, -1, -1};
  return {control.rect->x, control.rect->y, control.rect->width, control.rect->height};
}

}  // namespace tv::testing
