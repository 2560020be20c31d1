#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "media_player_widget.h"

namespace tv::media {

// So that a failed wait shows where playback stood.
inline std::ostream& operator<<(std::ostream& out, const PlaybackStatus& s) {
  return out << "{path '" << s.path << "' idle " << s.idle << " opening " << s.opening << " loaded "
             << s.file_loaded << " started " << s.started << " video " << s.video << " time "
             << s.time_pos << " last_end " << static_cast<int>(s.last_end) << " error "
             << s.last_error << " ends " << s.ends << " timeouts " << s.open_timeouts << " refused "
             << s.refused << "}";
}

}  // namespace tv::media

namespace tv::media::testing {

// A top-level window with the player where the main window has it.
struct PlayerWindow {
  explicit PlayerWindow(const PlayerSettings& settings = {}) : window(new QWidget) {
    window->setGeometry(40, 40, 500, 500);
    player = new MediaPlayerWidget(window.get(), settings);
    player->setGeometry(16, 96, 328, 256);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) ADD_FAILURE() << "window never exposed";
  }
  std::unique_ptr<QWidget> window;
  MediaPlayerWidget* player;
};

// Runs the event loop until `done` holds or `ms` pass; generous waits, as mpv runs in real time.
inline bool WaitFor(const std::function<bool()>& done, int ms = 15000) {
  return QTest::qWaitFor(done, ms);
}

inline ::testing::AssertionResult WaitForPlaying(MediaPlayerWidget* player, double seconds,
                                                 int ms = 15000) {
  if (WaitFor([&] { return player->Status().FrameShown() && player->Status().time_pos >= seconds; },
              ms)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "not playing: " << player->Status();
}

}  // namespace tv::media::testing
