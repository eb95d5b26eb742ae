#pragma once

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

// From here on Ctrl+C and SIGTERM end the program at once, whatever it is doing, as the shell
// expects of it: the temporary files of what it was writing are removed, one line says so, and
// the program dies of the signal (status 130 or 143 in the shell). Qt's and the libraries' notes
// are kept off standard error, which carries the program's one line.
void endOnSignals();

// The cancel flag of the work mazegen does: never set, as a signal ends the work itself.
extern const std::atomic<bool> neverCancelled;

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
