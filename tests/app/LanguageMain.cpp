#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/Application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this too, outside CTest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The language chosen in the tests is kept here, away from the settings of whoever runs them
  // and from another test run beside this one.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  // As under an English locale, whatever the machine's: LANGUAGE is what Qt reads first.
  qputenv("LANGUAGE", "en");
  app::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
