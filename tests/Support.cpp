#include "tests/Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>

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
