#pragma once
#include <QPointer>
#include <QTimer>

#include <functional>

#include "QtRuntime.h"
#include "WindowHost.h"

namespace tv::testing {

// Plays the user in the update window of a program running in-process: once the window is shown, runs the
// action (Esc unless a test gives another). A window that is still open long after is closed, so that a
// broken download fails the test instead of hanging it.
class UpdateWindowScript {
 public:
  explicit UpdateWindowScript(qt::QtRuntime& rt);
  void Do(std::function<void(qt::WindowHost&)> action) { action_ = std::move(action); }
  bool gave_up() const { return gave_up_; }

  static void PressEsc(qt::WindowHost& window);
  static void Click(qt::WindowHost& window, const char* control);

 private:
  void Look();

  qt::QtRuntime& rt_;
  std::function<void(qt::WindowHost&)> action_ = PressEsc;
  QPointer<qt::WindowHost> handled_;
  int waited_ms_ = 0;
  bool gave_up_ = false;
  QTimer timer_;
};

}  // namespace tv::testing
