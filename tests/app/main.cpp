#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/Application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this too, outside CTest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A language chosen in the window by whoever runs the tests stays out of them: the tests read
  // the program's own Japanese.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  app::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
