#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

// Processes events until the condition holds or the time is up; whether it held.
inline bool waitFor(const std::function<bool()>& condition, int ms = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A dialog's part by its object name.
template <class T>
T* part(const QObject& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}
