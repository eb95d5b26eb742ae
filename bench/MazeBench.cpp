// Whole runs, start patterns and single phase calls of the three methods on boards from the
// designed window up to a whole 8K screen, always from the same seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/Ratios.h"
#include "maze/Maze.h"

namespace {

struct Board {
  const char* name;
  int width, height;
};
constexpr Board kBoards[] = {{"600x375", 600, 375}, {"1920x1055", 1920, 1055}, {"7680x4295", 7680, 4295}};

struct Method {
  const char* name;
  TMzMode start;
};
constexpr Method kMethods[] = {{"Bou", mmBouStart}, {"Ana", mmAnaStart}, {"Kabe", mmKabeStart}};

constexpr uint64_t kSeed = 20261214;

void setCellCounter(benchmark::State& state, const TMaze& maze) {
  state.counters["cells"] = static_cast<double>(maze.mzCols) * maze.mzRows;
  state.counters["per_cell"] = benchmark::Counter(
      static_cast<double>(maze.mzCols) * maze.mzRows,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Generation and solve, in one no-wait call as the window runs it.
void wholeRun(benchmark::State& state, Method method, Board board) {
  TMaze maze;
  maze.mzResize(board.width, board.height);
  maze.mzFast = true;
  for (auto _ : state) {
    maze.mzRng.pin(kSeed);
    maze.mzMode = method.start;
    maze.mzMake();
  }
  setCellCounter(state, maze);
}

// The floor every run pays: painting the start pattern over the whole board.
void startPattern(benchmark::State& state, Method method, Board board) {
  TMaze maze;
  maze.mzResize(board.width, board.height);
  for (auto _ : state) {
    maze.mzRng.pin(kSeed);
    maze.mzMode = method.start;
    maze.mzMake();
  }
  setCellCounter(state, maze);
}

// The longest single phase call of a run: what one tick of the timer may have to wait for.
void worstPhase(benchmark::State& state, Method method, Board board) {
  TMaze maze;
  maze.mzResize(board.width, board.height);
  double worst = 0;
  double calls = 0;
  for (auto _ : state) {
    maze.mzRng.pin(kSeed);
    maze.mzMode = method.start;
    calls = 0;
    while (maze.mzMode != mmIdle) {
      const bool start = maze.mzMode == method.start;
      const auto t0 = std::chrono::steady_clock::now();
      maze.mzMake();
      const auto t1 = std::chrono::steady_clock::now();
      ++calls;
      // The start phase paints the whole board once per run; it is the floor, not a step.
      if (!start) worst = std::max(worst, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["calls"] = calls;
}

void registerAll() {
  for (const Method& m : kMethods) {
    for (const Board& b : kBoards) {
      benchmark::RegisterBenchmark((std::string("WholeRun/") + m.name + "/" + b.name).c_str(),
                                   wholeRun, m, b)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((std::string("StartPattern/") + m.name + "/" + b.name).c_str(),
                                   startPattern, m, b)
          ->Unit(benchmark::kMillisecond);
    }
    const Board& large = kBoards[2];
    benchmark::RegisterBenchmark((std::string("WorstPhase/") + m.name + "/" + large.name).c_str(),
                                 worstPhase, m, large)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
