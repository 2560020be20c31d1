#pragma once

#include <string>

namespace tv::media {

// What the player learns from mpv, with mpv's own types left behind.
struct MpvEvent {
  enum class Kind {
    kStartFile,        // an entry begins to open
    kFileLoaded,       // it opened
    kPlaybackRestart,  // the first picture after opening (or seeking) is on screen
    kEndFile,          // end_reason, error
    kTimePos,          // number; has_value false when nothing plays
    kIdleActive,       // flag
    kPath,             // text; has_value false when nothing is loaded
    kVideoConfigured,  // flag: the video output shows a picture stream
    kVolume,           // number, 0..100
    kMute,             // flag
  };
  // mpv's end-file reasons; there is no value 1.
  enum EndReason { kEof = 0, kStop = 2, kQuit = 3, kError = 4, kRedirect = 5 };

  Kind kind = Kind::kStartFile;
  bool has_value = true;
  int end_reason = 0;
  int error = 0;
  double number = 0;
  bool flag = false;
  std::string text;
};

}  // namespace tv::media
