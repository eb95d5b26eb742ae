#include "cli/Book.h"

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>

#include "cli/Console.h"
#include "cli/Generate.h"
#include "maze/Ends.h"
#include "maze/Random.h"
#include "pictures/Booklet.h"

namespace cli {

namespace {

std::string counted(int count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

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
  const auto count = static_cast<uint64_t>(*o.book);
  // Drawn low enough that the last puzzle's number is one still.
  const uint64_t first =
      o.number ? *o.number
               : std::min(maze::freshMazeNumber(numbers), maze::kMaxMazeNumber - count + 1);
  {
    // The first maze, so that ends that are no rooms, or an arrangement that holds no maze, are
    // refused before a file is begun; it is made again for its page.
    const auto run = layOutRun(*layout);
    if (!run) {
      say("not enough memory for " + sizeText(o));
      return 1;
    }
    for (const maze::RoomSpot* end : {&o.puzzle.start, &o.puzzle.goal}) {
      if (!o.givenEnds || maze::roomCellAt(run->grid(), *layout, o.method->ends.inset, *end))
        continue;
      say("end " + std::to_string(end->x) + "," + std::to_string(end->y) + " is no room of " +
          sizeText(o));
      return 2;
    }
    if (!o.number) say("number " + std::to_string(first));
    run->setPuzzle(o.puzzle);
    runToEnd(*run, *o.method, first);
    if (!run->finished()) {
      say("no maze could be made on " + sizeText(o));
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
    const InterruptCatcher catcher;
    ProgressBar bar("writing");
    error = pictures::writeBooklet(o.puzzlePath, request, interrupted,
                                   [&bar](int done, int total) { bar.show(done, total); });
  }
  if (interrupted.load()) {
    return endInterrupted();
  }
  const std::string path = o.puzzlePath.toStdString();
  if (!error.isEmpty()) {
    say("cannot write " + path + ": " + error.toStdString());
    return 1;
  }
  const pictures::BookletPlan plan = pictures::planBooklet(request);
  say("wrote " + path + ": " + counted(request.count, "puzzle") + " on " +
      counted(plan.puzzlePages, "page") + ", answers on " + counted(plan.answerPages, "page"));
  return 0;
}

}  // namespace cli
