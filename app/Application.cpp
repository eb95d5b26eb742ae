#include "app/Application.h"

#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <cstdlib>
#include <new>

#include "app/LanguageMenu.h"
#include "common/Language.h"

// Outside any namespace, as Qt requires of it.
static void initResources() { Q_INIT_RESOURCE(mazetest); }

namespace app {

namespace {

void criticalBox(const QString& message) {
  QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), errorBox_(criticalBox) {
  // The language chosen last time, or the system's; main has read it already for --help, and now
  // there is an application object to tell.
  common::setLanguage(savedLanguage());
  // Not the display name: Qt would append that to the window's own caption.
  setApplicationName(tr("迷路生成法のテスト"));
  // The desktop entry, its icon and the window go by one id, so docks can match the window to
  // the entry. On X11 the window's class is the application name, so the id goes in its instance
  // name, which Qt takes from RESOURCE_NAME (a -name argument still wins).
  setDesktopFileName(QStringLiteral(MAZE_APP_ID));
  if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", MAZE_APP_ID);
  // Built in, so an uninstalled build shows it too; Qt draws it with its SVG plugins (Debian's
  // libqt6svg6), loaded at run time.
  initResources();
  setWindowIcon(QIcon(QStringLiteral(":/icons/mazetest.svg")));
}

common::CommandLine Application::commandLine() {
  return {
      QStringLiteral("mazetest"),
      // Read before the application object exists, so not through tr().
      common::translate("app::Application",
                        "十五の生成法で迷路ができていく様子を一手ずつ見せます。六角形・三角形・円・"
                        "画像や文字の形の盤、印刷する問題と問題集、七つの解き方の比べ合い、"
                        "動画の保存もできます。"),
      common::CommandLine::Unknown::Ignore};
}

int Application::run(const std::function<int()>& startAndLoop) {
  errorShown_ = false;
  int code = EXIT_SUCCESS;
  try {
    code = startAndLoop();
  } catch (...) {
    showException(std::current_exception());
  }
  return errorShown_ ? EXIT_FAILURE : code;
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) setApplicationName(tr("迷路生成法のテスト"));
  return QApplication::event(event);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showException(std::current_exception());
    return false;
  }
}

void Application::setErrorBox(ErrorBox box) {
  errorBox_ = box ? std::move(box) : ErrorBox(criticalBox);
}

void Application::showException(const std::exception_ptr& error) {
  QString message;
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    // The user's choice of a board too big for the machine, not a fault: said so, and the
    // program goes on.
    message =
        tr("メモリが足りないため、この操作はできませんでした。盤を小さくするか、ほかのプログラムを"
           "閉じてから、もう一度試してください。");
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
  }
  errorShown_ = true;
  errorBox_(message);
}

}  // namespace app
