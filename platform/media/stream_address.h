#pragma once

#include <string_view>

namespace tv::media {

// Whether an address from the catalogue may be handed to mpv: a network stream of a kind a TV
// or radio station serves, or a local file such as a playlist. mpv's own schemes (av://, fd://,
// edl://, memory://, ...) could read devices, descriptors or arbitrary files, so they are refused.
bool IsPlayableAddress(std::string_view address);

}  // namespace tv::media
