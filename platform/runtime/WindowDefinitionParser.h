#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "WindowDefinition.h"

namespace tv {

struct PictureSize {
  int width = 0, height = 0;
};

// What a definition may name; anything else makes it fail to load.
struct DefinitionContext {
  std::function<std::optional<PictureSize>(std::string_view)> picture;  // size of a known picture
  std::function<bool(std::string_view)> handler_exists;
  std::map<std::string, std::string, std::less<>> settings;  // values for "{Name}" in texts
};

class DefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses and validates one window definition (JSON). Throws DefinitionError naming what is wrong.
WindowDef ParseWindowDefinition(std::string_view json_text, const DefinitionContext& context);

}  // namespace tv
