// The explanation beside the board: what each step says it did and the method's figures, checked
// against what the step changed, and the same again after stepping back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Support.h"
#include "maze/Directions.h"
#include "maze/Explainer.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "maze/Solver.h"

namespace {

using maze::Cell;
using maze::Point;

struct Seen {
  maze::StepNote note;
  maze::Figures figures;
  bool operator==(const Seen&) const = default;
};

std::vector<Cell> cellsOf(const maze::Grid& grid) {
  return {grid.data(), grid.data() + grid.size()};
}

int64_t countCells(const maze::Grid& grid, const std::function<bool(Point, Cell)>& counted) {
  int64_t n = 0;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) n += counted({x, y}, grid.at(x, y)) ? 1 : 0;
  return n;
}

// The cells a step wrote, as (where, before, after).
struct Change {
  Point at;
  Cell before, after;
};
std::vector<Change> changes(const maze::Grid& grid, const std::vector<Cell>& before) {
  std::vector<Change> out;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const Cell was = before[static_cast<size_t>(y) * static_cast<size_t>(grid.cols()) +
                              static_cast<size_t>(x)];
      if (was != grid.at(x, y)) out.push_back({{x, y}, was, grid.at(x, y)});
    }
  return out;
}

bool changedTo(const std::vector<Change>& c, Point at, Cell after) {
  for (const Change& change : c)
    if (change.at == at && change.after == after) return true;
  return false;
}

bool isLattice(Point p) { return p.x % 2 == 0 && p.y % 2 == 0; }

// Open or red: a cell that is no wall.
bool isOpen(Cell v) { return v != Cell::Wall; }

// Separate pieces of the cells that are no wall, joined through their sides.
int64_t pieces(const maze::Grid& grid) {
  std::vector<bool> seen(grid.size(), false);
  int64_t count = 0;
  for (size_t first = 0; first < grid.size(); ++first) {
    if (seen[first] || !isOpen(grid.data()[first])) continue;
    ++count;
    std::vector<Point> stack{grid.pointOf(first)};
    seen[first] = true;
    while (!stack.empty()) {
      const Point p = stack.back();
      stack.pop_back();
      for (int d = 0; d < 4; ++d) {
        const Point q = maze::stepped(p, d);
        if (!grid.contains(q.x, q.y) || !isOpen(grid.at(q))) continue;
        const size_t k = grid.indexOf(q.x, q.y);
        if (seen[k]) continue;
        seen[k] = true;
        stack.push_back(q);
      }
    }
  }
  return count;
}

// A step of a room method on the square board, whose rooms are the odd cells and whose
// passages lie between them, as its note names them and its cells and figures show it.
struct RoomStep {
  const maze::Grid& grid;
  const std::vector<Change>& c;
  const maze::StepNote& n;
  const maze::Figures& f;
  const Seen& before;

  int64_t rooms(Cell v) const {
    return countCells(grid,
                      [v](Point p, Cell x) { return p.x % 2 == 1 && p.y % 2 == 1 && x == v; });
  }
  // The passage between the two rooms the note names.
  Point between() const { return {(n.from.x + n.to.x) / 2, (n.from.y + n.to.y) / 2}; }
  // Whether the step wrote v into the room reached, the room worked from, the passage between.
  bool toBecame(Cell v) const { return changedTo(c, n.to, v); }
  bool fromBecame(Cell v) const { return changedTo(c, n.from, v); }
  bool passageBecame(Cell v) const { return changedTo(c, between(), v); }
  int64_t grew(size_t k) const { return f[k] - before.figures[k]; }
  // The open ways out of a room.
  int ways(Point room) const {
    int open = 0;
    for (int d = 0; d < 4; ++d) open += isOpen(grid.at(maze::stepped(room, d))) ? 1 : 0;
    return open;
  }
};

// What the lit line of each room method means in the cells, and the figures the grid shows.
const std::pair<std::string_view, void (*)(const RoomStep&)> kRoomChecks[] = {
    {"backtracker",
     [](const RoomStep& s) {
       // The red path is the rooms still to back up along; every room it has entered is open.
       EXPECT_EQ(s.f[0], s.rooms(Cell::Growing));
       EXPECT_EQ(s.f[1], s.rooms(Cell::Growing) + s.rooms(Cell::Open));
       if (s.n.line == 3) {
         EXPECT_TRUE(s.toBecame(Cell::Growing) && s.passageBecame(Cell::Growing));
         return;
       }
       ASSERT_TRUE(s.n.line == 4 || s.n.line == 5);
       EXPECT_TRUE(s.fromBecame(Cell::Open));
       EXPECT_EQ(s.grew(0), -1);
       // Marked only where the walk turns back from a dead end.
       if (s.n.line == 4) {
         EXPECT_TRUE(s.passageBecame(Cell::Open));
         EXPECT_EQ(s.n.saying == 2, s.before.note.line == 3);
       }
     }},
    {"aldous-broder",
     [](const RoomStep& s) {
       EXPECT_EQ(s.f[0], s.rooms(Cell::Growing) + s.rooms(Cell::Open));
       EXPECT_EQ(s.grew(2), 1);
       // A room entered the first time opens the way it came by; any other step opens nothing.
       const bool opened = s.n.line == 3 || s.n.line == 4;
       ASSERT_TRUE(opened || s.n.line == 2);
       EXPECT_EQ(s.passageBecame(Cell::Open), opened);
       EXPECT_EQ(s.grew(0), opened ? 1 : 0);
       EXPECT_EQ(s.f[3], opened ? 0 : s.before.figures[3] + 1);
     }},
    {"wilson",
     [](const RoomStep& s) {
       EXPECT_EQ(s.f[0], s.rooms(Cell::Growing));
       EXPECT_EQ(s.f[1], s.rooms(Cell::Open));
       if (s.n.line == 3) {
         EXPECT_TRUE(s.toBecame(Cell::Growing) && s.passageBecame(Cell::Growing));
       } else if (s.n.line == 4) {
         // Back on its own walk: the loop goes back to wall, the room it reached stays red.
         EXPECT_EQ(s.grid.at(s.n.to), Cell::Growing);
         EXPECT_TRUE(std::any_of(s.c.begin(), s.c.end(),
                                 [](const Change& x) { return x.after == Cell::Wall; }));
         EXPECT_EQ(s.grew(3), 1);
       } else {
         ASSERT_TRUE(s.n.line == 5 || s.n.line == 6);
         EXPECT_EQ(s.grid.at(s.n.to), Cell::Open);
         EXPECT_TRUE(s.passageBecame(Cell::Open) && s.fromBecame(Cell::Open));
         EXPECT_EQ(s.f[0], 0);
         EXPECT_EQ(s.grew(2), 1);
       }
     }},
    {"prim",
     [](const RoomStep& s) {
       EXPECT_EQ(s.f[0], s.rooms(Cell::Open));
       EXPECT_EQ(s.f[1], s.rooms(Cell::Growing));
       ASSERT_TRUE(s.n.line == 5 || s.n.line == 6);
       EXPECT_EQ(s.grid.at(s.n.from), Cell::Open);
       EXPECT_TRUE(s.toBecame(Cell::Open) && s.passageBecame(Cell::Open));
       EXPECT_EQ(s.grew(0), 1);
       // The walls thrown away on the way, said unless the step ends the maze.
       if (s.n.line == 5) {
         EXPECT_EQ(s.grew(3) > 0, s.n.saying == 2);
       }
     }},
    {"simple-prim",
     [](const RoomStep& s) {
       EXPECT_EQ(s.f[0], s.rooms(Cell::Open));
       EXPECT_EQ(s.f[1], s.rooms(Cell::Growing));
       EXPECT_EQ(s.f[2], s.rooms(Cell::Wall));
       ASSERT_TRUE(s.n.line == 4 || s.n.line == 5);
       EXPECT_TRUE(s.toBecame(Cell::Open) && s.passageBecame(Cell::Open));
       EXPECT_EQ(s.n.line == 5, s.f[1] == 0);
     }},
    {"kruskal",
     [](const RoomStep& s) {
       // One wall opened a step, and the sets are the pieces of open cells.
       ASSERT_TRUE(s.n.line == 4 || s.n.line == 5);
       ASSERT_EQ(s.c.size(), 1U);
       EXPECT_TRUE(s.passageBecame(Cell::Open));
       EXPECT_EQ(s.f[0], pieces(s.grid));
       EXPECT_EQ(s.grew(1), 1);
       // Marked where both sides had a way open already: two sets of more than one room.
       if (s.n.line == 4) {
         EXPECT_EQ(s.n.saying == 2, s.ways(s.n.from) > 1 && s.ways(s.n.to) > 1);
       }
     }},
    {"growing-tree",
     [](const RoomStep& s) {
       EXPECT_EQ(s.f[0], s.rooms(Cell::Growing));
       EXPECT_EQ(s.f[1], s.rooms(Cell::Open));
       EXPECT_EQ(s.f[2], s.rooms(Cell::Wall));
       if (s.n.line == 3) {
         EXPECT_TRUE(s.toBecame(Cell::Growing) && s.passageBecame(Cell::Open));
       } else {
         ASSERT_TRUE(s.n.line == 4 || s.n.line == 5);
         ASSERT_EQ(s.c.size(), 1U);
         EXPECT_TRUE(s.fromBecame(Cell::Open));
       }
     }},
    {"hunt-and-kill",
     [](const RoomStep& s) {
       EXPECT_EQ(s.f[0], s.rooms(Cell::Open));
       EXPECT_EQ(s.f[1], s.rooms(Cell::Wall));
       EXPECT_EQ(s.grew(2), s.n.saying == 3 || s.n.saying == 5 ? 1 : 0);
       if (s.n.line == 3) {
         EXPECT_TRUE(s.c.empty());  // a row hunted in vain
         return;
       }
       ASSERT_TRUE(s.n.line == 2 || s.n.line == 4 || s.n.line == 5);
       EXPECT_EQ(s.grid.at(s.n.from), Cell::Open);
       EXPECT_TRUE(s.toBecame(Cell::Open) && s.passageBecame(Cell::Open));
     }},
    {"eller",
     [](const RoomStep& s) {
       const bool merged = s.n.saying == 2 || s.n.saying == 5;
       if (s.n.line == 4) {
         EXPECT_TRUE(s.toBecame(Cell::Open) && s.passageBecame(Cell::Open));
         EXPECT_EQ(s.grew(2), 1);
       } else if (s.n.line == 6) {
         EXPECT_EQ(s.f[1], 1);
         EXPECT_EQ(s.f[0], (s.grid.rows() - 1) / 2);
       } else if (s.n.saying != 1) {
         // Along the row: the wall to the west opens exactly when two sets become one.
         ASSERT_TRUE(s.n.line == 2 || s.n.line == 3);
         EXPECT_EQ(s.passageBecame(Cell::Open), merged);
         EXPECT_EQ(s.grew(1), merged ? -1 : 0);
       }
     }},
    {"binary-tree",
     [](const RoomStep& s) {
       ASSERT_EQ(s.c.size(), 1U);
       EXPECT_TRUE(s.passageBecame(Cell::Open));
       EXPECT_EQ(s.grew(0), s.n.way == maze::kUp ? 1 : 0);
       EXPECT_EQ(s.grew(1), s.n.way == maze::kLeft ? 1 : 0);
       // Without a choice only in the top row and the left column.
       if (s.n.line == 3) {
         EXPECT_TRUE(s.n.from.x == 1 || s.n.from.y == 1);
       } else if (s.n.line == 2) {
         EXPECT_TRUE(s.n.from.x > 1 && s.n.from.y > 1);
       }
     }},
    {"sidewinder",
     [](const RoomStep& s) {
       if (s.n.line == 1) {
         EXPECT_TRUE(s.fromBecame(Cell::Open));
         EXPECT_EQ(s.n.saying == 2, s.passageBecame(Cell::Open));
       } else if (s.n.line == 3) {
         EXPECT_TRUE(s.fromBecame(Cell::Open) && s.passageBecame(Cell::Open));
         EXPECT_EQ(s.grew(0), 1);
       } else {
         // Closing a run opens north from one of its rooms and starts the next run empty.
         ASSERT_TRUE(s.n.line == 4 || s.n.line == 5);
         EXPECT_EQ(s.n.way, maze::kUp);
         EXPECT_TRUE(s.passageBecame(Cell::Open));
         EXPECT_EQ(s.f[0], 0);
         EXPECT_EQ(s.grew(1), 1);
       }
     }},
    {"division",
     [](const RoomStep& s) {
       // One straight wall across the chamber it names, its one gap between the rooms named.
       ASSERT_TRUE(s.n.line == 4 || s.n.line == 6);
       const bool across = s.n.way == maze::kRight;
       ASSERT_EQ(s.c.size(), static_cast<size_t>(2 * (across ? s.f[3] : s.f[2]) - 2));
       for (const Change& x : s.c) {
         EXPECT_EQ(x.after, Cell::Wall);
         EXPECT_EQ(across ? x.at.x : x.at.y, across ? s.between().x : s.between().y);
       }
       EXPECT_EQ(s.grid.at(s.between()), Cell::Open);
       EXPECT_EQ(s.grew(1), 1);
       EXPECT_EQ(s.n.line == 6, s.f[0] == 0);
     }},
};

// What a method's step must have done for the line it lights and the figures it gives.
void expectStepDid(const maze::Method& method, const maze::Run& run, const std::vector<Change>& c,
                   const Seen& now, const Seen& before) {
  const maze::StepNote& n = now.note;
  const maze::Grid& grid = run.grid();
  const std::string id = method.id;
  if (id == "bou") {
    // One bar toppled from the pillar named, and one pillar more counted as fallen.
    ASSERT_EQ(c.size(), 1U);
    EXPECT_EQ(c[0].at, n.to);
    EXPECT_EQ(c[0].after, Cell::Wall);
    EXPECT_TRUE(n.line == 4 || n.line == 5);
    EXPECT_EQ(now.figures[0], before.figures[0] + 1);
    EXPECT_EQ(now.figures[0] + now.figures[1], before.figures[0] + before.figures[1]);
  } else if (id == "ana") {
    if (n.line == 5) {
      EXPECT_TRUE(c.empty());
      EXPECT_EQ(now.figures[1], 0);
      return;
    }
    // Two cells dug, the lattice cell named the second; the dug count says the grid's.
    ASSERT_EQ(n.line, 3);
    ASSERT_EQ(c.size(), 2U);
    EXPECT_TRUE(changedTo(c, n.to, Cell::Open));
    EXPECT_TRUE(changedTo(c, maze::stepped(n.from, n.way), Cell::Open));
    EXPECT_EQ(now.figures[2] > before.figures[2], n.saying == 2);
    EXPECT_EQ(now.figures[0], countCells(grid, [&](Point p, Cell v) {
                return isLattice(p) && p.x >= 2 && p.y >= 2 && p.x <= grid.cols() - 3 &&
                       p.y <= grid.rows() - 3 && v == Cell::Open;
              }));
  } else if (id == "kabe") {
    // The red wall's length is the grid's red cells; growing adds two of them.
    EXPECT_EQ(now.figures[0], countCells(grid, [](Point, Cell v) { return v == Cell::Growing; }));
    if (n.line == 5) {
      EXPECT_TRUE(changedTo(c, n.to, Cell::Growing));
      EXPECT_TRUE(changedTo(c, maze::stepped(n.from, n.way), Cell::Growing));
    } else {
      ASSERT_TRUE(n.line == 6 || n.line == 7);
      EXPECT_EQ(grid.at(n.to), Cell::Wall);
      EXPECT_EQ(now.figures[2], before.figures[2] + 1);
    }
    EXPECT_EQ(now.figures[3] > before.figures[3], n.saying == 4 || n.saying == 5);
  }
  const auto* room = std::find_if(std::begin(kRoomChecks), std::end(kRoomChecks),
                                  [&](const auto& check) { return check.first == id; });
  if (room != std::end(kRoomChecks))
    room->second(RoomStep{grid, c, n, now.figures, before});
  else
    EXPECT_TRUE(id == "bou" || id == "ana" || id == "kabe") << "no checks for " << id;
}

class ExplainEveryMethod : public testing::TestWithParam<const maze::Method*> {};

TEST_P(ExplainEveryMethod, EachStepSaysWhatItDidAndSteppingBackRestoresIt) {
  const maze::Method& method = *GetParam();
  ASSERT_NE(method.explanation, nullptr);
  const maze::Explanation& text = *method.explanation;
  auto painted = paintedGrid(21, 15);
  maze::Run& run = painted->run;
  run.setWatchedSearch(true);
  ASSERT_TRUE(painted->start(method, 4242));
  std::vector<Seen> seen{{run.note(), run.figures()}};
  EXPECT_EQ(seen[0].note.saying, 0);
  maze::Explainer explainer;
  while (run.phase() == maze::Phase::Generating) {
    const std::vector<Cell> before = cellsOf(run.grid());
    ASSERT_TRUE(painted->step());
    const Seen now{run.note(), run.figures()};
    const maze::StepNote& n = now.note;
    ASSERT_GE(n.line, 0);
    ASSERT_LT(static_cast<size_t>(n.line), text.code.size());
    ASSERT_GE(n.saying, 0);
    ASSERT_LT(static_cast<size_t>(n.saying), text.sayings.size());
    if (n.way >= 0) {
      // The room reached lies the named way from the room worked from.
      const int32_t dx = n.to.x - n.from.x;
      const int32_t dy = n.to.y - n.from.y;
      const int32_t by = dx != 0 ? dx / maze::kStepX[static_cast<size_t>(n.way)]
                                 : dy / maze::kStepY[static_cast<size_t>(n.way)];
      EXPECT_GT(by, 0);
      EXPECT_EQ(n.to, maze::stepped(n.from, n.way, by));
    }
    expectStepDid(method, run, changes(run.grid(), before), now, seen.back());
    seen.push_back(now);
    explainer.follow(run);
    ASSERT_EQ((Seen{explainer.note(), explainer.figures()}), now) << "step " << seen.size() - 1;
  }
  runOut(*painted);
  const auto last = static_cast<int64_t>(run.history().phases());

  // Stepping back and forth lands on exactly what each step said.
  for (const int64_t at : {last / 2, int64_t{0}, last / 3 + 1, last - 1, int64_t{1}, last}) {
    while (run.stepIndex() > at) run.back();
    while (run.stepIndex() < at) run.step();
    explainer.follow(run);
    const size_t shown = static_cast<size_t>(std::min<int64_t>(at, std::ssize(seen) - 1));
    EXPECT_EQ((Seen{explainer.note(), explainer.figures()}), seen[shown]) << "at step " << at;
    EXPECT_EQ(explainer.searching(), at > run.searchFrom());
  }
  // Forward from where it stands costs no new run of its own.
  const int64_t restarts = explainer.restarts();
  run.home();
  explainer.follow(run);
  for (int i = 0; i < 5 && run.step(); ++i) explainer.follow(run);
  EXPECT_EQ(explainer.restarts(), restarts + 1);
}

// At no wait a run keeps only the notes of the steps its timeline marks, and of its last step:
// the same marks, last note and figures as the same maze watched.
TEST_P(ExplainEveryMethod, AnUnwatchedRunMarksTheStepsAWatchedOneDoes) {
  const maze::Method& method = *GetParam();
  std::vector<maze::RunMark> marks[2];
  Seen last[2];
  for (const bool watched : {false, true}) {
    maze::Run run;
    run.layOut(21, 15);
    run.setAnimated(watched);
    ASSERT_TRUE(run.start(method, 4242));
    while (run.phase() == maze::Phase::Generating) ASSERT_TRUE(run.step());
    marks[watched] = {run.marks().begin(), run.marks().end()};
    last[watched] = {run.note(), run.figures()};
  }
  EXPECT_EQ(marks[false], marks[true]);
  EXPECT_EQ(last[false], last[true]);
}

INSTANTIATE_TEST_SUITE_P(All, ExplainEveryMethod, testing::ValuesIn(allMethods()), methodTestName);

TEST(Explain, MarksAreTheMarkedSayingsOfTheRecordedRun) {
  const maze::Method& kabe = *maze::methodNamed("kabe");
  auto painted = paintedGrid(31, 21);
  maze::Run& run = painted->run;
  ASSERT_TRUE(painted->start(kabe, 6198683211));
  std::vector<maze::RunMark> expected;
  while (run.phase() == maze::Phase::Generating) {
    painted->step();
    const int8_t saying = run.note().saying;
    if (kabe.explanation->sayings[static_cast<size_t>(saying)].mark)
      expected.push_back({run.stepIndex(), saying});
  }
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(std::vector<maze::RunMark>(run.marks().begin(), run.marks().end()), expected);
  EXPECT_EQ(run.generatedAt(), run.stepIndex());
  // Stepping back leaves them as the run made them.
  run.home();
  EXPECT_EQ(run.marks().size(), expected.size());
}

// Every move of a watched search, on a perfect maze and on one with loops, lights a line of the
// solver's own pseudo-code, says one of its own sentences and names rooms of the maze.
TEST(Explain, EverySolverSaysEachMoveOfAWatchedSearch) {
  for (const maze::SolverKind& kind : maze::solvers()) {
    ASSERT_NE(kind.explanation, nullptr) << kind.id;
    const maze::Explanation& text = *kind.explanation;
    EXPECT_EQ(text.figures.size(), 3U) << kind.id;  // the report's visited, moves and route
    for (const int braid : {0, 50}) {
      SCOPED_TRACE(testing::Message() << kind.id << " loops " << braid << "%");
      maze::Run run;
      run.layOut(21, 15);
      maze::PuzzleOptions options;
      options.braid = braid;
      run.setPuzzle(options);
      run.setSolver(&kind);
      run.setWatchedSearch(true);
      ASSERT_TRUE(run.start(*maze::methodNamed("backtracker"), 77));
      while (run.phase() != maze::Phase::Solving && run.step()) {
      }
      int64_t moves = 0;
      while (run.phase() == maze::Phase::Solving) {
        ASSERT_TRUE(run.step());
        ++moves;
        const maze::StepNote n = run.searchNote();
        ASSERT_GE(n.line, 0) << "move " << moves;
        EXPECT_LT(static_cast<size_t>(n.line), text.code.size()) << "move " << moves;
        ASSERT_GE(n.saying, 0) << "move " << moves;
        EXPECT_LT(static_cast<size_t>(n.saying), text.sayings.size()) << "move " << moves;
        EXPECT_NE(run.grid().at(n.from), Cell::Wall) << "move " << moves;
      }
      EXPECT_EQ(moves, run.solveReport().moves);
    }
  }
}

}  // namespace
