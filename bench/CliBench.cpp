// mazegen without a window: whole runs of every method as mazegen makes them (layout, generation
// and solve, no picture, no history), their peak memory, and writing the pictures of a 4095x4095
// maze. `--huge` adds 16383x16383 runs, which take minutes and gigabytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench/Main.h"
#include "bench/PeakMemory.h"
#include "cli/Generate.h"
#include "pictures/PictureFile.h"

namespace {

struct Grid {
  const char* name;
  int32_t cols, rows;
};
// The 8K board's grid (7680x4295 pixels), the largest the targets speak of, and mazegen's limit.
constexpr Grid kBoard8K = {"767x429", 767, 429};
constexpr Grid kLarge = {"4095x4095", 4095, 4095};
constexpr Grid kHuge = {"16383x16383", 16383, 16383};

constexpr uint64_t kNumber = 20261214;

void run(benchmark::State& state, const maze::Method* method, Grid grid) {
  const double cells = static_cast<double>(grid.cols) * grid.rows;
  double peak = 0;
  for (auto _ : state) {
    resetPeakResident();
    auto made = cli::generateMaze(*method, grid.cols, grid.rows, kNumber);
    if (!made || made->phase() != maze::Phase::Idle)
      state.SkipWithError("no memory, or the run did not end");
    benchmark::DoNotOptimize(made ? made->grid().data() : nullptr);
    made.reset();
    peak = std::max(peak, peakResident());
  }
  state.counters["cells"] = cells;
  state.counters["per_cell"] = benchmark::Counter(
      cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_B_per_cell"] = peak / cells;
  state.counters["peak_MiB"] = peak / (1 << 20);
}

void write(benchmark::State& state, pictures::PictureFormat format, int pitch) {
  static const auto made =
      cli::generateMaze(*maze::methodNamed("kabe"), kLarge.cols, kLarge.rows, kNumber);
  const pictures::MazeView view = pictures::MazeView::of(*made);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("maze.") + pictures::extensionOf(format));
  for (auto _ : state) {
    const QString error =
        pictures::writePicture(view, path, format, pictures::PictureKind::Answer, pitch);
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["MiB"] = static_cast<double>(QFileInfo(path).size()) / (1 << 20);
}

// The figures, then each against its target, from this same run.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  TargetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        runs_[run.benchmark_name()] = run;
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nAgainst the targets (CPU time; real time in brackets)\n");
    const std::map<std::string, double> runTarget = {{"bou", 0.3}, {"ana", 0.5}, {"kabe", 1.0}};
    for (const maze::Method& m : maze::methods()) {
      const Run* large = find(std::string("Run/") + m.id + "/" + kLarge.name);
      const Run* small = find(std::string("Run/") + m.id + "/" + kBoard8K.name);
      if (!large) continue;
      const auto target = runTarget.find(m.id);
      std::printf("  %-14s %s: %6.3f s (%.3f s)", m.id, kLarge.name, seconds(*large, true),
                  seconds(*large, false));
      if (target != runTarget.end()) std::printf(", target <= %.1f s", target->second);
      std::printf("; peak %.2f bytes per cell (target <= 8)\n", counter(*large, "peak_B_per_cell"));
      if (small)
        std::printf("  %-14s time per cell, %s over %s: %.2f (target <= 1.5)\n", m.id, kLarge.name,
                    kBoard8K.name, perCell(*large) / perCell(*small));
      if (const Run* huge = find(std::string("Run/") + m.id + "/" + kHuge.name))
        std::printf("  %-14s %s: %.1f s (%.1f s), peak %.0f MiB\n", m.id, kHuge.name,
                    seconds(*huge, true), seconds(*huge, false), counter(*huge, "peak_MiB"));
    }
    for (const auto& [name, run] : runs_)
      if (name.rfind("Write/", 0) == 0)
        std::printf("  %-24s %6.3f s (%.3f s), %.1f MiB (target <= 2 s for PNG or SVG)\n",
                    name.substr(0, name.find("/iterations")).c_str(), seconds(run, true),
                    seconds(run, false), counter(run, "MiB"));
  }

 private:
  const Run* find(const std::string& name) const {
    auto it = runs_.lower_bound(name);
    if (it == runs_.end()) return nullptr;
    return it->first == name || it->first.rfind(name + "/", 0) == 0 ? &it->second : nullptr;
  }
  static double counter(const Run& run, const char* name) {
    auto it = run.counters.find(name);
    return it == run.counters.end() ? 0.0 : static_cast<double>(it->second);
  }
  static double seconds(const Run& run, bool cpu) {
    const double time = cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  static double perCell(const Run& run) { return run.GetAdjustedCPUTime() / counter(run, "cells"); }
  std::map<std::string, Run> runs_;
};

void registerAll(bool huge) {
  std::vector<Grid> grids = {kBoard8K, kLarge};
  if (huge) grids.push_back(kHuge);
  for (const maze::Method& m : maze::methods()) {
    for (const Grid& g : grids) {
      auto* b = benchmark::RegisterBenchmark((std::string("Run/") + m.id + "/" + g.name).c_str(),
                                             run, &m, g);
      b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
      if (g.cols > kBoard8K.cols) b->Iterations(g.cols > kLarge.cols ? 1 : 3);
    }
  }
  const struct {
    const char* name;
    pictures::PictureFormat format;
    int pitch;
  } writes[] = {{"png-1px", pictures::PictureFormat::Png, 1},
                {"png-2px", pictures::PictureFormat::Png, 2},
                {"svg", pictures::PictureFormat::Svg, 1},
                {"txt", pictures::PictureFormat::Text, 1}};
  for (const auto& w : writes)
    benchmark::RegisterBenchmark((std::string("Write/") + w.name + "/" + kLarge.name).c_str(),
                                 write, w.format, w.pitch)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Iterations(3);
}

}  // namespace

int main(int argc, char** argv) {
  bool huge = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--huge") != 0) continue;
    huge = true;
    std::copy(argv + i + 1, argv + argc + 1, argv + i);  // with the closing null
    --argc;
    break;
  }
  registerAll(huge);
  TargetReporter reporter;
  return runBenchmarks(argc, argv, &reporter);
}
