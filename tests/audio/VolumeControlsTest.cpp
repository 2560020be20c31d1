// The main window's volume slider and mute button in the program's own runtime, acting on a mixer without
// hardware: the whole way from a mouse press to the card.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "AlsaTestSetup.h"
#include "Control.h"
#include "ProgramData.h"
#include "QtRuntime.h"
#include "WindowHost.h"

namespace tv::testing {
namespace {

class VolumeControls : public ::testing::Test {
 protected:
  void SetUp() override {
    auto windows = app::LoadProgramWindows(app::ProgramHandlers());
    windows.at("MainWindow").events.erase("created");  // the start sequence plays no part here
    qt::RuntimeServices services;
    services.picture_resource = app::PictureResource;
    runtime_ = std::make_unique<qt::QtRuntime>(app::ProgramHandlers(), std::move(windows), std::move(services));
    runtime_->LoadStartupWindow("MainWindow");
  }
  // The runtime deletes the window it still holds; closing it would end the application's event loop for
  // the tests that follow.
  void TearDown() override { runtime_.reset(); }

  QWidget* Widget(const char* control) { return runtime_->Host("MainWindow")->FindControl(control)->widget(); }
  void DragSliderTo(QWidget* slider, int x) { QTest::mouseMove(slider, QPoint(x, slider->height() / 2)); }

  std::unique_ptr<qt::QtRuntime> runtime_;
};

TEST_F(VolumeControls, TheSliderSetsTheCardOnlyOnceMovedAndTheButtonMutesAndUnmutes) {
  FakeCard card("Master:2:0:65535:switch");
  QWidget* slider = Widget("音量大小");
  QTest::qWait(50);
  EXPECT_TRUE(card.State().empty());  // shown at 30, yet the card is not even attached

  QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, slider->height() / 2));
  EXPECT_EQ(runtime_->ReadInt("MainWindow", "音量大小", Role::Position), 100);
  EXPECT_EQ(card.State()["Master volume"], "65535 65535");
  DragSliderTo(slider, 0);
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(0, slider->height() / 2));
  EXPECT_EQ(runtime_->ReadInt("MainWindow", "音量大小", Role::Position), 0);
  EXPECT_EQ(card.State()["Master volume"], "0 0");

  QWidget* button = Widget("音量按钮");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(card.State()["Master switch"], "0 0");
  QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, slider->height() / 2));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, slider->height() / 2));
  EXPECT_EQ(card.State()["Master switch"], "0 0");  // moving the slider does not lift the mute
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(card.State()["Master switch"], "1 1");
  EXPECT_EQ(card.State()["Master volume"], "65535 65535");  // nor does the mute move the volume
}

TEST_F(VolumeControls, WithoutACardEveryPressWarnsWithAnExclamation) {
  FakeCard card("Master:2:0:65535:switch");
  card.Unplug();
  std::vector<std::string> shown;  // text and icon of each message box
  for (int press = 0; press < 2; ++press) {
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr, 5000);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      shown.push_back(box->text().toStdString() + (box->icon() == QMessageBox::Warning ? " (warning)" : " (other)"));
      box->accept();
    });
    QTest::mouseClick(Widget("音量按钮"), Qt::LeftButton);
  }
  const std::string warning = "系统音量打开失败!,您可能听不到声音! (warning)";
  EXPECT_EQ(shown, (std::vector{warning, warning}));
  EXPECT_TRUE(card.State().empty());
}

}  // namespace
}  // namespace tv::testing
