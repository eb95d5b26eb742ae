#include "cli/Mazegen.h"

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/Generate.h"
#include "cli/MazeJson.h"
#include "cli/Options.h"
#include "cli/Report.h"
#include "maze/Compare.h"
#include "maze/Ends.h"
#include "maze/Hardest.h"
#include "maze/Stats.h"
#include "pictures/BoardText.h"
#include "pictures/PictureFile.h"

namespace cli {

namespace {

void say(const std::string& message) { std::fprintf(stderr, "mazegen: %s\n", message.c_str()); }

std::string gib(uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / (1 << 30));
  return text;
}

// The fonts of a PDF's captions and of a text mask, and a drawing mask's, need Qt Gui set up.
bool wantsFonts(const MazegenOptions& o) {
  if (o.shape == maze::Shape::Masked) return true;
  for (const QString* path : {&o.puzzlePath, &o.answerPath})
    if (!path->isEmpty() && *path != QLatin1String("-") &&
        pictures::formatOf(*path) == pictures::PictureFormat::Pdf)
      return true;
  return false;
}

// Qt's notes (no XDG_RUNTIME_DIR over a remote shell, ...) would mix with the one line a script
// reads from standard error; only what Qt calls an error gets through.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) say(message.toStdString());
}

// The fonts of a PDF's captions need an application object; it never shows anything.
std::unique_ptr<QGuiApplication> makeFontApplication() {
  static int argc = 1;
  static char name[] = "mazegen";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(qtMessage);
  return std::make_unique<QGuiApplication>(argc, argv);
}

// Empty when written, otherwise the reason. The graph holds the route either way.
QString writeOne(const pictures::MazeView& view, const maze::Run& run, const QString& path,
                 pictures::PictureKind kind, int pitch, bool bothPages) {
  if (isJsonPath(path)) return writeMazeJsonFile(run, path);
  if (path != QLatin1String("-"))
    return pictures::writePicture(view, path, *pictures::formatOf(path), kind, pitch, bothPages);
  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly) || !pictures::writeText(out, view.cells(), kind) ||
      !out.flush())
    return out.errorString();
  return {};
}

// False, with the reason said, when the work would need more memory than the machine has.
bool memoryFor(const MazegenOptions& o) {
  const uint64_t needed = bytesNeeded(o);
  const auto available = memoryAvailable();
  if (!available || needed <= *available) return true;
  say(sizeText(o) + " needs about " + gib(needed) + " of memory, and " + gib(*available) +
      " is available");
  return false;
}

// Standard output, whole; false with the reason said when it cannot take it.
bool print(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
    return true;
  say(std::string("cannot write -: ") + std::strerror(errno));
  return false;
}

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onInterrupt(int) { interrupted.store(true); }

// Ctrl+C sets interrupted while it lives, so that the work stops where it stands.
class InterruptCatcher final {
 public:
  InterruptCatcher() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptCatcher() { sigaction(SIGINT, &previous_, nullptr); }
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

 private:
  struct sigaction previous_ {};
};

// A bar on standard error, redrawn when it moves; nothing when standard error is no terminal.
class ProgressBar final {
 public:
  explicit ProgressBar(const char* doing = "comparing")
      : doing_(doing), shown_(isatty(STDERR_FILENO) == 1) {}
  ~ProgressBar() {
    if (shown_ && drawn_ >= 0) std::fputs("\r\033[K", stderr);
  }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void show(int64_t done, int64_t total) {
    const int64_t permille = total > 0 ? done * 1000 / total : 1000;
    if (!shown_ || permille == drawn_) return;
    drawn_ = permille;
    constexpr int64_t kWidth = 30;
    const std::string bar =
        std::string(static_cast<size_t>(permille * kWidth / 1000), '#') +
        std::string(static_cast<size_t>(kWidth - permille * kWidth / 1000), '.');
    std::fprintf(stderr, "\rmazegen: %s [%s] %3lld%% (%lld of %lld mazes)", doing_, bar.c_str(),
                 static_cast<long long>(permille / 10), static_cast<long long>(done),
                 static_cast<long long>(total));
    std::fflush(stderr);
  }

 private:
  const char* doing_;
  bool shown_;
  int64_t drawn_ = -1;
};

// The arrangement, its mask read or drawn; nothing, with the reason said, when it cannot be.
std::optional<maze::Layout> arrange(const MazegenOptions& o) {
  const Arrangement arranged = arrangementOf(o);
  if (!arranged.layout) {
    say(arranged.error);
    return std::nullopt;
  }
  const int32_t rooms = arranged.layout->roomCount();
  if (o.shape == maze::Shape::Masked && rooms < 2) {
    say("the mask keeps one room only at " + sizeText(o) + "; a maze needs two");
    return std::nullopt;
  }
  if (arranged.pieces > 1)
    say("the mask falls into " + std::to_string(arranged.pieces) + " pieces; the largest, of " +
        std::to_string(rooms) + " rooms, is used");
  return arranged.layout;
}

int compare(const MazegenOptions& o) {
  if (!memoryFor(o)) return 1;
  std::unique_ptr<QGuiApplication> app;
  if (wantsFonts(o)) app = makeFontApplication();
  const auto layout = arrange(o);
  if (!layout) return 1;
  // Workers: one per core.
  maze::CompareRequest request{o.cols, o.rows, *o.compare, *o.number, 0};
  if (o.shape != maze::Shape::Square) request.layout = *layout;
  maze::Comparison comparison;
  {
    const InterruptCatcher catcher;
    ProgressBar bar;
    comparison = maze::compare(request, interrupted,
                               [&bar](int64_t done, int64_t total) { bar.show(done, total); });
  }
  if (!comparison.complete) {
    say("interrupted");
    // Ended by the signal, as the shell expects of a program it was sent to.
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
    return 130;
  }
  return print(o.json ? comparisonJson(request, comparison) : comparisonText(request, comparison))
             ? 0
             : 1;
}

// The number of the hardest of the mazes the options ask to try, said with its figures; nothing
// when interrupted.
std::optional<uint64_t> findHardest(const MazegenOptions& o, const maze::Layout& layout,
                                    uint64_t first) {
  const maze::HardestRequest request{o.method, layout, o.puzzle, first, *o.hardest};
  maze::HardestMaze found;
  {
    const InterruptCatcher catcher;
    ProgressBar bar("searching");
    found = maze::findHardest(request, interrupted,
                              [&bar](int64_t done, int64_t total) { bar.show(done, total); });
  }
  if (interrupted.load()) {
    say("interrupted");
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
    return std::nullopt;
  }
  say("number " + std::to_string(found.number) + ": the hardest of " +
      std::to_string(first) + " to " + std::to_string(first + static_cast<uint64_t>(*o.hardest) - 1) +
      ", route " + std::to_string(found.route) + " cells, " + std::to_string(found.deadEnds) +
      " dead ends");
  return found.number;
}

int generate(const MazegenOptions& o) {
  if (!memoryFor(o)) return 1;
  std::unique_ptr<QGuiApplication> app;
  if (wantsFonts(o)) app = makeFontApplication();
  const auto layout = arrange(o);
  if (!layout) return 1;

  const auto run = layOutRun(*layout);
  if (!run) {
    say("not enough memory for " + sizeText(o));
    return 1;
  }
  for (const maze::RoomSpot* end : {&o.puzzle.start, &o.puzzle.goal}) {
    if (!o.givenEnds || maze::roomCellAt(run->grid(), *layout, o.method->ends.inset, *end)) continue;
    say("end " + std::to_string(end->x) + "," + std::to_string(end->y) + " is no room of " +
        sizeText(o));
    return 2;
  }
  maze::SeedSource numbers;
  uint64_t number = o.number ? *o.number : maze::freshMazeNumber(numbers);
  if (o.hardest) {
    if (!o.number) number = std::min(number, maze::kMaxMazeNumber - static_cast<uint64_t>(*o.hardest) + 1);
    const auto hardest = findHardest(o, *layout, number);
    if (!hardest) return 130;
    number = *hardest;
  } else if (!o.number) {
    say("number " + std::to_string(number));
  }
  run->setPuzzle(o.puzzle);
  runToEnd(*run, *o.method, number);
  // Every square grid mazegen takes holds a maze; another arrangement that holds none is refused
  // rather than written empty.
  if (o.shape != maze::Shape::Square && !run->finished()) {
    say("no maze could be made on " + sizeText(o));
    return 1;
  }

  pictures::MazeView view = pictures::MazeView::of(*run);
  view.layout = run->layout();
  view.thinWalls = o.thinWalls;
  for (const auto& [path, kind] : {std::pair{&o.puzzlePath, pictures::PictureKind::Puzzle},
                                   std::pair{&o.answerPath, pictures::PictureKind::Answer}}) {
    if (path->isEmpty()) continue;
    // A PDF that -o and -a both name holds the puzzle and then the answer, written once.
    const bool sameFile = o.puzzlePath == o.answerPath;
    if (sameFile && kind == pictures::PictureKind::Answer &&
        pictures::formatOf(*path) == pictures::PictureFormat::Pdf)
      continue;
    const QString error = writeOne(view, *run, *path, kind, o.pitch, sameFile);
    if (!error.isEmpty()) {
      say("cannot write " + path->toStdString() + ": " + error.toStdString());
      return 1;
    }
  }
  if (!o.stats) return 0;
  const maze::Statistics stats = maze::statistics(*run);
  return print(o.json ? statsJson(*run, stats) : statsText(*run, stats)) ? 0 : 1;
}

}  // namespace

int runMazegen(std::span<const std::string_view> args) {
  QStringList arguments{QStringLiteral("mazegen")};
  for (const std::string_view arg : args)
    arguments << QString::fromLocal8Bit(arg.data(), static_cast<qsizetype>(arg.size()));
  if (const auto code = mazegenCommandLine()->read(arguments, std::cout, std::cerr)) return *code;
  const ParsedOptions parsed = parseMazegenArgs(args);
  if (!parsed.error.empty()) {
    say(parsed.error);
    return 2;
  }
  return parsed.options.compare ? compare(parsed.options) : generate(parsed.options);
}

}  // namespace cli
