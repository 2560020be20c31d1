/*
 * Drives the player widget with real streams and checks what its status reports. A test typically
 * opens a window, calls SetUrl, waits on a condition and then compares the status. The waits run
 * the Qt event loop, and the player works meanwhile. The file server supplies good streams, a
 * closed port gives opens that fail at once, and a silent server gives opens that hang. The counts
 * of ends, refusals and timeouts add up over a player's life, so most checks rely on a fresh
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "loopback_servers.h"
#include "player_window.h"
#include "test_media.h"

namespace tv::media::testing {
namespace {

class PlaybackTest : public ::testing::Test {
 protected:
  // A fixture member outlives the windows made inside a test body, so the server is still up while
  // a player is being destroyed.
  FileServer server{MediaFolder()};
};

TEST_F(PlaybackTest, PlaysALoopbackStreamAndCloseLeavesNothingLoaded) {
  PlayerWindow w;
  ASSERT_TRUE(w.player->IsReady());
  const std::string url = server.Url("stream.ts");
  w.player->SetUrl(url);
  ASSERT_TRUE(WaitForPlaying(w.player, 0.5));
  const double first = w.player->Status().time_pos;
  // Reaching a time once could be a single frame; a further second of progress shows that playback
  // keeps running.
  EXPECT_TRUE(WaitFor([&] { return w.player->Status().time_pos >= first + 1.0; }))
      << "playback time stays at " << w.player->Status().time_pos;
  EXPECT_EQ(w.player->Status().path, url);
  EXPECT_FALSE(w.player->Status().idle);

  w.player->Close();
  ASSERT_TRUE(WaitFor([&] { return w.player->Status().idle; }));
  const PlaybackStatus& status = w.player->Status();
  EXPECT_EQ(status.last_end, EndReason::kStopped);
  EXPECT_TRUE(status.path.empty());
  // A negative time stands for no position, as 0 would be a valid one.
  EXPECT_LT(status.time_pos, 0);
  EXPECT_FALSE(status.FrameShown());
}

// Stop then play again, and a new channel while one plays: the video comes back each time.
TEST_F(PlaybackTest, PlaysAgainAfterCloseAndWhenReplaced) {
  PlayerWindow w;
  const std::string url = server.Url("stream.ts");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    w.player->SetUrl(url);
    ASSERT_TRUE(WaitForPlaying(w.player, 0.3));
    const int ends = w.player->Status().ends;
    w.player->SetUrl(url);
    // The end of the old stream is awaited first, because until then its picture could satisfy the
    // wait for playing below.
    ASSERT_TRUE(WaitFor([&] { return w.player->Status().ends == ends + 1; }));
    EXPECT_EQ(w.player->Status().last_end, EndReason::kStopped);
    ASSERT_TRUE(WaitForPlaying(w.player, 0.3));
    w.player->Close();
    ASSERT_TRUE(WaitFor([&] { return w.player->Status().idle; }));
  }
}

TEST_F(PlaybackTest, TheStoredVolumeAndMuteReachMpv) {
  struct Case {
    int volume;
    bool mute;
  };
  for (const Case c : {Case{50, false}, Case{20, true}, Case{250, false}}) {
    SCOPED_TRACE(c.volume);
    PlayerSettings settings;
    settings.volume = c.volume;
    settings.mute = c.mute;
    PlayerWindow w(settings);
    w.player->SetUrl(server.Url("stream.ts"));
    ASSERT_TRUE(WaitForPlaying(w.player, 0.2));
    // The expected volume is capped at 100: 50 stays 50, while 250 becomes 100.
    EXPECT_EQ(w.player->Status().volume, std::min(c.volume, 100));
    EXPECT_EQ(w.player->Status().mute, c.mute);
  }
}

TEST_F(PlaybackTest, AnEmptyAddressStopsWhatPlays) {
  PlayerWindow w;
  w.player->SetUrl(server.Url("stream.ts"));
  ASSERT_TRUE(WaitForPlaying(w.player, 0.2));
  w.player->SetUrl("");
  EXPECT_TRUE(WaitFor([&] { return w.player->Status().idle && w.player->Status().path.empty(); }));
  // An empty address is a request to stop, so it must not count as a refusal.
  EXPECT_EQ(w.player->Status().refused, 0);
}

TEST_F(PlaybackTest, ALocalPlaylistSkipsADeadEntryAndPlaysTheNext) {
  const std::string dead = "mms://127.0.0.1:" + std::to_string(ClosedPort()) + "/live";
  const std::string live = server.Url("stream.ts");
  const std::string playlist = WriteMediaFile(
      "channels.m3u", "#EXTM3U\n#EXTINF:-1,dead\n" + dead + "\n#EXTINF:-1,live\n" + live + "\n");
  PlayerWindow w;
  w.player->SetUrl(playlist);
  ASSERT_TRUE(WaitForPlaying(w.player, 1.0));
  const PlaybackStatus& status = w.player->Status();
  EXPECT_EQ(status.path, live);
  // The playlist itself ends by handing over, then the dead entry fails.
  EXPECT_EQ(status.ends, 2);
  // The live entry is still playing, so the last end recorded is the dead entry's.
  EXPECT_EQ(status.last_end, EndReason::kFailed);
  EXPECT_EQ(status.last_error, -13);
}

TEST_F(PlaybackTest, MmsToAClosedPortFailsQuietly) {
  const int port = ClosedPort();
  for (const char* scheme : {"mms", "mmst", "mmsh"}) {
    SCOPED_TRACE(scheme);
    PlayerWindow w;
    // Counted after the player's own window exists, so a message box would raise the number.
    const auto windows_before = QApplication::topLevelWidgets().size();
    w.player->SetUrl(std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/tv");
    ASSERT_TRUE(WaitFor([&] { return w.player->Status().ends == 1 && w.player->Status().idle; }));
    EXPECT_EQ(w.player->Status().last_end, EndReason::kFailed);
    EXPECT_EQ(w.player->Status().last_error, -13);  // could not be opened
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows_before) << "a message was shown";
    // Still usable afterwards.
    w.player->SetUrl(server.Url("stream.ts"));
    EXPECT_TRUE(WaitForPlaying(w.player, 0.2));
  }
}

// Longest gap between ticks of a 20 ms timer while the event loop runs for `ms`.
qint64 LongestTimerGap(int ms) {
  QElapsedTimer clock;
  clock.start();
  // Starting from 0 makes the wait for the first tick count as a gap too. Ticks at 20, 40 and 640
  // ms give a longest gap of 600.
  qint64 last = 0;
  qint64 longest = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  ticker.start(20);
  QTest::qWait(ms);
  // The stretch after the last tick is included, so a stall that lasts to the end of the wait, or
  // a timer that never fired, is not missed.
  return std::max(longest, clock.elapsed() - last);
}

TEST_F(PlaybackTest, AServerThatNeverAnswersBlocksNothingAndANewRequestAbortsTheOpen) {
  enum class Then { kClose, kNewAddress };
  for (const Then then : {Then::kClose, Then::kNewAddress}) {
    SCOPED_TRACE(then == Then::kClose ? "close" : "new address");
    SilentServer silent;
    PlayerWindow w;
    w.player->SetUrl("mmst://127.0.0.1:" + std::to_string(silent.port()) + "/tv");
    // Both conditions are needed: the server has the connection, and the player is still waiting
    // for an answer.
    ASSERT_TRUE(WaitFor([&] { return silent.accepted() > 0 && w.player->Status().opening; }));
    EXPECT_LT(LongestTimerGap(2000), 500) << "the event loop stalled";
    // If the open had already ended, the steps below would no longer test aborting it.
    ASSERT_TRUE(w.player->Status().opening) << "the open ended by itself";

    if (then == Then::kClose) {
      w.player->Close();
      ASSERT_TRUE(WaitFor([&] { return w.player->Status().idle; }, 5000));
      EXPECT_EQ(w.player->Status().last_end, EndReason::kStopped);
    } else {
      w.player->SetUrl(server.Url("stream.ts"));
      ASSERT_TRUE(WaitForPlaying(w.player, 0.2));
      // The one end is the aborted open; the new stream is still playing.
      EXPECT_EQ(w.player->Status().ends, 1);
    }
    EXPECT_EQ(w.player->Status().open_timeouts, 0);
  }
}

TEST_F(PlaybackTest, TheOpenWatchdogGivesUpAHungEntry) {
  SilentServer silent;
  const std::string hung = "mmst://127.0.0.1:" + std::to_string(silent.port()) + "/tv";
  PlayerSettings settings;
  // Short enough for the watchdog to act well within the 15 seconds that WaitFor allows.
  settings.open_timeout = std::chrono::milliseconds(1500);
  {
    SCOPED_TRACE("single address");
    PlayerWindow w(settings);
    w.player->SetUrl(hung);
    ASSERT_TRUE(WaitFor([&] { return w.player->Status().ends == 1 && w.player->Status().idle; }));
    EXPECT_EQ(w.player->Status().last_end, EndReason::kTimedOut);
    EXPECT_EQ(w.player->Status().open_timeouts, 1);
  }
  {
    SCOPED_TRACE("playlist entry");
    // The hung entry comes first, so reaching the stream shows that the watchdog gives up one
    // entry and not the whole playlist.
    const std::string playlist =
        WriteMediaFile("hung.m3u", hung + "\n" + server.Url("stream.ts") + "\n");
    PlayerWindow w(settings);
    w.player->SetUrl(playlist);
    ASSERT_TRUE(WaitForPlaying(w.player, 0.2));
    EXPECT_EQ(w.player->Status().open_timeouts, 1);
    EXPECT_EQ(w.player->Status().last_end, EndReason::kTimedOut);
    // A stream that opened is never given up, however long it plays.
    const double at = w.player->Status().time_pos;
    // Two more seconds exceed the 1.5 second limit, so a watchdog left running after the open
    // would show up as a second timeout.
    ASSERT_TRUE(WaitFor([&] { return w.player->Status().time_pos > at + 2.0; }));
    EXPECT_EQ(w.player->Status().open_timeouts, 1);
  }
}

TEST_F(PlaybackTest, AddressesOfMpvsOwnKindsAreRefused) {
  PlayerWindow w;
  // Something plays first, so that the first refused address is also shown to stop it.
  w.player->SetUrl(server.Url("stream.ts"));
  ASSERT_TRUE(WaitForPlaying(w.player, 0.2));
  int refused = 0;
  for (const char* address :
       {"av://lavfi:testsrc", "fd://0", "-", "edl://stream.ts", "memory://x"}) {
    SCOPED_TRACE(address);
    w.player->SetUrl(address);
    // Read straight after SetUrl without running the event loop, so the refusal must be counted
    // before the call returns.
    EXPECT_EQ(w.player->Status().refused, ++refused);
    ASSERT_TRUE(WaitFor([&] { return w.player->Status().idle; }));
    EXPECT_TRUE(w.player->Status().path.empty());
  }
}

TEST_F(PlaybackTest, AStatusListenerMayCloseTheWindow) {
  auto w = std::make_unique<PlayerWindow>();
  bool closed = false;
  w->player->OnStatusChanged([&](const PlaybackStatus& status) {
    if (status.FrameShown() && !closed) {
      // Set before the reset, so that a status change raised during destruction does not enter
      // this branch again. From here w->player dangles, and the test reads only the flag.
      closed = true;
      w->window.reset();  // the player and its mpv go with it, in the middle of its events
    }
  });
  w->player->SetUrl(server.Url("stream.ts"));
  ASSERT_TRUE(WaitFor([&] { return closed; }));
  // Gives late events from the destroyed player time to arrive before a new one is tried.
  QTest::qWait(200);
  PlayerWindow next;
  next.player->SetUrl(server.Url("stream.ts"));
  EXPECT_TRUE(WaitForPlaying(next.player, 0.2));
}

TEST_F(PlaybackTest, DestroyingThePlayerDuringAHungOpenIsClean) {
  SilentServer silent;
  PlayerWindow w;
  w.player->SetUrl("mmst://127.0.0.1:" + std::to_string(silent.port()) + "/tv");
  ASSERT_TRUE(WaitFor([&] { return silent.accepted() == 1 && w.player->Status().opening; }));
  // Deleting a child widget takes it out of its parent, so the window does not delete it a second
  // time.
  delete w.player;
  w.player = nullptr;
  // mpv is gone with the widget: its connection is closed, and a late wakeup finds nothing.
  EXPECT_TRUE(WaitFor([&] { return silent.closed_by_peer() == 1; }, 5000));
}

}  // namespace
}  // namespace tv::media::testing
