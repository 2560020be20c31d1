#pragma once

#include "mpv_event.h"
#include "playback_status.h"

namespace tv::media {

// Folds mpv's events into the status and decides when the open watchdog runs: from the moment
// an entry starts to open until it has opened or ended. Each playlist entry gets its own.
class PlaybackTracker {
 public:
  enum class Watchdog { kKeep, kArm, kDisarm };

  Watchdog OnEvent(const MpvEvent& event);
  // The watchdog gave up on the entry that is opening; its end counts as a time-out.
  void OnOpenTimedOut();
  void OnRefused() { ++status_.refused; }

  const PlaybackStatus& status() const { return status_; }

 private:
  PlaybackStatus status_;
  bool timed_out_ = false;
};

}  // namespace tv::media
