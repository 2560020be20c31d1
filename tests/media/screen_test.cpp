#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QShortcut>

#include "loopback_servers.h"
#include "player_window.h"
#include "screenshots.h"
#include "test_media.h"

namespace tv::media::testing {
namespace {

const QColor kOverlayColour{230, 20, 200};

class ScreenTest : public ::testing::Test {
 protected:
  FileServer server{MediaFolder()};
};

// The buffering picture: 320 x 256 over the 328 x 256 player, as in the main window.
QLabel* MakeOverlay(QWidget* window) {
  auto* overlay = new QLabel(window);
  QPixmap picture(320, 256);
  picture.fill(kOverlayColour);
  overlay->setPixmap(picture);
  overlay->setGeometry(16, 96, 320, 256);
  return overlay;
}

bool ShowsOverlay(const MediaPlayerWidget* player) {
  const QImage shot = GrabOnScreen(player);
  // The overlay, and the video in the strip it leaves free on the right.
  return ShareNear(shot, kOverlayColour, QRect(0, 0, 320, 256)) > 0.98 &&
         ShareNear(shot, kStreamColour, QRect(321, 0, 7, 256)) > 0.9;
}

bool ShowsVideo(const QWidget* area) { return ShareNear(GrabOnScreen(area), kStreamColour) > 0.98; }

TEST_F(ScreenTest, AnOverlayKeptAboveCoversTheVideoOnlyWhileShown) {
  for (const bool shown_first : {false, true}) {
    SCOPED_TRACE(shown_first ? "kept above once shown" : "kept above, then shown");
    PlayerWindow w;
    QLabel* overlay = MakeOverlay(w.window.get());
    if (shown_first) overlay->show();
    KeepAbove(overlay, w.player);
    overlay->show();
    w.player->SetUrl(server.Url("stream.ts"));
    ASSERT_TRUE(WaitForPlaying(w.player, 0.5));

    EXPECT_TRUE(WaitFor([&] { return ShowsOverlay(w.player); }, 3000)) << "shown";
    overlay->hide();
    EXPECT_TRUE(WaitFor([&] { return ShowsVideo(w.player); }, 3000)) << "hidden";
    overlay->show();
    EXPECT_TRUE(WaitFor([&] { return ShowsOverlay(w.player); }, 3000)) << "shown again";

    // The video comes back from full screen on top of its siblings; the overlay must win again.
    w.player->SetFullScreen(true);
    ASSERT_TRUE(WaitFor([&] { return ShowsVideo(w.player->VideoWindow()); }, 5000));
    w.player->SetFullScreen(false);
    EXPECT_TRUE(WaitFor([&] { return ShowsOverlay(w.player); }, 3000)) << "after full screen";
  }
}

TEST_F(ScreenTest, StretchToFitFillsTheAreaAndOtherwiseTheAspectIsKept) {
  for (const bool stretch : {true, false}) {
    SCOPED_TRACE(stretch ? "stretch" : "keep aspect");
    PlayerSettings settings;
    settings.stretch_to_fit = stretch;
    PlayerWindow w(settings);
    w.player->SetUrl(server.Url("stream.ts"));
    ASSERT_TRUE(WaitForPlaying(w.player, 0.5));
    // 320x240 in 328x256 keeps its aspect with a bar of 5 rows above and below.
    const QRect top_rows(40, 0, 248, 4);
    const QRect middle(40, 100, 248, 56);
    ASSERT_TRUE(WaitFor(
        [&] { return ShareNear(GrabOnScreen(w.player), kStreamColour, middle) > 0.98; }, 3000));
    const double top_share = ShareNear(GrabOnScreen(w.player), kStreamColour, top_rows);
    if (stretch) {
      EXPECT_GT(top_share, 0.98);
    } else {
      EXPECT_LT(top_share, 0.02);
    }
  }
}

// Sends input through the X server, as a user would, past mpv's own window.
void XInput(const QStringList& args) {
  ASSERT_EQ(QProcess::execute("xdotool", args), 0) << args.join(' ').toStdString();
}

TEST_F(ScreenTest, FullScreenCoversTheScreenAndEscOrADoubleClickReturnsWithPlaybackGoingOn) {
  enum class Exit { kEscape, kDoubleClick };
  for (const Exit exit : {Exit::kEscape, Exit::kDoubleClick}) {
    SCOPED_TRACE(exit == Exit::kEscape ? "Esc" : "double-click");
    PlayerWindow w;
    // The main window closes on Esc through a shortcut like this one.
    int window_escapes = 0;
    QShortcut escape(QKeySequence(Qt::Key_Escape), w.window.get());
    QObject::connect(&escape, &QShortcut::activated, [&] { ++window_escapes; });
    w.player->SetUrl(server.Url("stream.ts"));
    ASSERT_TRUE(WaitForPlaying(w.player, 0.5));
    QWidget* video = w.player->VideoWindow();
    const WId video_window = video->winId();

    w.player->SetFullScreen(true);
    const QRect screen = w.window->screen()->geometry();
    ASSERT_TRUE(WaitFor(
        [&] {
          return video->window()->isActiveWindow() &&
                 QRect(video->mapToGlobal(QPoint(0, 0)), video->size()) == screen;
        },
        5000));
    EXPECT_TRUE(w.player->IsFullScreen());
    EXPECT_NE(video->window(), w.window.get());
    EXPECT_EQ(video->winId(), video_window) << "mpv's window was replaced";
    EXPECT_TRUE(WaitFor([&] { return ShareNear(GrabScreen(screen), kStreamColour) > 0.98; }, 5000));
    const double at = w.player->Status().time_pos;
    EXPECT_TRUE(WaitFor([&] { return w.player->Status().time_pos > at + 1.0; }));

    const QPoint centre = screen.center();
    XInput({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    if (exit == Exit::kEscape) {
      XInput({"key", "Escape"});
    } else {
      XInput({"click", "--repeat", "2", "--delay", "80", "1"});
    }
    ASSERT_TRUE(WaitFor([&] { return !w.player->IsFullScreen(); }, 5000));
    EXPECT_EQ(window_escapes, 0) << "Esc reached the main window";
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_EQ(video->window(), w.window.get());
    EXPECT_EQ(video->geometry(), w.player->rect());
    EXPECT_EQ(video->winId(), video_window);
    EXPECT_TRUE(WaitFor([&] { return ShowsVideo(w.player); }, 5000));
    const double back_at = w.player->Status().time_pos;
    EXPECT_TRUE(WaitFor([&] { return w.player->Status().time_pos > back_at + 1.0; }));
    EXPECT_EQ(w.player->Status().ends, 0);
  }
}

// Counts the presses and context-menu requests that reach a widget, its children's included.
class InputCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    if (event->type() == QEvent::ContextMenu) ++menus;
    return false;
  }
  int presses = 0;
  int menus = 0;
};

// The main window is dragged from the video and has its own right-click handling, so mpv's
// window must let both through, and the player has no menu of its own.
TEST_F(ScreenTest, PressesOnThePlayingVideoReachTheWindow) {
  PlayerWindow w;
  InputCounter window_input;
  w.window->installEventFilter(&window_input);
  w.player->SetUrl(server.Url("stream.ts"));
  ASSERT_TRUE(WaitForPlaying(w.player, 0.3));
  ASSERT_TRUE(WaitFor([&] { return ShowsVideo(w.player); }, 3000));
  const QPoint centre = w.player->mapToGlobal(w.player->rect().center());
  XInput({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
  XInput({"click", "1"});
  EXPECT_TRUE(WaitFor([&] { return window_input.presses == 1; }, 3000));
  XInput({"click", "3"});
  EXPECT_TRUE(WaitFor([&] { return window_input.presses == 2 && window_input.menus == 1; }, 3000));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(w.player->IsFullScreen());
}

// A closing top-level window destroys its native children before the widgets; mpv's X
// connection would end the process if its window vanished first. The native overlay of the
// main window is what makes that show.
TEST_F(ScreenTest, ClosingTheWindowWhilePlayingLeavesTheProcessWorking) {
  for (const bool via_full_screen : {false, true}) {
    SCOPED_TRACE(via_full_screen ? "after full screen" : "windowed");
    auto w = std::make_unique<PlayerWindow>();
    QLabel* overlay = MakeOverlay(w->window.get());
    KeepAbove(overlay, w->player);
    overlay->show();
    w->player->SetUrl(server.Url("stream.ts"));
    ASSERT_TRUE(WaitForPlaying(w->player, 0.3));
    if (via_full_screen) {
      w->player->SetFullScreen(true);
      ASSERT_TRUE(WaitFor([&] { return ShowsVideo(w->player->VideoWindow()); }, 5000));
      w->player->SetFullScreen(false);
      ASSERT_TRUE(WaitFor([&] { return ShowsVideo(w->player); }, 5000));
    }
    w.reset();
    QTest::qWait(300);  // mpv's X errors, if any, arrive meanwhile
    PlayerWindow next;
    next.player->SetUrl(server.Url("stream.ts"));
    EXPECT_TRUE(WaitForPlaying(next.player, 0.3));
    EXPECT_TRUE(WaitFor([&] { return ShowsVideo(next.player); }, 5000));
  }
}

TEST_F(ScreenTest, FullScreenWithNothingLoadedIsBlackAndEscStillReturns) {
  PlayerWindow w;
  w.player->SetFullScreen(true);
  w.player->SetFullScreen(true);
  const QRect screen = w.window->screen()->geometry();
  ASSERT_TRUE(WaitFor([&] { return w.player->VideoWindow()->window()->isActiveWindow(); }, 5000));
  EXPECT_TRUE(WaitFor([&] { return ShareNear(GrabScreen(screen), Qt::black) > 0.99; }, 3000));
  XInput({"key", "Escape"});
  EXPECT_TRUE(WaitFor([&] { return !w.player->IsFullScreen(); }, 5000));
  EXPECT_EQ(w.player->VideoWindow()->window(), w.window.get());
}

}  // namespace
}  // namespace tv::media::testing
