#include "app/Application.h"
#include "app/LanguageMenu.h"
#include "app/MainForm.h"
#include "app/NoDisplayExit.h"

int main(int argc, char* argv[]) {
  // Before anything is said: --help speaks the language the window would.
  common::setLanguage(app::savedLanguage());
  if (const auto code = app::Application::commandLine().read(argc, argv)) return *code;
  app::NoDisplayExit noDisplay;
  app::Application application(argc, argv);
  noDisplay.release();
  return application.run([] {
    app::TmazeTest mazeTest;
    mazeTest.show();
    return app::Application::exec();
  });
}
