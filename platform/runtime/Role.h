#pragma once
#include <string_view>

namespace tv {

// What a property read or write means for the control it names.
enum class Role {
  Caption,      // label, transparent label, button
  Content,      // edit box
  Disabled,     // any visible control
  Visible,      // any visible control
  Pressed,      // picture button
  CurrentItem,  // tree box: index in the one index space, -1 when nothing is selected
  Position,     // slider, progress bar
  Interval,     // timer, in milliseconds; 0 stops it
  Height,       // the window itself
  WindowState,  // the window itself: see WindowState
  Url,          // media player
  FullScreen,   // media player
};

enum class WindowState { Normal = 0, Minimised = 1 };

std::string_view RoleName(Role role);

}  // namespace tv
