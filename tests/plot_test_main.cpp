#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/test_platform.h"

// The plots draw text, which needs a GUI application; on the screen that
// draws nowhere.
int main(int argc, char** argv) {
  UseTheTestPlatform();
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
