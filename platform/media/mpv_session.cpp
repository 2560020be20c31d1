#include "mpv_session.h"

#include <mpv/client.h>

#include <clocale>

namespace tv::media {
namespace {

enum ObservedProperty : std::uint64_t {
  kTimePosId = 1,
  kIdleActiveId,
  kPathId,
  kVoConfiguredId,
  kCurrentVoId,
  kVolumeId,
  kMuteId,
};

// The video output that worked first in this process. mpv probes the whole vo list each time
// it creates a video output, and on a software renderer a second probe of gpu after one that
// failed leaves x11 hanging in its first X request; so once one worked, it is the only one.
std::string& WorkingVideoOutput() {
  static std::string name;
  return name;
}

bool Configure(mpv_handle* handle, std::int64_t window_id, const std::vector<MpvOption>& options) {
  for (const auto& [name, value] : options) {
    const bool pin = name == "vo" && !WorkingVideoOutput().empty();
    const std::string& chosen = pin ? WorkingVideoOutput() : value;
    if (mpv_set_option_string(handle, name.c_str(), chosen.c_str()) < 0) return false;
  }
  if (mpv_set_option(handle, "wid", MPV_FORMAT_INT64, &window_id) < 0) return false;
  if (mpv_initialize(handle) < 0) return false;
  return mpv_observe_property(handle, kTimePosId, "time-pos", MPV_FORMAT_DOUBLE) >= 0 &&
         mpv_observe_property(handle, kIdleActiveId, "idle-active", MPV_FORMAT_FLAG) >= 0 &&
         mpv_observe_property(handle, kPathId, "path", MPV_FORMAT_STRING) >= 0 &&
         mpv_observe_property(handle, kVoConfiguredId, "vo-configured", MPV_FORMAT_FLAG) >= 0 &&
         mpv_observe_property(handle, kCurrentVoId, "current-vo", MPV_FORMAT_STRING) >= 0 &&
         mpv_observe_property(handle, kVolumeId, "volume", MPV_FORMAT_DOUBLE) >= 0 &&
         mpv_observe_property(handle, kMuteId, "mute", MPV_FORMAT_FLAG) >= 0;
}

}  // namespace

std::unique_ptr<MpvSession> MpvSession::Create(std::int64_t window_id,
                                               const std::vector<MpvOption>& options,
                                               EventHandler on_event) {
  // mpv refuses to start when numbers would be formatted with a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  mpv_handle* handle = mpv_create();
  if (handle == nullptr) return nullptr;
  if (!Configure(handle, window_id, options)) {
    mpv_terminate_destroy(handle);
    return nullptr;
  }
  std::unique_ptr<MpvSession> session(new MpvSession(handle, std::move(on_event)));
  mpv_set_wakeup_callback(handle, &MpvSession::OnWakeup, session.get());
  // Events may already be waiting; the callback only fires for new ones.
  OnWakeup(session.get());
  return session;
}

MpvSession::MpvSession(mpv_handle* handle, EventHandler on_event)
    : handle_(handle), on_event_(std::move(on_event)) {}

MpvSession::~MpvSession() {
  // Once this returns no callback is running or will run; pending drains go with ui_context_.
  mpv_set_wakeup_callback(handle_, nullptr, nullptr);
  mpv_terminate_destroy(handle_);
}

void MpvSession::Command(std::initializer_list<std::string> args) {
  std::vector<const char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  mpv_command_async(handle_, 0, argv.data());
}

void MpvSession::SetProperty(const std::string& name, const std::string& value) {
  const char* text = value.c_str();
  mpv_set_property_async(handle_, 0, name.c_str(), MPV_FORMAT_STRING, &text);
}

void MpvSession::OnWakeup(void* self) {
  auto* session = static_cast<MpvSession*>(self);
  if (session->drain_queued_.exchange(true)) return;
  QMetaObject::invokeMethod(
      &session->ui_context_, [session] { session->DrainEvents(); }, Qt::QueuedConnection);
}

void MpvSession::DrainEvents() {
  // Cleared first, so that an event arriving while we drain queues another pass.
  drain_queued_.store(false);
  const std::weak_ptr<int> alive = alive_;
  while (!alive.expired()) {
    const mpv_event* event = mpv_wait_event(handle_, 0);
    if (event->event_id == MPV_EVENT_NONE || event->event_id == MPV_EVENT_SHUTDOWN) break;
    Translate(event);
  }
}

void MpvSession::Translate(const void* raw) {
  const auto* event = static_cast<const mpv_event*>(raw);
  MpvEvent out;
  switch (event->event_id) {
    case MPV_EVENT_START_FILE:
      out.kind = MpvEvent::Kind::kStartFile;
      break;
    case MPV_EVENT_FILE_LOADED:
      out.kind = MpvEvent::Kind::kFileLoaded;
      break;
    case MPV_EVENT_PLAYBACK_RESTART:
      out.kind = MpvEvent::Kind::kPlaybackRestart;
      break;
    case MPV_EVENT_END_FILE: {
      const auto* end = static_cast<const mpv_event_end_file*>(event->data);
      out.kind = MpvEvent::Kind::kEndFile;
      out.end_reason = static_cast<int>(end->reason);
      out.error = end->error;
      break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* prop = static_cast<const mpv_event_property*>(event->data);
      out.has_value = prop->format != MPV_FORMAT_NONE && prop->data != nullptr;
      const auto number = [&](MpvEvent::Kind kind) {
        out.kind = kind;
        if (out.has_value) out.number = *static_cast<const double*>(prop->data);
      };
      const auto flag = [&](MpvEvent::Kind kind) {
        out.kind = kind;
        if (out.has_value) out.flag = *static_cast<const int*>(prop->data) != 0;
      };
      switch (event->reply_userdata) {
        case kTimePosId:
          number(MpvEvent::Kind::kTimePos);
          break;
        case kVolumeId:
          number(MpvEvent::Kind::kVolume);
          break;
        case kIdleActiveId:
          flag(MpvEvent::Kind::kIdleActive);
          if (out.flag) OnIdle();
          break;
        case kVoConfiguredId:
          flag(MpvEvent::Kind::kVideoConfigured);
          break;
        case kMuteId:
          flag(MpvEvent::Kind::kMute);
          break;
        case kPathId:
          out.kind = MpvEvent::Kind::kPath;
          if (out.has_value) out.text = *static_cast<char* const*>(prop->data);
          break;
        case kCurrentVoId:
          if (out.has_value) OnVideoOutput(*static_cast<char* const*>(prop->data));
          return;
        default:
          return;
      }
      break;
    }
    default:
      return;
  }
  on_event_(out);
}

void MpvSession::OnVideoOutput(const std::string& name) {
  if (name.empty() || !WorkingVideoOutput().empty()) return;
  WorkingVideoOutput() = name;
  video_output_to_pin_ = name;
}

void MpvSession::OnIdle() {
  // Changed only while no video output exists, so the running one is not rebuilt.
  if (video_output_to_pin_.empty()) return;
  SetProperty("vo", video_output_to_pin_);
  video_output_to_pin_.clear();
}

}  // namespace tv::media
