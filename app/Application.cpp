#include "app/Application.h"

#include <QMessageBox>
#include <cstdlib>

namespace {

void criticalBox(const QString& message) {
  QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}

}  // namespace

TMazeApplication::TMazeApplication(int& argc, char** argv)
    : QApplication(argc, argv), errorBox_(criticalBox) {
  // Not the display name: Qt would append that to the window's own caption.
  setApplicationName(QStringLiteral("迷路生成法のテスト"));
  setDesktopFileName(QStringLiteral("mazetest"));
}

int TMazeApplication::run(const std::function<int()>& startAndLoop) {
  errorShown_ = false;
  int code = EXIT_SUCCESS;
  try {
    code = startAndLoop();
  } catch (...) {
    showException(std::current_exception());
  }
  return errorShown_ ? EXIT_FAILURE : code;
}

bool TMazeApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showException(std::current_exception());
    return false;
  }
}

void TMazeApplication::setErrorBox(TErrorBox box) {
  errorBox_ = box ? std::move(box) : TErrorBox(criticalBox);
}

void TMazeApplication::showException(const std::exception_ptr& error) {
  QString message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
  }
  errorShown_ = true;
  errorBox_(message);
}
