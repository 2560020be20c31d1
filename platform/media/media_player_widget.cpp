#include "media_player_widget.h"

#include <QResizeEvent>

#include "full_screen_host.h"
#include "mpv_options.h"
#include "mpv_session.h"
#include "stream_address.h"
#include "video_surface.h"

namespace tv::media {

MediaPlayerWidget::MediaPlayerWidget(QWidget* parent, const PlayerSettings& settings)
    : QWidget(parent), settings_(settings), surface_(new VideoSurface(this)) {
  FillBlack(this);
  surface_->OnDoubleClick([this] {
    if (!full_screen_) return false;
    SetFullScreen(false);
    return true;
  });
  open_watchdog_.setSingleShot(true);
  connect(&open_watchdog_, &QTimer::timeout, this, [this] { OnOpenTimeout(); });
  // mpv must be gone before its window is: its X connection dies on a window that vanished.
  const auto window_id = static_cast<std::int64_t>(surface_->CreateNativeWindow([this] {
    open_watchdog_.stop();
    session_.reset();
  }));
  session_ = MpvSession::Create(window_id, PlayerMpvOptions(settings_),
                                [this](const MpvEvent& event) { HandleEvent(event); });
}

MediaPlayerWidget::~MediaPlayerWidget() = default;

void MediaPlayerWidget::SetUrl(const std::string& url) {
  if (url.empty()) {
    Close();
    return;
  }
  if (!session_) return;
  if (!IsPlayableAddress(url)) {
    Close();
    tracker_.OnRefused();
    NotifyStatus();
    return;
  }
  // The watchdog of an open being replaced must not fire on the new one.
  open_watchdog_.stop();
  session_->Command({"loadfile", url, "replace"});
}

void MediaPlayerWidget::Close() {
  open_watchdog_.stop();
  if (session_) session_->Command({"stop"});
}

void MediaPlayerWidget::SetFullScreen(bool on) {
  if (on == full_screen_) return;
  if (on) {
    EnterFullScreen();
  } else {
    LeaveFullScreen();
  }
}

void MediaPlayerWidget::OnStatusChanged(std::function<void(const PlaybackStatus&)> listener) {
  status_listener_ = std::move(listener);
}

void MediaPlayerWidget::OnVideoRestacked(std::function<void()> handler) {
  restack_handlers_.push_back(std::move(handler));
}

QWidget* MediaPlayerWidget::VideoWindow() const { return surface_; }

void MediaPlayerWidget::resizeEvent(QResizeEvent* event) {
  if (!full_screen_) surface_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

void MediaPlayerWidget::HandleEvent(const MpvEvent& event) {
  switch (tracker_.OnEvent(event)) {
    case PlaybackTracker::Watchdog::kArm:
      open_watchdog_.start(settings_.open_timeout);
      break;
    case PlaybackTracker::Watchdog::kDisarm:
      open_watchdog_.stop();
      break;
    case PlaybackTracker::Watchdog::kKeep:
      break;
  }
  NotifyStatus();
}

void MediaPlayerWidget::NotifyStatus() {
  if (status_listener_) status_listener_(tracker_.status());
}

void MediaPlayerWidget::OnOpenTimeout() {
  if (!session_) return;
  tracker_.OnOpenTimedOut();
  // Goes on with the next playlist entry, or stops after the last one; either aborts the open.
  session_->Command({"playlist-next", "force"});
}

void MediaPlayerWidget::EnterFullScreen() {
  if (full_screen_host_ == nullptr) {
    full_screen_host_ = new FullScreenHost(this);
    full_screen_host_->OnLeave([this] { SetFullScreen(false); });
  }
  full_screen_ = true;
  // The surface keeps its X window when it moves, so mpv goes on drawing into it.
  full_screen_host_->Take(surface_);
}

void MediaPlayerWidget::LeaveFullScreen() {
  full_screen_ = false;
  surface_->setParent(this);
  surface_->setGeometry(rect());
  surface_->show();
  full_screen_host_->hide();
  window()->activateWindow();
  for (const auto& handler : restack_handlers_) handler();
}

}  // namespace tv::media
