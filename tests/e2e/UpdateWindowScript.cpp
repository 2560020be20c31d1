#include "UpdateWindowScript.h"

#include <QTest>

namespace tv::testing {
namespace {
constexpr int kLookEveryMs = 10;
constexpr int kGiveUpMs = 30000;
}  // namespace

UpdateWindowScript::UpdateWindowScript(qt::QtRuntime& rt) : rt_(rt) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start(kLookEveryMs);
}

void UpdateWindowScript::Look() {
  qt::WindowHost* window = rt_.Host("CatalogueUpdateWindow");
  if (window == nullptr || !window->isVisible()) return;
  if (window != handled_) {
    handled_ = window;
    waited_ms_ = 0;
    action_(*window);
  } else if ((waited_ms_ += kLookEveryMs) > kGiveUpMs) {
    gave_up_ = true;
    rt_.CloseWindow("CatalogueUpdateWindow");
  }
}

void UpdateWindowScript::PressEsc(qt::WindowHost& window) {
  if (!QTest::qWaitForWindowActive(&window)) window.activateWindow();  // the key goes to it either way
  QTest::keyClick(&window, Qt::Key_Escape);
}

void UpdateWindowScript::Click(qt::WindowHost& window, const char* control) {
  QTest::mouseClick(window.FindControl(control)->widget(), Qt::LeftButton);
}

}  // namespace tv::testing
