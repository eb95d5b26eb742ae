#include "app/Application.h"
#include "app/MainForm.h"
#include "app/NoDisplayExit.h"

int main(int argc, char* argv[]) {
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
