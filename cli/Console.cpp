/*
 * Holds what the commands share on the terminal: messages, the progress bar, the font application
 * and the handling of Ctrl+C. The signal handler only sets a flag; long work is handed that flag
 * and stops by itself, and the command then calls endInterrupted.
 */
#include "cli/Console.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "common/Language.h"

namespace cli {

void say(const std::string& message) { std::fprintf(stderr, "mazegen: %s\n", message.c_str()); }
void say(const QString& message) { say(message.toStdString()); }

namespace {

// Qt's notes (no XDG_RUNTIME_DIR over a remote shell, ...) would mix with the one line a script
// reads from standard error; only what Qt calls an error gets through.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) say(message.toStdString());
}

}  // namespace

std::unique_ptr<QGuiApplication> makeFontApplication() {
  // Static because QGuiApplication keeps references to argc and argv for as long as it lives. The
  // platform must be chosen before the constructor runs, which reads it; offscreen needs no
  // display.
  static int argc = 1;
  static char name[] = "mazegen";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(qtMessage);
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" {
// A store to a lock-free atomic is among the few things a signal handler may do.
static void onInterrupt(int) { interrupted.store(true); }
}

InterruptCatcher::InterruptCatcher() {
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previous_);
}

InterruptCatcher::~InterruptCatcher() { sigaction(SIGINT, &previous_, nullptr); }

ProgressBar::ProgressBar(const char* doing) : doing_(doing), shown_(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
  if (shown_ && drawn_ >= 0) std::fputs("\r\033[K", stderr);
}

void ProgressBar::show(int64_t done, int64_t total) {
  // One of three mazes gives 333: nine # and 21 dots, shown as 33%. A total of zero counts as
  // full. Equal values are not redrawn, which spares the terminal when there are many mazes.
  const int64_t permille = total > 0 ? done * 1000 / total : 1000;
  if (!shown_ || permille == drawn_) return;
  drawn_ = permille;
  constexpr int64_t kWidth = 30;
  const std::string bar = std::string(static_cast<size_t>(permille * kWidth / 1000), '#') +
                          std::string(static_cast<size_t>(kWidth - permille * kWidth / 1000), '.');
  const QString line = common::translate("mazegen", "%1 [%2] %3% (%4 of %5 mazes)")
                           .arg(common::translate("mazegen", doing_), QString::fromStdString(bar),
                                QString::number(permille / 10).rightJustified(3),
                                QString::number(done), QString::number(total));
  std::fprintf(stderr, "\rmazegen: %s", line.toUtf8().constData());
  std::fflush(stderr);
}

int endInterrupted() {
  say(common::translate("mazegen", "interrupted"));
  // The default action has to be back first, or raise would merely run whatever handler is set.
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  return 130;
}

}  // namespace cli
