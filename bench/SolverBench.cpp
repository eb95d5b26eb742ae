// Every solver of the table on the 8K board's maze, 767x429 cells of wall-extending from a fixed
// number, perfect and with half its dead ends opened into loops: the time of one search at once,
// its time over depth-first's on the same maze, and the most memory it held, per cell. Depth-first
// is timed in turn with the solver, iteration by iteration, so that a machine busy with something
// else slows both alike and the ratio stays fair.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/Main.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "maze/Solver.h"

namespace {

std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

void noteAllocated(void* p) {
  if (!p) return;
  const size_t now = held += malloc_usable_size(p);
  size_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
}

}  // namespace

void* operator new(size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  noteAllocated(p);
  return p;
}
// The pair above allocates with malloc, so free is the matching release here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (p) held -= malloc_usable_size(p);
  std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr uint64_t kNumber = 20261214;
constexpr int32_t kCols = 767;
constexpr int32_t kRows = 429;

// The maze as its search finds it, and where its route runs.
struct Maze {
  maze::Layout layout = maze::Layout::square(kCols, kRows);
  std::vector<maze::Cell> cells;
  maze::Point start;
  maze::Point goal;
};

Maze makeMaze(int braid) {
  Maze m;
  maze::Run run;
  run.setRecording(false);
  run.setAnimated(false);
  run.layOut(m.layout);
  maze::PuzzleOptions options;
  options.braid = braid;
  run.setPuzzle(options);
  run.start(*maze::methodNamed("kabe"), kNumber);
  while (run.phase() != maze::Phase::Solving && run.step()) {
  }
  m.cells.assign(run.grid().data(), run.grid().data() + run.grid().size());
  m.start = run.ends().start;
  m.goal = run.ends().goal;
  return m;
}

// One search at once on the maze laid afresh; its seconds.
double solveOnce(const maze::SolverKind& kind, const Maze& m, maze::Grid& grid) {
  for (int32_t y = 0; y < kRows; ++y)
    grid.setRow(y, m.cells.data() + static_cast<size_t>(y) * kCols);
  const auto t0 = std::chrono::steady_clock::now();
  kind.make(grid, m.layout, m.start, m.goal)->solve();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void solve(benchmark::State& state, const maze::SolverKind& kind, int braid) {
  static const Maze kMazes[] = {makeMaze(0), makeMaze(50)};
  const Maze& m = kMazes[braid > 0 ? 1 : 0];
  const maze::SolverKind& depthFirst = *maze::solverNamed("depth-first");
  maze::Grid grid;
  grid.reset(kCols, kRows);
  double own = 0;
  double theirs = 0;
  size_t peakBytes = 0;
  for (auto _ : state) {
    theirs += solveOnce(depthFirst, m, grid);
    const size_t before = held.load();
    peak = before;
    const double seconds = solveOnce(kind, m, grid);
    peakBytes = std::max(peakBytes, peak.load() - before);
    own += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["x_depth_first"] = own / theirs;
  state.counters["bytes_per_cell"] =
      static_cast<double>(peakBytes) / (static_cast<double>(kCols) * kRows);
}

void registerAll() {
  for (const int braid : {0, 50}) {
    for (const maze::SolverKind& kind : maze::solvers()) {
      const std::string name =
          std::string("Solve/") + (braid > 0 ? "loops50/" : "perfect/") + kind.id;
      benchmark::RegisterBenchmark(name.c_str(), solve, kind, braid)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  return runBenchmarks(argc, argv);
}
