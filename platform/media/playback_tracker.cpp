/*
 * Folds player events into one status record and answers each with what the caller should do to
 * its open timer. A start arms the timer, a load or an end disarms it, and other events leave it
 * alone. A time-out is only noted here; it shows as the end reason once the entry's end event
 * arrives.
 */
#include "playback_tracker.h"

namespace tv::media {
namespace {

EndReason FromMpv(int reason) {
  switch (reason) {
    case MpvEvent::kEof:
      return EndReason::kEndOfStream;
    case MpvEvent::kError:
      return EndReason::kFailed;
    case MpvEvent::kRedirect:
      return EndReason::kRedirected;
    default:  // stop, quit, and anything a later mpv adds
      return EndReason::kStopped;
  }
}

}  // namespace

PlaybackTracker::Watchdog PlaybackTracker::OnEvent(const MpvEvent& event) {
  using Kind = MpvEvent::Kind;
  switch (event.kind) {
    case Kind::kStartFile:
      status_.opening = true;
      status_.file_loaded = false;
      status_.started = false;
      timed_out_ = false;
      return Watchdog::kArm;
    case Kind::kFileLoaded:
      status_.opening = false;
      status_.file_loaded = true;
      return Watchdog::kDisarm;
    case Kind::kPlaybackRestart:
      status_.started = true;
      return Watchdog::kKeep;
    case Kind::kEndFile:
      status_.opening = false;
      status_.file_loaded = false;
      status_.started = false;
      // A noted time-out outranks the reported reason: an entry that then ends with kStop (2) is
      // recorded as kTimedOut, not kStopped. The flag is cleared below so that it cannot colour
      // the next entry's end.
      status_.last_end = timed_out_ ? EndReason::kTimedOut : FromMpv(event.end_reason);
      status_.last_error = event.end_reason == MpvEvent::kError ? event.error : 0;
      ++status_.ends;
      timed_out_ = false;
      return Watchdog::kDisarm;
    case Kind::kTimePos:
      status_.time_pos = event.has_value ? event.number : -1;
      return Watchdog::kKeep;
    case Kind::kIdleActive:
      status_.idle = event.has_value && event.flag;
      return Watchdog::kKeep;
    case Kind::kPath:
      status_.path = event.has_value ? event.text : std::string();
      return Watchdog::kKeep;
    case Kind::kVideoConfigured:
      status_.video = event.has_value && event.flag;
      return Watchdog::kKeep;
    case Kind::kVolume:
      status_.volume = event.has_value ? event.number : -1;
      return Watchdog::kKeep;
    case Kind::kMute:
      status_.mute = event.has_value && event.flag;
      return Watchdog::kKeep;
  }
  return Watchdog::kKeep;
}

void PlaybackTracker::OnOpenTimedOut() {
  // A timer that fires after the entry has loaded or ended must change nothing, or its later end
  // would count as a time-out.
  if (!status_.opening) return;
  timed_out_ = true;
  ++status_.open_timeouts;
}

}  // namespace tv::media
