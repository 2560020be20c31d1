#pragma once

#include <string_view>
#include <vector>

namespace tv::pictures {

// Resource paths of the pictures and icon images that are not embedded in this build. Empty
// when tavilo_pictures is linked in whole; a caller can refuse to start otherwise.
std::vector<std::string_view> MissingPictures();

}  // namespace tv::pictures
