#include "Runtime.h"

namespace tv {

std::string_view RoleName(Role role) {
  switch (role) {
    case Role::Caption: return "caption";
    case Role::Content: return "content";
    case Role::Disabled: return "disabled";
    case Role::Visible: return "visible";
    case Role::Pressed: return "pressed";
    case Role::CurrentItem: return "current item";
    case Role::Position: return "position";
    case Role::Interval: return "interval";
    case Role::Height: return "height";
    case Role::WindowState: return "window state";
    case Role::Url: return "URL";
    case Role::FullScreen: return "fullScreen";
  }
  return "?";
}

std::string Runtime::ReadText(std::string_view window, std::string_view control, Role role) {
  auto value = ReadProperty(window, control, role);
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

int Runtime::ReadInt(std::string_view window, std::string_view control, Role role) {
  auto value = ReadProperty(window, control, role);
  if (auto* number = std::get_if<int>(&value)) return *number;
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  return 0;
}

bool Runtime::ReadBool(std::string_view window, std::string_view control, Role role) {
  return ReadInt(window, control, role) != 0;
}

}  // namespace tv
