#include <string>

#include "Control.h"

namespace tv::qt {

std::string AsText(const PropertyValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  return std::get<bool>(value) ? "1" : "0";
}

int AsInt(const PropertyValue& value) {
  if (auto* number = std::get_if<int>(&value)) return *number;
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  try {
    return std::stoi(std::get<std::string>(value));
  } catch (...) {
    return 0;
  }
}

bool AsBool(const PropertyValue& value) { return AsInt(value) != 0; }

}  // namespace tv::qt
