// Mazes of a million rooms on the arrangements beside the square one, headless as mazegen makes
// them: time per maze, and the most memory the run held at once per room (every allocation is
// counted, the grid's, the method's lists and the route search's alike).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/Main.h"
#include "bench/MillionRooms.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"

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

void wholeMaze(benchmark::State& state, const maze::Layout& layout, const char* id) {
  const maze::Method& method = *maze::methodNamed(id);
  size_t peakBytes = 0;
  for (auto _ : state) {
    const size_t before = held.load();
    peak = before;
    {
      maze::Run run;
      run.setRecording(false);
      run.setAnimated(false);
      run.layOut(layout);
      run.start(method, kNumber);
      run.end();
      benchmark::DoNotOptimize(run.grid().data());
    }
    peakBytes = std::max(peakBytes, peak.load() - before);
  }
  const auto rooms = static_cast<double>(layout.roomCount());
  state.counters["rooms"] = rooms;
  state.counters["bytes_per_room"] = static_cast<double>(peakBytes) / rooms;
}

void registerAll() {
  const struct {
    const char* name;
    maze::Layout layout;
  } shapes[] = {{"hex1000x1000", maze::Layout::hex(1000, 1000)},
                {"circle", millionRoomCircle()},
                {"triangle1000x1000", maze::Layout::triangle(1000, 1000)}};
  for (const auto& shape : shapes)
    for (const char* id : {"backtracker", "wilson"})
      benchmark::RegisterBenchmark((std::string("Maze/") + shape.name + "/" + id).c_str(),
                                   wholeMaze, shape.layout, id)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  return runBenchmarks(argc, argv);
}
