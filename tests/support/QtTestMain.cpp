// Runs GoogleTest inside a QApplication, with the toolkit set up as the program sets it up.
#include <QApplication>

#include <clocale>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
  qputenv("QT_WIDGETS_RHI", "1");
  // Listing the tests at build time happens without an X server.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the toolkit runs threads of its own
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
