#pragma once

#include <signal.h>

#include <QGuiApplication>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace cli {

// One line on standard error, after the program's name.
void say(const std::string& message);
void say(const QString& message);

// The fonts of a PDF's captions need an application object; it never shows anything.
std::unique_ptr<QGuiApplication> makeFontApplication();

// Set by Ctrl+C while an InterruptCatcher lives.
extern std::atomic<bool> interrupted;

// Says so and ends the program by the signal, as the shell expects of a program Ctrl+C was sent
// to; 130, the shell's status for it, should the signal be ignored.
int endInterrupted();

// Ctrl+C sets interrupted while it lives, so that the work stops where it stands.
class InterruptCatcher final {
 public:
  InterruptCatcher();
  ~InterruptCatcher();
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

 private:
  struct sigaction previous_ {};
};

// A bar on standard error, redrawn when it moves; nothing when standard error is no terminal.
class ProgressBar final {
 public:
  // What it is doing, marked with QT_TRANSLATE_NOOP in the context "mazegen".
  explicit ProgressBar(const char* doing = QT_TRANSLATE_NOOP("mazegen", "comparing"));
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void show(int64_t done, int64_t total);

 private:
  const char* doing_;
  bool shown_;
  int64_t drawn_ = -1;
};

}  // namespace cli
