// Statistics and distances of a whole 8K board's maze, and the methods compared on the designed
// window's grid; ends with the comparison table itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/Main.h"
#include "maze/Compare.h"
#include "maze/Run.h"
#include "maze/Stats.h"
#include "pictures/BoardPainter.h"

namespace {

constexpr uint64_t kNumber = 20261214;
constexpr int kWidth8K = 7680;
constexpr int kHeight8K = 4295;

// A finished maze of the method on the 8K board, made once per benchmark.
std::unique_ptr<maze::Run> bigMaze(const maze::Method& method) {
  const auto layout = pictures::BoardLayout::fit(kWidth8K, kHeight8K);
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->setAnimated(false);
  run->layOut(layout.cols, layout.rows);
  run->start(method, kNumber);
  run->end();
  return run;
}

void statistics(benchmark::State& state, const maze::Method* method) {
  const auto run = bigMaze(*method);
  maze::Statistics s;
  for (auto _ : state) {
    s = maze::statistics(*run);
    benchmark::DoNotOptimize(s);
  }
  state.counters["rooms"] = static_cast<double>(s.rooms);
  state.counters["diameter"] = static_cast<double>(s.diameter);
}

void distances(benchmark::State& state, const maze::Method* method) {
  const auto run = bigMaze(*method);
  int32_t farthest = 0;
  for (auto _ : state) {
    const maze::Distances d = maze::distances(*run);
    farthest = d.farthest;
    benchmark::DoNotOptimize(d.cells.data());
  }
  state.counters["farthest"] = farthest;
}

// The last table of all the methods, printed after the figures.
maze::Comparison lastTable;
maze::CompareRequest lastRequest;

void compare(benchmark::State& state, size_t methods, int32_t workers) {
  const maze::CompareRequest request{59, 37, 1000, 1, workers, maze::methods().first(methods)};
  const std::atomic<bool> goOn{false};
  for (auto _ : state) {
    maze::Comparison table = maze::compare(request, goOn);
    if (!table.complete) state.SkipWithError("comparison did not complete");
    if (methods == maze::methods().size()) {
      lastTable = std::move(table);
      lastRequest = request;
    }
  }
  state.counters["mazes"] = static_cast<double>(methods) * request.count;
  state.counters["per_maze"] = benchmark::Counter(
      static_cast<double>(methods) * request.count,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void registerAll() {
  for (const maze::Method& m : maze::methods()) {
    benchmark::RegisterBenchmark((std::string("Statistics/") + m.id + "/7680x4295").c_str(),
                                 statistics, &m)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Distances/") + m.id + "/7680x4295").c_str(),
                                 distances, &m)
        ->Unit(benchmark::kMillisecond);
  }
  // The first three methods, and the whole table once it holds more.
  std::vector<size_t> sizes = {std::min<size_t>(3, maze::methods().size())};
  if (maze::methods().size() > 3) sizes.push_back(maze::methods().size());
  for (const size_t methods : sizes) {
    for (const int32_t workers : {1, 2}) {
      const std::string name =
          "Compare/" + std::to_string(methods) + "x1000/59x37/workers:" + std::to_string(workers);
      benchmark::RegisterBenchmark(name.c_str(), compare, methods, workers)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(1);
    }
  }
}

void printTable() {
  if (!lastTable.complete) return;
  std::printf("\nThe methods compared: %d mazes each on %dx%d, numbers %llu..%llu, mean ± sd\n",
              lastRequest.count, lastRequest.cols, lastRequest.rows,
              static_cast<unsigned long long>(lastRequest.firstNumber),
              static_cast<unsigned long long>(lastRequest.firstNumber + lastRequest.count - 1));
  std::printf("%-16s", "");
  for (const maze::MethodSummary& m : lastTable.methods) std::printf(" %19s", m.method->id);
  std::printf("\n");
  const auto statistics = maze::statisticList();
  for (size_t s = 0; s < statistics.size(); ++s) {
    std::printf("%-16s", statistics[s].id);
    for (const maze::MethodSummary& m : lastTable.methods) {
      const maze::Summary& f = m.figures[s];
      std::printf(" %9.2f ± %7.2f", f.mean, f.sd);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  const int code = runBenchmarks(argc, argv);
  if (code == 0) printTable();
  return code;
}
