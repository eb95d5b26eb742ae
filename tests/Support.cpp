#include "tests/Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>

#include "maze/DisjointSets.h"
#include "maze/Shapes.h"

using maze::Area;
using maze::Cell;
using maze::Grid;
using maze::Point;

std::unique_ptr<PaintedRun> paintedOnBoard(int width, int height) {
  return std::make_unique<PaintedRun>(pictures::BoardLayout::fit(width, height));
}

std::unique_ptr<PaintedRun> paintedGrid(int32_t cols, int32_t rows) {
  return std::make_unique<PaintedRun>(pictures::BoardLayout::around(cols, rows));
}

std::unique_ptr<maze::Run> bareRun(int32_t cols, int32_t rows) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->layOut(cols, rows);
  return run;
}

namespace {

template <class Step>
int64_t stepUntilStopped(const Grid& grid, Step step) {
  const int64_t bound = 1000 + 100LL * grid.cols() * grid.rows();
  int64_t steps = 0;
  while (step()) {
    if (++steps > bound) {
      ADD_FAILURE() << "run did not end within " << bound << " steps";
      break;
    }
  }
  return steps;
}

}  // namespace

int64_t runOut(maze::Run& run) {
  return stepUntilStopped(run.grid(), [&run] { return run.step(); });
}

int64_t runOut(PaintedRun& painted) {
  return stepUntilStopped(painted.run.grid(), [&painted] { return painted.step(); });
}

StepCount runCounted(PaintedRun& painted) {
  StepCount count;
  const maze::Run& run = painted.run;
  stepUntilStopped(run.grid(), [&] {
    const maze::Phase phase = run.phase();
    if (!painted.step()) return false;
    ++(phase == maze::Phase::Solving ? count.solving : count.generating);
    return true;
  });
  return count;
}

std::vector<const maze::Method*> allMethods() {
  std::vector<const maze::Method*> all;
  for (const maze::Method& m : maze::methods()) all.push_back(&m);
  return all;
}

std::string methodTestName(const testing::TestParamInfo<const maze::Method*>& info) {
  std::string name = info.param->id;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

namespace {

bool passable(const Grid& grid, Area a, int32_t x, int32_t y) {
  return x >= a.left && x <= a.right && y >= a.top && y <= a.bottom && grid.at(x, y) != Cell::Wall;
}

constexpr int32_t kDx[4] = {1, 0, -1, 0};
constexpr int32_t kDy[4] = {0, 1, 0, -1};

// Breadth-first distances over passable cells from (sx, sy); -1 where unreachable.
std::vector<int32_t> distancesFrom(const Grid& grid, Area a, Point from) {
  std::vector<int32_t> dist(static_cast<size_t>(grid.cols()) * grid.rows(), -1);
  if (!passable(grid, a, from.x, from.y)) return dist;
  std::deque<Point> queue{from};
  dist[grid.indexOf(from.x, from.y)] = 0;
  while (!queue.empty()) {
    const Point p = queue.front();
    queue.pop_front();
    for (int d = 0; d < 4; ++d) {
      const int32_t nx = p.x + kDx[d];
      const int32_t ny = p.y + kDy[d];
      if (!passable(grid, a, nx, ny) || dist[grid.indexOf(nx, ny)] >= 0) continue;
      dist[grid.indexOf(nx, ny)] = dist[grid.indexOf(p.x, p.y)] + 1;
      queue.push_back({nx, ny});
    }
  }
  return dist;
}

}  // namespace

std::string perfectionFault(const Grid& grid, Area a) {
  int64_t nodes = 0;
  int64_t edges = 0;
  Point first{-1, -1};
  for (int32_t y = a.top; y <= a.bottom; ++y) {
    for (int32_t x = a.left; x <= a.right; ++x) {
      if (!passable(grid, a, x, y)) continue;
      if (first.x < 0) first = {x, y};
      ++nodes;
      edges += passable(grid, a, x + 1, y) + passable(grid, a, x, y + 1);
    }
  }
  if (nodes == 0) return "no open cell";
  const auto dist = distancesFrom(grid, a, first);
  int64_t reached = 0;
  for (int32_t y = a.top; y <= a.bottom; ++y)
    for (int32_t x = a.left; x <= a.right; ++x) reached += dist[grid.indexOf(x, y)] >= 0;
  std::ostringstream why;
  if (reached != nodes) why << reached << " of " << nodes << " open cells connected; ";
  if (edges != nodes - 1) why << edges << " joins for " << nodes << " cells (loops); ";
  return why.str();
}

std::string routeFault(const Grid& grid, Area a, Point start, Point goal) {
  const auto fromStart = distancesFrom(grid, a, start);
  const auto fromGoal = distancesFrom(grid, a, goal);
  const int32_t length = fromStart[grid.indexOf(goal.x, goal.y)];
  if (length < 0) return "goal unreachable";
  std::ostringstream why;
  for (int32_t y = 0; y < grid.rows(); ++y) {
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const size_t i = grid.indexOf(x, y);
      // In a tree a cell lies on the one start-goal path exactly when its distances add up.
      const bool onPath = fromStart[i] >= 0 && fromStart[i] + fromGoal[i] == length;
      const bool red = grid.at(x, y) == Cell::Route;
      if (onPath != red)
        why << "(" << x << "," << y << (red ? ") red off the path; " : ") path cell not red; ");
    }
  }
  return why.str();
}

namespace {
bool isWay(Cell c) { return c == Cell::Open || c == Cell::Route; }
}  // namespace

std::string shapeFault(const Grid& grid, const maze::Layout& layout) {
  return maze::withRooms(grid, layout, [&](const auto& rooms) -> std::string {
    std::ostringstream why;
    std::vector<uint8_t> used(grid.size(), 0);
    const auto mark = [&](Point p) { used[grid.indexOf(p.x, p.y)] = 1; };
    maze::DisjointSets sets;
    sets.reset(rooms.count());
    // The tree's ways from each room, for the path between the ends.
    std::vector<std::vector<int32_t>> ways(static_cast<size_t>(rooms.count()));
    int32_t passages = 0;
    for (int32_t index = 0; index < rooms.count(); ++index) {
      const auto room = rooms.roomAt(index);
      mark(rooms.cellOf(room));
      if (!isWay(rooms.room(room))) return (why << "room " << index << " is closed", why.str());
      for (int k = 0; k < rooms.edgeSlots(); ++k) {
        const int d = rooms.edgeDirection(k);
        const auto next = rooms.neighbour(room, d);
        if (!rooms.exists(next)) continue;
        mark(rooms.passageCell(room, d));
        const Cell passage = rooms.passage(room, d);
        if (!isWay(passage)) {
          if (passage != Cell::Wall)
            return (why << "passage of room " << index << " is red", why.str());
          continue;
        }
        const int32_t other = rooms.index(next);
        if (sets.find(index) == sets.find(other))
          return (why << "a loop closes between rooms " << index << " and " << other, why.str());
        sets.uniteRoots(sets.find(index), sets.find(other));
        ways[static_cast<size_t>(index)].push_back(other);
        ways[static_cast<size_t>(other)].push_back(index);
        ++passages;
      }
    }
    if (passages != rooms.count() - 1)
      return (why << passages << " passages for " << rooms.count() << " rooms", why.str());
    for (size_t i = 0; i < grid.size(); ++i)
      if (!used[i] && grid.at(i) != Cell::Wall)
        return (why << "cell " << i << " belongs to no room but is not wall", why.str());

    // The one path: from the goal, parents found by a search from the start.
    const int32_t start = rooms.index(rooms.roomOf(layout.start()));
    const int32_t goal = rooms.index(rooms.roomOf(layout.goal()));
    std::vector<int32_t> parent(static_cast<size_t>(rooms.count()), -1);
    std::vector<int32_t> todo{start};
    parent[static_cast<size_t>(start)] = start;
    while (!todo.empty()) {
      const int32_t at = todo.back();
      todo.pop_back();
      for (const int32_t next : ways[static_cast<size_t>(at)])
        if (parent[static_cast<size_t>(next)] < 0) {
          parent[static_cast<size_t>(next)] = at;
          todo.push_back(next);
        }
    }
    std::vector<uint8_t> onPath(static_cast<size_t>(rooms.count()), 0);
    for (int32_t at = goal;; at = parent[static_cast<size_t>(at)]) {
      onPath[static_cast<size_t>(at)] = 1;
      if (at == start) break;
    }
    for (int32_t index = 0; index < rooms.count(); ++index) {
      const bool red = rooms.room(rooms.roomAt(index)) == Cell::Route;
      if (red != (onPath[static_cast<size_t>(index)] != 0))
        return (
            why << "room " << index << (red ? " is red off the route" : " of the route is not red"),
            why.str());
    }
    return std::string();
  });
}

std::vector<Cell> cells(const Grid& grid) {
  std::vector<Cell> all;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) all.push_back(grid.at(x, y));
  return all;
}

namespace {
uint64_t fnv(uint64_t hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ULL;
  return hash;
}
constexpr uint64_t kFnvBasis = 0xCBF29CE484222325ULL;
}  // namespace

// Each cell as the 32-bit number it once was, so the recorded figures stay as they were.
uint64_t hashCells(const Grid& grid) {
  std::vector<int32_t> all;
  for (const Cell c : cells(grid)) all.push_back(static_cast<int32_t>(c));
  return fnv(kFnvBasis, all.data(), all.size() * sizeof(int32_t));
}

uint64_t hashBitmap(const pictures::Bitmap& picture) {
  return fnv(kFnvBasis, picture.bits(),
             static_cast<size_t>(picture.width()) * picture.height() * sizeof(uint32_t));
}
