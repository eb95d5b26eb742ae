#include "cli/Console.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "common/Language.h"
#include "pictures/AtomicFile.h"

namespace cli {

namespace {

// Whether the progress bar stands on the terminal's last line, for a signal's line to clear.
std::atomic<bool> barDrawn{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read from a signal handler");

// Control characters of an argument or a path echoed back: a line break would make two lines
// of one, and an escape sequence would reach the terminal.
QString escaped(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && (u < 0x7f || u > 0x9f)) {
      shown += c;
      continue;
    }
    switch (u) {
      case '\n': shown += QStringLiteral("\\n"); break;
      case '\t': shown += QStringLiteral("\\t"); break;
      case '\r': shown += QStringLiteral("\\r"); break;
      default: shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
  }
  return shown;
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) say(message);
}

// Filled before any signal can come, so that the handler only writes it.
std::string signalLine;

extern "C" void onEndingSignal(int signal) {
  pictures::removeTemporaryFiles();
  if (barDrawn.load()) (void)!::write(STDERR_FILENO, "\r\033[K", 4);
  (void)!::write(STDERR_FILENO, signalLine.data(), signalLine.size());
  // Dies of it once the handler returns, the default action now in place.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void say(const std::string& message) { say(QString::fromStdString(message)); }
void say(const QString& message) {
  const QByteArray line = escaped(message).toUtf8();
  std::fprintf(stderr, "mazegen: %s\n", line.constData());
}

std::unique_ptr<QGuiApplication> makeFontApplication() {
  static int argc = 1;
  static char name[] = "mazegen";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

const std::atomic<bool> neverCancelled{false};

void endOnSignals() {
  qInstallMessageHandler(quiet);
  signalLine = "mazegen: " + common::translate("mazegen", "interrupted").toStdString() + "\n";
  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  sigemptyset(&action.sa_mask);
  // One handler at a time: the second signal waits for the first to end the program.
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

ProgressBar::ProgressBar(const char* doing) : doing_(doing), shown_(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
  if (shown_ && drawn_ >= 0) {
    std::fputs("\r\033[K", stderr);
    barDrawn.store(false);
  }
}

void ProgressBar::show(int64_t done, int64_t total) {
  const int64_t permille = total > 0 ? done * 1000 / total : 1000;
  if (!shown_ || permille == drawn_) return;
  drawn_ = permille;
  barDrawn.store(true);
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

}  // namespace cli
