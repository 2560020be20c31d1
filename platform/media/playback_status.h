#pragma once

#include <string>

namespace tv::media {

// How the last entry ended.
enum class EndReason {
  kNone,         // nothing has ended yet
  kEndOfStream,  // played to its end
  kStopped,      // stopped by Close or replaced by a new address
  kFailed,       // could not be opened or played (last_error says why)
  kRedirected,   // a playlist that handed over to its entries: playback goes on
  kTimedOut,     // the open watchdog gave up on it
};

// What the player shows right now, as far as the outside may observe it.
struct PlaybackStatus {
  std::string path;          // what is loaded; empty when nothing is
  bool idle = true;          // nothing is loaded or opening
  bool opening = false;      // an entry began to open and has not opened or ended yet
  bool file_loaded = false;  // the current entry opened
  bool started = false;      // the current entry started playing (first picture or sound out)
  bool video = false;        // the video output shows a picture stream
  double time_pos = -1;      // seconds into the current entry; negative when unknown
  double volume = -1;        // the player's own volume, 0..100; negative until mpv reports it
  bool mute = false;         // the player's own mute
  EndReason last_end = EndReason::kNone;
  int last_error = 0;     // mpv's error code of the last failed entry (-13: could not open)
  int ends = 0;           // entries ended so far, redirects included
  int open_timeouts = 0;  // opens given up by the watchdog
  int refused = 0;        // addresses refused without being opened

  bool FrameShown() const { return started && video; }
};

}  // namespace tv::media
