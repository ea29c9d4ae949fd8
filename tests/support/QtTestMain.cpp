#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Every test binary runs Qt offscreen: dialogs are real widgets, driven by the
// robot, with no display needed.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
