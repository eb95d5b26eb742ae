/*
 * Turns the command line into an exit status. runMazegen sets up signals and language, reads the
 * arguments, and hands the options to one job: a booklet, a comparison of solvers or of methods,
 * or a single maze with its files. The jobs here share an order: memory check, fonts if needed,
 * layout, work, results. Results go to files or standard output and messages to standard error, so
 * piped output is not mixed with them.
 */
#include "cli/Mazegen.h"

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

#include "cli/Animate.h"
#include "cli/Book.h"
#include "cli/Console.h"
#include "cli/Generate.h"
#include "cli/MazeJson.h"
#include "cli/Options.h"
#include "cli/Report.h"
#include "common/Language.h"
#include "maze/Compare.h"
#include "maze/CompareSolvers.h"
#include "maze/Ends.h"
#include "maze/Hardest.h"
#include "maze/Stats.h"
#include "pictures/BoardText.h"
#include "pictures/PictureFile.h"

namespace cli {

namespace {

// The fonts of a PDF's captions and of a text mask, a drawing mask's, and the S and G a PNG
// marks the ends with need Qt Gui set up.
bool wantsFonts(const MazegenOptions& o) {
  if (o.shape == maze::Shape::Masked) return true;
  // The end marks are letters, and so need fonts, only with openings or with ends other than the
  // corners.
  const bool marks = o.puzzle.openings || o.puzzle.ends != maze::EndsChoice::Corners;
  if (marks && !o.animatePath.isEmpty()) return true;
  for (const QString* path : {&o.puzzlePath, &o.answerPath}) {
    if (path->isEmpty() || *path == QLatin1String("-")) continue;
    // For a path without a picture format this is empty, and an empty optional equals no format,
    // so such a path asks for no fonts.
    const auto format = pictureFormatOf(o, *path);
    if (format == pictures::PictureFormat::Pdf || (marks && format == pictures::PictureFormat::Png))
      return true;
  }
  return false;
}

// Empty when written, otherwise the reason. The graph holds the route either way.
QString writeOne(const MazegenOptions& o, const pictures::MazeView& view, const maze::Run& run,
                 const QString& path, pictures::PictureKind kind, bool bothPages) {
  // Asked before the format, which is dereferenced below without a check: a path that is neither a
  // graph nor "-" must have a picture format by now.
  if (isJsonOutput(o, path)) return writeMazeJsonFile(run, path);
  if (path != QLatin1String("-"))
    return pictures::writePicture(view, path, *pictureFormatOf(o, path), kind, o.pitch, bothPages);
  // QFile borrows the open stdout and by default leaves it open when closed, so the statistics can
  // still be printed after the maze. The flush brings out a write error while its reason can still
  // be returned.
  QFile out;
  const maze::Ends* marks = view.marksEnds ? &view.ends : nullptr;
  if (!out.open(stdout, QIODevice::WriteOnly) ||
      !pictures::writeText(out, view.cells(), kind, marks) || !out.flush())
    return out.errorString();
  return {};
}

// Standard output, whole; false with the reason said when it cannot take it.
bool print(const std::string& text) {
  // fwrite may only fill the buffer; a full disk can show first at the flush, so both have to
  // succeed.
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
    return true;
  say(common::translate("mazegen", "cannot write -: %1")
          .arg(QString::fromLocal8Bit(std::strerror(errno))));
  return false;
}

// Compares the methods over o.compare mazes from o.number on. The number is read without a check,
// so the options must carry one here.
int compare(const MazegenOptions& o) {
  if (!memoryFor(o)) return 1;
  std::unique_ptr<QGuiApplication> app;
  if (wantsFonts(o)) app = makeFontApplication();
  const auto layout = arrange(o);
  if (!layout) return 1;
  // Workers: one per core.
  maze::CompareRequest request{o.cols, o.rows, *o.compare, *o.number, 0};
  // For a square grid the columns and rows already in the request are enough.
  if (o.shape != maze::Shape::Square) request.layout = *layout;
  maze::Comparison comparison;
  {
    ProgressBar bar;
    comparison = maze::compare(request, neverCancelled,
                               [&bar](int64_t done, int64_t total) { bar.show(done, total); });
  }
  return print(o.json ? comparisonJson(request, comparison) : comparisonText(request, comparison))
             ? 0
             : 1;
}

// Here the method stays the same and the solvers differ. The layout goes into the request for
// square grids too, and o.number must be set, as in compare.
int compareSolvers(const MazegenOptions& o) {
  if (!memoryFor(o)) return 1;
  std::unique_ptr<QGuiApplication> app;
  if (wantsFonts(o)) app = makeFontApplication();
  const auto layout = arrange(o);
  if (!layout) return 1;
  maze::SolverCompareRequest request;
  request.method = o.method;
  request.layout = *layout;
  request.puzzle = o.puzzle;
  request.count = *o.compareSolvers;
  request.firstNumber = *o.number;
  maze::SolverComparison comparison;
  {
    ProgressBar bar(QT_TRANSLATE_NOOP("mazegen", "solving"));
    comparison = maze::compareSolvers(
        request, neverCancelled, [&bar](int64_t done, int64_t total) { bar.show(done, total); });
  }
  return print(o.json ? solverComparisonJson(request, comparison)
                      : solverComparisonText(request, comparison))
             ? 0
             : 1;
}

// The number of the hardest of the mazes the options ask to try, said with its figures.
uint64_t findHardest(const MazegenOptions& o, const maze::Layout& layout, uint64_t first) {
  const maze::HardestRequest request{o.method, layout, o.puzzle, first, *o.hardest};
  maze::HardestMaze found;
  {
    ProgressBar bar(QT_TRANSLATE_NOOP("mazegen", "searching"));
    found = maze::findHardest(request, neverCancelled,
                              [&bar](int64_t done, int64_t total) { bar.show(done, total); });
  }
  // The range is said with both its ends: 100 mazes from number 5 are 5 to 5 + 100 - 1 = 104.
  say(common::translate("mazegen",
                        "number %1: the hardest of %2 to %3, route %4 cells, %5 dead ends")
          .arg(QString::number(found.number), QString::number(first),
               QString::number(first + static_cast<uint64_t>(*o.hardest) - 1),
               QString::number(found.route), QString::number(found.deadEnds)));
  return found.number;
}

// Makes one maze and then, in this order, its pictures, its animation and its statistics. The
// first failure returns, so later outputs are not begun, while files already written stay.
int generate(const MazegenOptions& o) {
  if (!memoryFor(o)) return 1;
  std::unique_ptr<QGuiApplication> app;
  if (wantsFonts(o)) app = makeFontApplication();
  const auto layout = arrange(o);
  if (!layout) return 1;

  const auto run = layOutRun(*layout);
  if (!run) {
    say(common::translate("mazegen", "not enough memory for %1")
            .arg(QString::fromStdString(sizeText(o))));
    return 1;
  }
  // Given ends are checked before a number is drawn or a search begun, so a wrong end costs no
  // long wait.
  for (const maze::RoomSpot* end : {&o.puzzle.start, &o.puzzle.goal}) {
    if (!o.givenEnds || maze::roomCellAt(run->grid(), *layout, o.method->ends.inset, *end))
      continue;
    say(common::translate("mazegen", "end %1,%2 is no room of %3")
            .arg(QString::number(end->x), QString::number(end->y),
                 QString::fromStdString(sizeText(o))));
    return 2;
  }
  maze::SeedSource numbers;
  uint64_t number = o.number ? *o.number : maze::freshMazeNumber(numbers);
  if (o.hardest) {
    // Keeps the whole search within the valid numbers: with 100 to try, a drawn start is at most
    // kMaxMazeNumber - 99.
    if (!o.number)
      number = std::min(number, maze::kMaxMazeNumber - static_cast<uint64_t>(*o.hardest) + 1);
    // From here on number is the winner's, so the maze, its animation and its statistics all
    // belong to it. findHardest has said it already, hence the else below.
    number = findHardest(o, *layout, number);
  } else if (!o.number) {
    say(common::translate("mazegen", "number %1").arg(number));
  }
  run->setPuzzle(o.puzzle);
  run->setSolver(o.solver);
  runToEnd(*run, *o.method, number);
  // Every square grid mazegen takes holds a maze; another arrangement that holds none is refused
  // rather than written empty.
  if (o.shape != maze::Shape::Square && !run->finished()) {
    say(common::translate("mazegen", "no maze could be made on %1")
            .arg(QString::fromStdString(sizeText(o))));
    return 1;
  }

  pictures::MazeView view = pictures::MazeView::of(*run);
  view.layout = run->layout();
  view.thinWalls = o.thinWalls;
  for (const auto& [path, kind] : {std::pair{&o.puzzlePath, pictures::PictureKind::Puzzle},
                                   std::pair{&o.answerPath, pictures::PictureKind::Answer}}) {
    // Runs for the puzzle first, then the answer; an empty path means that picture was not asked
    // for.
    if (path->isEmpty()) continue;
    // A PDF that -o and -a both name holds the puzzle and then the answer, written once.
    const bool sameFile = o.puzzlePath == o.answerPath;
    // The puzzle's turn has already written both pages, as sameFile is passed on as bothPages;
    // writing again would replace that file.
    if (sameFile && kind == pictures::PictureKind::Answer &&
        pictureFormatOf(o, *path) == pictures::PictureFormat::Pdf)
      continue;
    const QString error = writeOne(o, view, *run, *path, kind, sameFile);
    if (!error.isEmpty()) {
      say(common::translate("mazegen", "cannot write %1: %2").arg(*path, error));
      return 1;
    }
  }
  if (!o.animatePath.isEmpty()) {
    // Takes number, not o.number, which is empty when the number was drawn and not the winner's
    // after a search.
    const int status = animate(o, *layout, number);
    if (status != 0) return status;
  }
  if (!o.stats) return 0;
  const maze::Statistics stats = maze::statistics(*run);
  return print(o.json ? statsJson(*run, stats) : statsText(*run, stats)) ? 0 : 1;
}

}  // namespace

int runMazegen(std::span<const std::string_view> args) {
  // Comes before any job, so that a signal during one finds the handler that removes temporary
  // files.
  endOnSignals();
  // The locale's language, as the window's "System" reads it; mazegen keeps no settings. Its
  // lines were always English, and so are the reasons they give.
  common::setLanguage(common::Language::System);
  common::setMessagesInEnglish(true);
  // The program's name is put in front for this reader only; parseMazegenArgs takes args as they
  // came.
  QStringList arguments{QStringLiteral("mazegen")};
  for (const std::string_view arg : args)
    arguments << QString::fromLocal8Bit(arg.data(), static_cast<qsizetype>(arg.size()));
  // A value means the reader has settled the run, and is its exit status; without one the work
  // goes on.
  if (const auto code = mazegenCommandLine()->read(arguments, std::cout, std::cerr)) return *code;
  const ParsedOptions parsed = parseMazegenArgs(args);
  if (!parsed.error.empty()) {
    say(parsed.error);
    return 2;
  }
  // These options are optionals, so each test asks whether the option was given, not whether its
  // count is other than zero. Generating is what remains when none was.
  if (parsed.options.book) return book(parsed.options);
  if (parsed.options.compareSolvers) return compareSolvers(parsed.options);
  return parsed.options.compare ? compare(parsed.options) : generate(parsed.options);
}

}  // namespace cli
