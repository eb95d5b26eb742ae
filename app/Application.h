#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

#include "common/CommandLine.h"

namespace app {

// The application object: names the program and shows every exception that escapes start-up or
// an event handler in an error box. Once a box has been shown the program ends with a failure.
class Application final : public QApplication {
  Q_OBJECT

 public:
  using ErrorBox = std::function<void(const QString& message)>;

  Application(int& argc, char** argv);

  // --help and --version, read before the application object exists; anything else is Qt's or
  // ignored, and the window opens.
  static common::CommandLine commandLine();

  // Runs start-up and the message loop inside the guard; the exit code to return from main.
  int run(const std::function<int()>& startAndLoop);

  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces the error box, so tests need no one to click it away; an empty one restores it.
  void setErrorBox(ErrorBox box);

 protected:
  // Its name, as the desktop shows it, follows a change of language.
  bool event(QEvent* event) override;

 private:
  void showException(const std::exception_ptr& error);

  ErrorBox errorBox_;
  bool errorShown_ = false;
};

}  // namespace app
