// Runs the media tests inside a QApplication, as the player needs one.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (done at build time) needs no display.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // As the program's main does: native child windows next to OpenGL content need it.
  qputenv("QT_WIDGETS_RHI", "1");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
