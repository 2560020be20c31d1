#pragma once

#include <string>
#include <utility>
#include <vector>

#include "player_settings.h"

namespace tv::media {

using MpvOption = std::pair<std::string, std::string>;

// mpv options for playing addresses taken from a downloaded catalogue: no config files,
// scripts, helpers or key bindings of mpv's own, and an explicit video output.
std::vector<MpvOption> PlayerMpvOptions(const PlayerSettings& settings);

}  // namespace tv::media
