#include "cli/Console.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace cli {

void say(const std::string& message) { std::fprintf(stderr, "mazegen: %s\n", message.c_str()); }

namespace {

// Qt's notes (no XDG_RUNTIME_DIR over a remote shell, ...) would mix with the one line a script
// reads from standard error; only what Qt calls an error gets through.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) say(message.toStdString());
}

}  // namespace

std::unique_ptr<QGuiApplication> makeFontApplication() {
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
  const int64_t permille = total > 0 ? done * 1000 / total : 1000;
  if (!shown_ || permille == drawn_) return;
  drawn_ = permille;
  constexpr int64_t kWidth = 30;
  const std::string bar = std::string(static_cast<size_t>(permille * kWidth / 1000), '#') +
                          std::string(static_cast<size_t>(kWidth - permille * kWidth / 1000), '.');
  std::fprintf(stderr, "\rmazegen: %s [%s] %3lld%% (%lld of %lld mazes)", doing_, bar.c_str(),
               static_cast<long long>(permille / 10), static_cast<long long>(done),
               static_cast<long long>(total));
  std::fflush(stderr);
}

int endInterrupted() {
  say("interrupted");
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  return 130;
}

}  // namespace cli
