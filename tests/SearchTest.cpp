// The watched search: one move per step, never outside the maze, ending exactly as the one-step
// search does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "maze/Solver.h"
#include "tests/Support.h"

namespace {

using maze::Cell;
using maze::Phase;
using Cells = std::vector<Cell>;

class WatchedSearchTest : public testing::TestWithParam<MethodCase> {};

TEST_P(WatchedSearchTest, MovesOneCellAStepAndEndsAsTheOneStepSearch) {
  const auto [method, grid, number] = GetParam();
  SCOPED_TRACE(std::string(method->id) + " number " + std::to_string(number));
  auto once = paintedGrid(grid.cols, grid.rows);
  once->start(*method, number);
  runOut(*once);

  auto watched = paintedGrid(grid.cols, grid.rows);
  const maze::Run& run = watched->run;
  watched->run.setWatchedSearch(true);
  watched->start(*method, number);
  while (run.phase() != Phase::Solving) watched->step();
  const maze::Area area = maze::areaOf(run.grid(), *method);
  const maze::Point start = watched->run.cursor();
  auto before = cells(run.grid());
  int64_t moves = 0;
  while (run.phase() == Phase::Solving) {
    watched->step();
    ++moves;
    ASSERT_LT(moves, 4LL * grid.cols * grid.rows) << "search does not end";
    const auto after = cells(run.grid());
    int changed = 0;
    for (size_t i = 0; i < after.size(); ++i) {
      if (after[i] == before[i]) continue;
      ++changed;
      const maze::Point p = run.grid().pointOf(i);
      ASSERT_TRUE(p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom)
          << "wrote (" << p.x << "," << p.y << ") outside the maze";
      if (run.phase() != Phase::Solving) continue;
      // The cursor stands where the move went: into the new route cell, or back from the tried
      // one to its neighbour.
      const int32_t dx = std::abs(run.cursor().x - p.x);
      const int32_t dy = std::abs(run.cursor().y - p.y);
      if (after[i] == Cell::Route) {
        ASSERT_EQ(dx + dy, 0) << "move " << moves;
      } else {
        ASSERT_EQ(after[i], Cell::Tried) << "move " << moves;
        ASSERT_EQ(dx + dy, 1) << "move " << moves;
      }
    }
    if (run.phase() == Phase::Solving) {
      ASSERT_EQ(changed, 1) << "move " << moves;
    }
    before = after;
  }
  EXPECT_GT(moves, 1);
  EXPECT_EQ(watched->run.cursor(), start) << "back at the start";
  EXPECT_EQ(cells(run.grid()), cells(once->run.grid()));
  EXPECT_EQ(hashBitmap(watched->painter.picture()), hashBitmap(once->painter.picture()));
}

INSTANTIATE_TEST_SUITE_P(All, WatchedSearchTest,
                         testing::Combine(testing::ValuesIn(allMethods()),
                                          testing::Values(GridSize{7, 7}, GridSize{13, 9},
                                                          GridSize{59, 37}),
                                          testing::Values(1u, 42u, 2718281828u)));

// Unanimated the search is one step, watched or not; a search under way finishes within the
// same call when the rest of the run goes at once.
TEST(WatchedSearchTest, TheRestAtOnceFinishesTheSearchInOneCall) {
  auto painted = paintedGrid(21, 15);
  const maze::Run& run = painted->run;
  painted->run.setWatchedSearch(true);
  painted->start(*maze::methodNamed("bou"), 3);
  while (run.phase() != Phase::Solving) painted->step();
  for (int i = 0; i < 5; ++i) painted->step();
  ASSERT_EQ(run.phase(), Phase::Solving);
  painted->run.end();
  EXPECT_EQ(run.phase(), Phase::Idle);
  for (const Cell v : cells(run.grid())) EXPECT_NE(v, Cell::Tried);
  const maze::Area a = maze::areaOf(run.grid(), *run.method());
  EXPECT_EQ(routeFault(run.grid(), a, {a.left, a.top}, {a.right, a.bottom}), "");
}

// The search that nobody watches walks without painting and writes the route once it is found.
// On every method's mazes, on every arrangement it works on, it must leave what the watched
// search leaves: the same cells, the same report, and, recorded, the route's cells in the order
// the watched search painted them, the start last, as the step's net writes.
struct UnwatchedCase {
  const char* method;
  const char* shape;
  maze::Layout layout;
  maze::PuzzleOptions puzzle{};
  const char* solver = nullptr;  // the default: depth-first on a perfect maze
};
void PrintTo(const UnwatchedCase& c, std::ostream* os) { *os << c.method << " on " << c.shape; }

maze::Layout ringOfSquares() {
  maze::Mask mask;
  mask.cols = 7;
  mask.rows = 5;
  for (const char* row : {"#######", "#.....#", "#.###.#", "#.....#", "#######"})
    for (const char* c = row; *c; ++c) mask.on.push_back(*c == '#');
  return maze::Layout::masked(mask);
}

maze::PuzzleOptions endsOf(maze::EndsChoice ends, int braid = 0) {
  maze::PuzzleOptions o;
  o.ends = ends;
  o.braid = braid;
  return o;
}

std::vector<UnwatchedCase> unwatchedCases() {
  const std::vector<std::pair<const char*, maze::Layout>> shapes = {
      {"square", maze::Layout::square(21, 15)}, {"square59x37", maze::Layout::square(59, 37)},
      {"hex", maze::Layout::hex(9, 7)},         {"triangle", maze::Layout::triangle(12, 6)},
      {"circle", maze::Layout::circle(6)},      {"mask", ringOfSquares()}};
  std::vector<UnwatchedCase> cases;
  for (const maze::Method& m : maze::methods())
    for (const auto& [name, layout] : shapes)
      if (m.worksOn(layout.shape())) cases.push_back({m.id, name, layout});
  // Other ends, and a depth-first search chosen for a maze with loops, where what it entered
  // must be remembered.
  for (const char* method : {"bou", "ana", "kabe", "wilson"}) {
    cases.push_back(
        {method, "farthest", maze::Layout::square(31, 21), endsOf(maze::EndsChoice::Farthest)});
    cases.push_back(
        {method, "border", maze::Layout::square(31, 21), endsOf(maze::EndsChoice::Border)});
    cases.push_back({method, "loops", maze::Layout::square(31, 21),
                     endsOf(maze::EndsChoice::Corners, 50), "depth-first"});
  }
  cases.push_back({"backtracker", "hex_loops", maze::Layout::hex(9, 7),
                   endsOf(maze::EndsChoice::Farthest, 100), "depth-first"});
  return cases;
}

struct Searched {
  Cells cells;
  maze::SolveReport report;
  int64_t calls = 0;
  std::vector<maze::History::Write> writes;  // the search's net writes, when it was one step
};

Searched searched(const UnwatchedCase& c, uint64_t number, bool watched, bool recorded) {
  maze::Run run;
  run.setRecording(recorded);
  run.setAnimated(watched);
  run.setWatchedSearch(watched);
  run.layOut(c.layout);
  run.setPuzzle(c.puzzle);
  run.setSolver(c.solver ? maze::solverNamed(c.solver) : nullptr);
  EXPECT_TRUE(run.start(*maze::methodNamed(c.method), number));
  while (run.phase() != Phase::Solving && run.step()) {
  }
  Searched s;
  if (watched) {
    // The watched search's net writes of the route, in the order they were first painted.
    const size_t first = run.history().position();
    while (run.phase() == Phase::Solving) run.step();
    s.cells = cells(run.grid());
    std::vector<bool> painted(s.cells.size());
    for (size_t phase = first; phase < run.history().phases(); ++phase)
      for (const maze::History::Write& w : run.history().writesOf(phase))
        if (w.after == Cell::Route && s.cells[w.index] == Cell::Route && !painted[w.index]) {
          painted[w.index] = true;
          s.writes.push_back({w.index, Cell::Open, Cell::Route});
        }
  } else {
    run.step();
    if (recorded) {
      const auto writes = run.history().writesOf(run.history().position() - 1);
      s.writes.assign(writes.begin(), writes.end());
    }
    s.cells = cells(run.grid());
  }
  EXPECT_EQ(run.phase(), Phase::Idle);
  s.report = run.solveReport();
  s.calls = run.calls();
  return s;
}

class UnwatchedSearchTest : public testing::TestWithParam<UnwatchedCase> {};

TEST_P(UnwatchedSearchTest, LeavesTheWatchedSearchsRouteReportAndWrites) {
  const UnwatchedCase& c = GetParam();
  for (const uint64_t number : {uint64_t{1}, uint64_t{42}, uint64_t{3141592653}}) {
    SCOPED_TRACE("number " + std::to_string(number));
    const Searched watched = searched(c, number, true, true);
    ASSERT_TRUE(watched.report.found);
    ASSERT_EQ(watched.writes.size(), static_cast<size_t>(std::count(
                                         watched.cells.begin(), watched.cells.end(), Cell::Route)));
    const Searched recorded = searched(c, number, false, true);
    EXPECT_EQ(recorded.cells, watched.cells);
    EXPECT_EQ(recorded.report, watched.report);
    EXPECT_EQ(recorded.calls, watched.calls);
    EXPECT_EQ(recorded.writes, watched.writes);
    const Searched bare = searched(c, number, false, false);
    EXPECT_EQ(bare.cells, watched.cells);
    EXPECT_EQ(bare.report, watched.report);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, UnwatchedSearchTest, testing::ValuesIn(unwatchedCases()),
                         [](const testing::TestParamInfo<UnwatchedCase>& info) {
                           std::string name =
                               std::string(info.param.method) + "_" + info.param.shape;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

// Grids no method leaves, where the search meets loops, open fields and cells beside a passage:
// at once it ends as the watched search does, in the cells and in its report.
struct Pattern {
  const char* name;
  std::vector<const char*> rows;  // # wall, S start, G goal, anything else open
};
void PrintTo(const Pattern& p, std::ostream* os) { *os << p.name; }

class DepthFirstPatternTest : public testing::TestWithParam<Pattern> {};

TEST_P(DepthFirstPatternTest, AtOnceEndsAsTheWatchedSearch) {
  const Pattern& p = GetParam();
  const auto cols = static_cast<int32_t>(std::string(p.rows.front()).size());
  const auto rows = static_cast<int32_t>(p.rows.size());
  const auto draw = [&](maze::Grid& grid, maze::Point& start, maze::Point& goal) {
    grid.reset(cols, rows);
    for (int32_t y = 0; y < rows; ++y)
      for (int32_t x = 0; x < cols; ++x) {
        const char ch = p.rows[static_cast<size_t>(y)][x];
        grid.set(x, y, ch == '#' ? Cell::Wall : Cell::Open);
        if (ch == 'S') start = {x, y};
        if (ch == 'G') goal = {x, y};
      }
  };
  maze::Grid once, watched;
  maze::Point start, goal;
  draw(once, start, goal);
  draw(watched, start, goal);
  ASSERT_TRUE(once.hasCells());
  const auto atOnce = maze::makeDepthFirst(once, start, goal);
  atOnce->solve();
  const auto stepwise = maze::makeDepthFirst(watched, start, goal);
  for (int moves = 0; !stepwise->step(); ++moves) ASSERT_LT(moves, 100000);
  EXPECT_EQ(cells(once), cells(watched));
  EXPECT_EQ(atOnce->report(), stepwise->report());
}

INSTANTIATE_TEST_SUITE_P(
    Grids, DepthFirstPatternTest,
    testing::Values(
        Pattern{"open_field",
                {"#########", "#S......#", "#.......#", "#.......#", "#......G#", "#########"}},
        // A room method's cells, but for a cell open beside a passage: the way on ahead is a
        // dead end, the goal lies through that cell.
        Pattern{"through_beside_a_passage",
                {"#######", "#S..###", "##.####", "#G..###", "#######", "#######"}},
        Pattern{"open_beside_a_passage",
                {"#########", "#S......#", "######..#", "#G......#", "#########", "#########"}},
        Pattern{"loops",
                {"#########", "#S......#", "#.#.#.#.#", "#.......#", "#.#.#.#.#", "#......G#",
                 "#########"}},
        Pattern{"unreachable",
                {"#########", "#S..#...#", "#.#.#.#.#", "#...#..G#", "#.#.#.#.#", "#...#...#",
                 "#########"}},
        Pattern{"open_border",
                {"S........", ".#.#.#.#.", ".........", ".#.#.#.#.", ".........", ".#.#.#.#G"}},
        Pattern{"goal_on_a_passage",
                {"#########", "#S......#", "#.#####.#", "#...G...#", "#.#####.#", "#.......#",
                 "#########"}}),
    [](const testing::TestParamInfo<Pattern>& info) { return std::string(info.param.name); });

}  // namespace
