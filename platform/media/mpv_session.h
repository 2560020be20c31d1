#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "mpv_event.h"
#include "mpv_options.h"

struct mpv_handle;

namespace tv::media {

// One mpv instance drawing into a native window. Every request is asynchronous, and events are
// delivered on the thread that created the session (the UI thread), so a stream that is slow to
// open never blocks it.
class MpvSession {
 public:
  using EventHandler = std::function<void(const MpvEvent&)>;

  // Null when mpv cannot be created or refuses one of the options.
  static std::unique_ptr<MpvSession> Create(std::int64_t window_id,
                                            const std::vector<MpvOption>& options,
                                            EventHandler on_event);
  ~MpvSession();
  MpvSession(const MpvSession&) = delete;
  MpvSession& operator=(const MpvSession&) = delete;

  void Command(std::initializer_list<std::string> args);
  void SetProperty(const std::string& name, const std::string& value);

 private:
  MpvSession(mpv_handle* handle, EventHandler on_event);
  static void OnWakeup(void* self);  // on one of mpv's threads
  void DrainEvents();
  void Translate(const void* event);
  void OnVideoOutput(const std::string& name);
  void OnIdle();

  mpv_handle* handle_;
  EventHandler on_event_;
  QObject ui_context_;  // queued drains die with it
  std::atomic<bool> drain_queued_{false};
  std::string video_output_to_pin_;
  // Expires with the session, which a handler may end (by closing the window, say).
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tv::media
