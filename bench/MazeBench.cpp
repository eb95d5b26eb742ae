// Whole runs, start patterns and single steps of every method on boards from the
// designed window up to a whole 8K screen, always from the same seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/Main.h"
#include "bench/Ratios.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "pictures/BoardPainter.h"

namespace {

struct Board {
  const char* name;
  int width, height;
};
constexpr Board kBoards[] = {
    {"600x375", 600, 375}, {"1920x1055", 1920, 1055}, {"7680x4295", 7680, 4295}};

constexpr uint64_t kSeed = 20261214;

// A run with its board's picture, recorded, as the window keeps them on a board of that size.
struct PaintedRun {
  explicit PaintedRun(Board board) {
    const auto layout = pictures::BoardLayout::fit(board.width, board.height);
    run.layOut(layout.cols, layout.rows);
    painter.layOut(layout);
  }

  maze::Run run;
  pictures::BoardPainter painter{run.grid()};
};

void setCellCounter(benchmark::State& state, const maze::Grid& grid) {
  state.counters["cells"] = static_cast<double>(grid.cols()) * grid.rows();
  state.counters["per_cell"] = benchmark::Counter(
      static_cast<double>(grid.cols()) * grid.rows(),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// With no-wait, generation and solve at once as the window runs them; without, the start pattern
// alone: the floor every run pays, painting its start pattern over the whole board.
void runFromStart(benchmark::State& state, const maze::Method& method, Board board, bool noWait) {
  PaintedRun painted(board);
  maze::Run& run = painted.run;
  for (auto _ : state) {
    run.setAnimated(!noWait);
    run.start(method, kSeed);
    if (noWait) run.end();
    painted.painter.flush();
  }
  setCellCounter(state, run.grid());
}

// The longest single driver call of a run: what one tick of the timer may have to wait for. The
// start paints the whole board once and the solve searches the whole maze in one call, so they
// are reported apart from the steps. Every iteration repeats the same run call for call, and
// each call counts with its fastest time: a call that another program interrupted once is not
// slow in itself.
void worstPhase(benchmark::State& state, const maze::Method& method, Board board) {
  enum class Call : uint8_t { Start, Step, Solve };
  PaintedRun painted(board);
  maze::Run& run = painted.run;
  std::vector<double> fastest;
  std::vector<Call> kinds;
  const auto timed = [&](size_t call, Call kind, auto&& driverCall) {
    const auto t0 = std::chrono::steady_clock::now();
    driverCall();
    painted.painter.flush();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (call == fastest.size()) {
      fastest.push_back(ms);
      kinds.push_back(kind);
    } else {
      fastest[call] = std::min(fastest[call], ms);
    }
  };
  for (auto _ : state) {
    timed(0, Call::Start, [&] { run.start(method, kSeed); });
    for (size_t call = 1; run.phase() != maze::Phase::Idle; ++call) {
      const Call kind = run.phase() == maze::Phase::Solving ? Call::Solve : Call::Step;
      timed(call, kind, [&] { run.step(); });
    }
  }
  double worst[3] = {0, 0, 0};
  for (size_t call = 0; call < fastest.size(); ++call) {
    double& w = worst[static_cast<size_t>(kinds[call])];
    w = std::max(w, fastest[call]);
  }
  state.counters["calls"] = static_cast<double>(fastest.size());
  state.counters["start_ms"] = worst[static_cast<size_t>(Call::Start)];
  state.counters["step_ms"] = worst[static_cast<size_t>(Call::Step)];
  state.counters["solve_ms"] = worst[static_cast<size_t>(Call::Solve)];
}

void registerAll() {
  for (const maze::Method& m : maze::methods()) {
    for (const Board& b : kBoards) {
      for (bool noWait : {true, false}) {
        const std::string name =
            std::string(noWait ? "WholeRun/" : "StartPattern/") + m.id + "/" + b.name;
        benchmark::RegisterBenchmark(name.c_str(), runFromStart, m, b, noWait)
            ->Unit(benchmark::kMillisecond);
      }
    }
    const Board& large = kBoards[2];
    benchmark::RegisterBenchmark((std::string("WorstPhase/") + m.id + "/" + large.name).c_str(),
                                 worstPhase, m, large)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  RatioReporter reporter;
  return runBenchmarks(argc, argv, &reporter);
}
