// What keeping a run's history costs on the 8K board: a whole no-wait run with and without it,
// stepping back and forward over every recorded phase, jumping to the start and the end, and the
// history's memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "bench/Main.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "pictures/BoardPainter.h"

namespace {

constexpr int kWidth = 7680;
constexpr int kHeight = 4295;
constexpr uint64_t kNumber = 20261214;

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// A run with its board's picture, as the window keeps them on the 8K board; recorded unless
// told otherwise.
struct PaintedRun {
  explicit PaintedRun(bool record) {
    const auto layout = pictures::BoardLayout::fit(kWidth, kHeight);
    run.setRecording(record);
    run.layOut(layout.cols, layout.rows);
    painter.layOut(layout);
  }
  // The whole run at once, as at no-wait.
  void runToEnd(const maze::Method& method) {
    run.setAnimated(false);
    run.start(method, kNumber);
    run.end();
    painter.flush();
  }

  maze::Run run;
  pictures::BoardPainter painter{run.grid()};
};

void wholeRun(benchmark::State& state, const maze::Method* method, bool record) {
  PaintedRun painted(record);
  for (auto _ : state) painted.runToEnd(*method);
  state.counters["history_MiB"] = static_cast<double>(painted.run.history().bytes()) / (1 << 20);
}

// Every recorded phase stepped back one at a time, then forward again; the longest single step
// each way, and Home and End over the whole run.
void stepping(benchmark::State& state, const maze::Method* method) {
  for (auto _ : state) {
    PaintedRun painted(true);
    painted.runToEnd(*method);
    maze::Run& run = painted.run;
    // One call of the window's: the run moved, then its picture brought up to date.
    const auto timed = [&painted](auto&& move) {
      const auto t0 = std::chrono::steady_clock::now();
      move();
      painted.painter.flush();
      return msSince(t0);
    };
    const maze::History& history = run.history();
    const size_t phases = history.phases();
    double worstBack = 0;
    double worstForward = 0;
    double totalBack = 0;
    for (size_t i = 0; i < phases; ++i) {
      const double ms = timed([&run] { run.back(); });
      worstBack = std::max(worstBack, ms);
      totalBack += ms;
    }
    for (size_t i = 0; i < phases; ++i)
      worstForward = std::max(worstForward, timed([&run] { run.step(); }));
    const double home = timed([&run] { run.home(); });
    const double end = timed([&run] { run.end(); });
    state.counters["phases"] = static_cast<double>(phases);
    state.counters["back_worst_ms"] = worstBack;
    state.counters["back_mean_us"] = 1000 * totalBack / static_cast<double>(phases);
    state.counters["forward_worst_ms"] = worstForward;
    state.counters["home_ms"] = home;
    state.counters["end_ms"] = end;
    state.counters["writes"] = static_cast<double>(history.writes());
    state.counters["bytes_per_write"] =
        static_cast<double>(history.bytes()) / static_cast<double>(history.writes());
    state.counters["history_MiB"] = static_cast<double>(history.bytes()) / (1 << 20);
    state.counters["peak_MiB"] = peakResidentMiB();
  }
}

void registerAll() {
  for (const maze::Method& m : maze::methods()) {
    for (bool record : {false, true}) {
      const std::string name =
          std::string("WholeRun/") + m.id + (record ? "/history" : "/no_history");
      benchmark::RegisterBenchmark(name.c_str(), wholeRun, &m, record)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(1.0);
    }
    benchmark::RegisterBenchmark((std::string("Stepping/") + m.id).c_str(), stepping, &m)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  return runBenchmarks(argc, argv);
}
