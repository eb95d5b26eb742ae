// Hole-digging's frontier as the lattice keeps it: always what the cells say, whoever writes them,
// and a restart from it draws exactly what drawing dug cells until one is not boxed in draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maze/Directions.h"
#include "maze/Lattice.h"

namespace {

using maze::Cell;
using maze::Lattice;
using maze::Point;

// Lattice rows of one word, of three words with a short last one, and of exactly one whole word.
struct GridSize {
  int32_t cols, rows;
};
constexpr GridSize kSizes[] = {{21, 15}, {301, 41}, {131, 9}};

std::string name(GridSize s) { return std::to_string(s.cols) + "x" + std::to_string(s.rows); }

std::vector<Point> latticeCells(const maze::Grid& grid) {
  std::vector<Point> cells;
  for (int32_t y = 2; y <= grid.rows() - 3; y += 2)
    for (int32_t x = 2; x <= grid.cols() - 3; x += 2) cells.push_back({x, y});
  return cells;
}

// As hole-digging asked it of the cells: all four cells two away read open.
bool boxedIn(const Lattice& lattice, Point p) {
  for (int d = 0; d < 4; ++d)
    if (!lattice.readsOpen(maze::stepped(p, d, 2))) return false;
  return true;
}

// Hole-digging's start: walls inside an open ring.
void layStart(maze::Grid& grid, GridSize s) {
  grid.reset(s.cols, s.rows);
  grid.fillRing(Cell::Open, Cell::Wall);
}

TEST(LatticeTest, FrontierIsTheOpenCellsNotBoxedInAfterEveryWrite) {
  for (const GridSize s : kSizes) {
    SCOPED_TRACE(name(s));
    maze::Grid grid;
    layStart(grid, s);
    const Lattice lattice(grid, Lattice::Keeps::Frontier);
    ASSERT_EQ(lattice.keeps(), Lattice::Keeps::Frontier);
    const std::vector<Point> cells = latticeCells(grid);
    maze::Random random;
    random.pin(7);
    const auto check = [&](const std::string& after) {
      for (const Point c : cells)
        ASSERT_EQ(lattice.onFrontier(c), grid.at(c) == Cell::Open && !boxedIn(lattice, c))
            << after << ": " << c.x << "," << c.y;
    };
    // Any cell inside the ring, any value: digging, the history putting walls back, other kinds.
    for (int write = 0; write < 3000; ++write) {
      const Point p{1 + random.next(s.cols - 2), 1 + random.next(s.rows - 2)};
      const int kind = random.next(4);
      grid.set(p, kind < 2 ? Cell::Open : kind == 2 ? Cell::Wall : Cell::Growing);
      check("write " + std::to_string(write));
    }
    // Then everything dug but one cell, which goes over every lattice cell in reading order: its
    // neighbours come on and off the frontier on both sides of every word's edge.
    for (const Point p : cells) grid.set(p, Cell::Open);
    Point undug = cells.front();
    for (const Point p : cells) {
      grid.set(undug, Cell::Open);
      grid.set(p, Cell::Wall);
      undug = p;
      check("undug " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
  }
}

// Beyond the last lattice column of an even grid lies a column the digger may dig, not the ring.
TEST(LatticeTest, NoFrontierOnAnEvenGrid) {
  for (const GridSize s : {GridSize{22, 15}, GridSize{21, 16}}) {
    maze::Grid grid;
    layStart(grid, s);
    EXPECT_EQ(Lattice(grid, Lattice::Keeps::Frontier).keeps(), Lattice::Keeps::Open) << name(s);
  }
}

// Cells dug at random with the given share, on every lattice cell and the cells between them.
void digAtRandom(maze::Grid& grid, maze::Random& random, int percent) {
  for (int32_t y = 1; y < grid.rows() - 1; ++y)
    for (int32_t x = 1; x < grid.cols() - 1; ++x)
      if (random.next(100) < percent) grid.set(x, y, Cell::Open);
}

TEST(LatticeTest, FrontierRestartDrawsWhatTheLiteralRestartDraws) {
  // From nearly nothing dug (words all undug) to nearly everything (words all dug, none on the
  // frontier), so that both kinds of words alike and the words between are drawn.
  for (const GridSize s : kSizes) {
    for (const int percent : {3, 40, 90, 99}) {
      SCOPED_TRACE(name(s) + " dug " + std::to_string(percent) + "%");
      maze::Grid grid;
      layStart(grid, s);
      const Lattice lattice(grid, Lattice::Keeps::Frontier);
      maze::Random layer;
      layer.pin(static_cast<uint64_t>(percent));
      digAtRandom(grid, layer, percent);
      grid.set(2, 2, Cell::Open);
      grid.set(4, 2, Cell::Wall);  // one frontier cell at least
      for (uint64_t seed = 1; seed <= 20; ++seed) {
        maze::Random literal;
        maze::Random kept;
        literal.pin(seed);
        kept.pin(seed);
        int64_t literalJumps = 0;
        Point p;
        do {
          p = lattice.randomOpenCell(literal);
          ++literalJumps;
        } while (boxedIn(lattice, p));
        int64_t keptJumps = 100;  // added to, not set
        const Point q = lattice.randomFrontierCell(kept, keptJumps);
        ASSERT_EQ(q, p) << "seed " << seed;
        ASSERT_EQ(keptJumps, 100 + literalJumps) << "seed " << seed;
        ASSERT_EQ(kept.next(1 << 30), literal.next(1 << 30))
            << "the same draws taken, seed " << seed;
      }
    }
  }
}

}  // namespace
