#pragma once

#include <chrono>

namespace tv::media {

// What the player starts with; the rest of its behaviour is fixed.
struct PlayerSettings {
  int volume = 50;  // 0..100
  bool mute = false;
  bool stretch_to_fit = true;  // fill the area, ignoring the picture's aspect ratio
  // An open that has not produced a loaded file after this long is given up. mms opens can
  // otherwise hang for minutes; http gives up by itself after its 10 s network timeout.
  std::chrono::milliseconds open_timeout{15000};
};

}  // namespace tv::media
