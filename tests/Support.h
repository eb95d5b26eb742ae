#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "maze/Stats.h"
#include "pictures/BoardPainter.h"

// A run with the board's picture painted beside it, as the window keeps them: the grid a board of
// its size shows, the picture flushed after every step.
class PaintedRun {
 public:
  explicit PaintedRun(const pictures::BoardLayout& layout) : painter(run.grid()) { layOut(layout); }

  // A board of a new size, as a resize of the window lays it out: the run on it ends.
  void layOut(const pictures::BoardLayout& layout) {
    run.layOut(layout.cols, layout.rows);
    painter.layOut(layout);
  }
  size_t heldBytes() const { return run.heldBytes() + painter.heldBytes(); }

  bool start(const maze::Method& method, uint64_t number) {
    const bool started = run.start(method, number);
    painter.flush();
    return started;
  }
  bool step() {
    const bool stepped = run.step();
    painter.flush();
    return stepped;
  }

  maze::Run run;
  pictures::BoardPainter painter;
};

// On a board of the given pixel size, or on one that just holds cols x rows cells.
std::unique_ptr<PaintedRun> paintedOnBoard(int width, int height);
std::unique_ptr<PaintedRun> paintedGrid(int32_t cols, int32_t rows);

// A run without a picture or a history, on exactly cols x rows cells, as mazegen makes them.
std::unique_ptr<maze::Run> bareRun(int32_t cols, int32_t rows);

// Steps the run until it stops, as the timer would, failing the test instead of hanging if it
// does not stop within a bound proportional to the grid; the steps taken.
int64_t runOut(maze::Run& run);
int64_t runOut(PaintedRun& painted);

// The steps a run took after its start, by kind: the method's, and the route search's.
struct StepCount {
  int64_t generating = 0;
  int64_t solving = 0;
};
StepCount runCounted(PaintedRun& painted);

// A grid's size in cells, for tables of cases.
struct GridSize {
  int32_t cols, rows;
};
inline void PrintTo(const GridSize& g, std::ostream* os) { *os << g.cols << "x" << g.rows; }

// A case of the tables over method, grid and maze number.
using MethodCase = std::tuple<const maze::Method*, GridSize, uint64_t>;

// Every method of the table, for parameterised tests.
std::vector<const maze::Method*> allMethods();
// A method's id as a test name, which takes letters, digits and underscores only.
std::string methodTestName(const testing::TestParamInfo<const maze::Method*>& info);
namespace maze {
inline void PrintTo(const Method* m, std::ostream* os) { *os << m->id; }
}  // namespace maze

// Empty when the non-wall cells of the area form a tree (connected, no loops); else why not.
std::string perfectionFault(const maze::Grid& grid, maze::Area area);

// Empty when the route cells are exactly the one path from start to goal.
std::string routeFault(const maze::Grid& grid, maze::Area area, maze::Point start,
                       maze::Point goal);

// Empty when the finished maze on the grid of an arrangement other than the square board's is a
// spanning tree of the layout's rooms, every other cell wall, and the route exactly the one path
// between the layout's ends; else why not.
std::string shapeFault(const maze::Grid& grid, const maze::Layout& layout);

// All cells, row-major.
std::vector<maze::Cell> cells(const maze::Grid& grid);

// FNV-1a over the cells (each as a 32-bit number) and over a picture's pixels.
uint64_t hashCells(const maze::Grid& grid);
uint64_t hashBitmap(const pictures::Bitmap& picture);
