#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playback_status.h"
#include "playback_tracker.h"
#include "player_settings.h"

namespace tv::media {

class FullScreenHost;
class MpvSession;
class VideoSurface;

// The video area of the main window: plays stream addresses through an embedded mpv, shows the
// video alone and reports nothing to the user. Nothing here ever waits on the network.
class MediaPlayerWidget : public QWidget {
 public:
  MediaPlayerWidget(QWidget* parent, const PlayerSettings& settings);
  ~MediaPlayerWidget() override;

  // Opens and plays at once, giving up whatever was playing or opening. An empty address is
  // a Close; an address of a kind the player refuses stops playback and counts as refused.
  void SetUrl(const std::string& url);
  // Stops; nothing stays loaded. Also ends an open that hangs.
  void Close();
  // On: the video fills the screen in a window of its own. Esc or a double-click there returns
  // it to this widget, as does SetFullScreen(false).
  void SetFullScreen(bool on);
  bool IsFullScreen() const { return full_screen_; }

  // False when mpv could not be started; the widget then stays black and ignores requests.
  bool IsReady() const { return session_ != nullptr; }
  const PlaybackStatus& Status() const { return tracker_.status(); }
  // Called on the UI thread after every change of Status().
  void OnStatusChanged(std::function<void(const PlaybackStatus&)> listener);
  // Called whenever the video surface has been put back on top of its siblings, so that
  // widgets meant to lie over the video can raise themselves again.
  void OnVideoRestacked(std::function<void()> handler);
  // The native window the video is drawn in.
  QWidget* VideoWindow() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void HandleEvent(const MpvEvent& event);
  void NotifyStatus();
  void OnOpenTimeout();
  void EnterFullScreen();
  void LeaveFullScreen();

  PlayerSettings settings_;
  VideoSurface* surface_;
  FullScreenHost* full_screen_host_ = nullptr;
  bool full_screen_ = false;
  QTimer open_watchdog_;
  PlaybackTracker tracker_;
  std::function<void(const PlaybackStatus&)> status_listener_;
  std::vector<std::function<void()>> restack_handlers_;
  std::unique_ptr<MpvSession> session_;  // last: goes first, while its window still exists
};

// Keeps `overlay` (a sibling of `player`, such as the buffering picture) really visible above
// the native video window whenever it is shown; hidden, it lets the video show.
void KeepAbove(QWidget* overlay, MediaPlayerWidget* player);

}  // namespace tv::media
