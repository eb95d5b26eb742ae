// The cost of one step of the methods whose steps reach anywhere on the grid, hole-digging (its
// restarts from random dug cells), wall-extending (walls begun at random lattice cells and
// wandering far) and Wilson (its random walks), on a 4095x4095 grid and on one of 16383x16383,
// sixteen times the cells, where the grid no longer fits in any cache. A step is one call of the
// method's step, as the run counts them; the start pattern is not timed. Each method runs as
// mazegen runs it, unshown and unrecorded, from the same maze number, and the peak memory is the
// process's while it ran.
//
// `step_bench --sizes SMALL,LARGE` runs other sizes (the test command's smoke run).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench/Main.h"
#include "bench/PeakMemory.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Random.h"

namespace {

constexpr uint64_t kNumber = 20261214;
constexpr std::array<const char*, 3> kMethods = {"ana", "kabe", "wilson"};

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void steps(benchmark::State& state, const maze::Method* method, int32_t size) {
  const double cells = static_cast<double>(size) * size;
  int64_t count = 0;
  maze::Figures figures{};
  double peak = 0;
  double seconds = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    resetPeakResident();
    {
      maze::Grid grid;
      grid.reset(size, size);
      maze::Random random;
      random.pin(kNumber);
      const auto layout = maze::Layout::square(size, size);
      const auto generator = method->make(grid, random, layout);
      generator->setShown(false);
      if (!grid.hasCells() || !generator->start()) {
        state.SkipWithError("no memory for the grid");
        return;
      }
      const double from = processSeconds();
      count = 1;
      while (!generator->step()) ++count;
      const double took = processSeconds() - from;
      state.SetIterationTime(took);
      seconds += took;
      ++runs;
      figures = generator->figures();
    }
    peak = std::max(peak, peakResident());
  }
  state.counters["steps"] = static_cast<double>(count);
  state.counters["steps_per_cell"] = static_cast<double>(count) / cells;
  state.counters["ns_per_step"] = seconds * 1e9 / static_cast<double>(runs * count);
  state.counters["peak_B_per_cell"] = peak / cells;
  // Hole-digging's restarts: how many dug cells its steps jump to, which its rule makes grow with
  // the grid.
  if (std::strcmp(method->id, "ana") == 0)
    state.counters["jumps_per_step"] = static_cast<double>(figures[2]) / static_cast<double>(count);
}

// The figures, then each method's larger grid against its smaller, from this same run.
class StepReporter : public benchmark::ConsoleReporter {
 public:
  explicit StepReporter(std::array<int32_t, 2> sizes)
      : ConsoleReporter(OO_Tabular), sizes_(sizes) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        runs_[run.benchmark_name().substr(0, run.benchmark_name().find("/iterations"))] = run;
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string small = name(sizes_[0]);
    const std::string large = name(sizes_[1]);
    std::printf("\nA step on %s against %s (CPU time; target <= 1.5)\n", large.c_str(),
                small.c_str());
    for (const char* id : kMethods) {
      const Run* a = find(std::string("Steps/") + id + "/" + small);
      const Run* b = find(std::string("Steps/") + id + "/" + large);
      if (!a || !b) continue;
      const double ns[2] = {counter(*a, "ns_per_step"), counter(*b, "ns_per_step")};
      std::printf(
          "  %-7s %8.1f ns  %8.1f ns  %5.2fx; %.2f and %.2f steps a cell; peak %.3f B a cell\n", id,
          ns[0], ns[1], ns[1] / ns[0], counter(*a, "steps_per_cell"), counter(*b, "steps_per_cell"),
          counter(*b, "peak_B_per_cell"));
      const double jumps[2] = {counter(*a, "jumps_per_step"), counter(*b, "jumps_per_step")};
      if (jumps[0] > 0)
        std::printf(
            "          jumps a step %.1f and %.1f (%.2fx): %.1f and %.1f ns a step and "
            "its jumps (%.2fx)\n",
            jumps[0], jumps[1], jumps[1] / jumps[0], ns[0] / (1 + jumps[0]), ns[1] / (1 + jumps[1]),
            ns[1] / (1 + jumps[1]) / (ns[0] / (1 + jumps[0])));
    }
  }

 private:
  static std::string name(int32_t size) {
    return std::to_string(size) + "x" + std::to_string(size);
  }
  const Run* find(const std::string& name) const {
    const auto it = runs_.find(name);
    return it == runs_.end() ? nullptr : &it->second;
  }
  static double counter(const Run& run, const char* name) {
    const auto it = run.counters.find(name);
    return it == run.counters.end() ? 0.0 : static_cast<double>(it->second);
  }

  std::array<int32_t, 2> sizes_;
  std::map<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
  std::array<int32_t, 2> sizes = {4095, 16383};
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--sizes") != 0) continue;
    if (std::sscanf(argv[i + 1], "%d,%d", &sizes[0], &sizes[1]) != 2) return 2;
    std::copy(argv + i + 2, argv + argc + 1, argv + i);  // with the closing null
    argc -= 2;
    break;
  }
  for (const char* id : kMethods)
    for (const int32_t size : sizes) {
      const std::string name =
          std::string("Steps/") + id + "/" + std::to_string(size) + "x" + std::to_string(size);
      benchmark::RegisterBenchmark(name.c_str(), steps, maze::methodNamed(id), size)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(size > 4095 ? 1 : 3);
    }
  StepReporter reporter(sizes);
  return runBenchmarks(argc, argv, &reporter);
}
