/*
 * Makes a booklet in two stages: the memory, the layout and the first maze are tried, and only
 * then is the file written. The font application stands before the layout, because a mask drawn
 * from text needs fonts. The trial maze is thrown away; what goes on to the booklet is its number,
 * as the first of the request. Status 2 means a given end that is no room, 1 another failure.
 */
#include "cli/Book.h"

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>

#include "cli/Console.h"
#include "cli/Generate.h"
#include "common/Language.h"
#include "maze/Ends.h"
#include "maze/Random.h"
#include "pictures/Booklet.h"

namespace cli {

namespace {

QString puzzles(int count) {
  return count == 1 ? common::translate("mazegen", "1 puzzle")
                    : common::translate("mazegen", "%1 puzzles").arg(count);
}

QString pages(int count) {
  return count == 1 ? common::translate("mazegen", "1 page")
                    : common::translate("mazegen", "%1 pages").arg(count);
}

// Names are compared exactly, case included; one that is not in the list gives A4.
QPageSize::PageSizeId paperOf(const QString& name) {
  for (const pictures::BookletPaper& paper : pictures::bookletPapers())
    if (name == QLatin1String(paper.name)) return paper.id;
  return QPageSize::A4;
}

}  // namespace

int book(const MazegenOptions& o) {
  if (!memoryFor(o)) return 1;
  // A PDF's text needs fonts, and so may the mask.
  const auto app = makeFontApplication();
  const auto layout = arrange(o);
  if (!layout) return 1;

  maze::SeedSource numbers;
  // With a count of 10, a drawn first number is at most kMaxMazeNumber - 9, so the tenth, first +
  // 9, does not pass the maximum.
  const auto count = static_cast<uint64_t>(*o.book);
  // Drawn low enough that the last puzzle's number is one still.
  const uint64_t first =
      o.number ? *o.number
               : std::min(maze::freshMazeNumber(numbers), maze::kMaxMazeNumber - count + 1);
  {
    // The first maze, so that ends that are no rooms, or an arrangement that holds no maze, are
    // refused before a file is begun; it is made again for its page.
    const auto run = layOutRun(*layout);
    // The run lives only in this block, so its cells are freed before the booklet makes mazes of
    // its own; memoryFor counted a single run.
    if (!run) {
      say(common::translate("mazegen", "not enough memory for %1")
              .arg(QString::fromStdString(sizeText(o))));
      return 1;
    }
    // Looked up on the laid-out grid, so this has to follow layOutRun; ends that were not given
    // are passed over.
    for (const maze::RoomSpot* end : {&o.puzzle.start, &o.puzzle.goal}) {
      if (!o.givenEnds || maze::roomCellAt(run->grid(), *layout, o.method->ends.inset, *end))
        continue;
      say(common::translate("mazegen", "end %1,%2 is no room of %3")
              .arg(QString::number(end->x), QString::number(end->y),
                   QString::fromStdString(sizeText(o))));
      return 2;
    }
    if (!o.number) say(common::translate("mazegen", "number %1").arg(first));
    run->setPuzzle(o.puzzle);
    runToEnd(*run, *o.method, first);
    // runToEnd returns nothing, so finished() is what tells that the start was refused or no maze
    // came of it.
    if (!run->finished()) {
      say(common::translate("mazegen", "no maze could be made on %1")
              .arg(QString::fromStdString(sizeText(o))));
      return 1;
    }
  }

  pictures::BookletRequest request;
  request.method = o.method;
  request.layout = *layout;
  request.puzzle = o.puzzle;
  request.first = first;
  request.count = *o.book;
  request.perPage = o.perPage;
  request.paper = paperOf(o.paper);
  request.title = o.title;
  request.thinWalls = o.thinWalls;
  QString error;
  {
    ProgressBar bar(QT_TRANSLATE_NOOP("mazegen", "writing"));
    error = pictures::writeBooklet(o.puzzlePath, request, neverCancelled,
                                   [&bar](int done, int total) { bar.show(done, total); });
  }
  if (!error.isEmpty()) {
    say(common::translate("mazegen", "cannot write %1: %2").arg(o.puzzlePath, error));
    return 1;
  }
  const pictures::BookletPlan plan = pictures::planBooklet(request);
  say(common::translate("mazegen", "wrote %1: %2 on %3, answers on %4")
          .arg(o.puzzlePath, puzzles(request.count), pages(plan.puzzlePages),
               pages(plan.answerPages)));
  return 0;
}

}  // namespace cli
