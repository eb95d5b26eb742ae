// The floor under the four simplest methods: binary tree, sidewinder, recursive backtracker and
// Eller written as a tight program would write them, on our layout (walls as cells, a byte a
// cell, rooms on the odd cells) with our random source and one draw per decision, beside the
// real methods on 4095x4095 cells. Each rendition makes the very maze the method makes from the
// same number, which the program checks before it times anything, so the ratio is the price of
// the method's structure alone: its run, its steps and its grid.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/Main.h"
#include "maze/Method.h"
#include "maze/Random.h"
#include "maze/Run.h"

namespace {

constexpr int32_t kSide = 4095;
constexpr uint64_t kNumber = 20261214;

constexpr auto kOpen = static_cast<uint8_t>(maze::Cell::Open);
constexpr auto kWall = static_cast<uint8_t>(maze::Cell::Wall);

// The cells as a tight program keeps them: row-major, a byte each, every cell wall to begin with.
struct Cells {
  Cells(int32_t cols, int32_t rows)
      : cols(cols),
        rows(rows),
        cell(static_cast<size_t>(cols) * static_cast<size_t>(rows), kWall) {}

  int32_t cols, rows;
  std::vector<uint8_t> cell;
};

// What the renditions work with, in locals: a store through a byte pointer may change any
// object, so a rendition that reached its cells through Cells would reload them after every
// store, which no tight program does.
struct Rooms {
  explicit Rooms(Cells& g)
      : cell(g.cell.data()),
        stride(static_cast<size_t>(g.cols)),
        cols((g.cols - 1) / 2),
        rows((g.rows - 1) / 2) {}
  // The cell of room (i, j).
  size_t at(int32_t i, int32_t j) const {
    return static_cast<size_t>(2 * i + 1) + static_cast<size_t>(2 * j + 1) * stride;
  }

  uint8_t* cell;
  size_t stride;
  int32_t cols, rows;
};

// Every room opens north or west, in reading order; a coin where it has both.
void binaryTree(Cells& g, maze::Random& random) {
  const Rooms r(g);
  for (int32_t j = 0; j < r.rows; ++j)
    for (int32_t i = 0; i < r.cols; ++i) r.cell[r.at(i, j)] = kOpen;
  for (int32_t i = 1; i < r.cols; ++i) r.cell[r.at(i, 0) - 1] = kOpen;
  for (int32_t j = 1; j < r.rows; ++j) {
    uint8_t* const row = r.cell + r.at(0, j);
    row[-static_cast<ptrdiff_t>(r.stride)] = kOpen;
    for (int32_t i = 1; i < r.cols; ++i) {
      const bool north = random.next(2) == 0;
      row[2 * ptrdiff_t{i} - (north ? static_cast<ptrdiff_t>(r.stride) : 1)] = kOpen;
    }
  }
}

// The top row one corridor; below, runs east closed by one opening north from a room of the run.
void sidewinder(Cells& g, maze::Random& random) {
  const Rooms r(g);
  for (int32_t i = 0; i < r.cols; ++i) {
    r.cell[r.at(i, 0)] = kOpen;
    if (i > 0) r.cell[r.at(i, 0) - 1] = kOpen;
  }
  for (int32_t j = 1; j < r.rows; ++j) {
    uint8_t* const row = r.cell + r.at(0, j);
    int32_t run = 0;
    for (int32_t i = 0; i < r.cols; ++i) {
      row[2 * ptrdiff_t{i}] = kOpen;
      if (i + 1 < r.cols && random.next(2) == 0) {
        row[2 * ptrdiff_t{i} + 1] = kOpen;
        continue;
      }
      row[2 * ptrdiff_t{run + random.next(i - run + 1)} - static_cast<ptrdiff_t>(r.stride)] = kOpen;
      run = i + 1;
    }
  }
}

// Depth-first carving from a random room: a random wall-bound neighbour, or back a room.
void backtracker(Cells& g, maze::Random& random) {
  struct Room {
    uint16_t i, j;
  };
  const Rooms r(g);
  // The method's directions: up, down, left, right.
  constexpr std::array<int32_t, 4> kDi = {0, 0, -1, 1};
  constexpr std::array<int32_t, 4> kDj = {-1, 1, 0, 0};
  const int32_t first = random.next(r.cols);
  std::vector<Room> path{
      {static_cast<uint16_t>(first), static_cast<uint16_t>(random.next(r.rows))}};
  r.cell[r.at(path[0].i, path[0].j)] = kOpen;
  while (!path.empty()) {
    const Room at = path.back();
    std::array<int, 4> ways{};
    int count = 0;
    // Counted without a branch on the cell: whether a neighbour is still wall is a coin to the
    // processor.
    for (int d = 0; d < 4; ++d) {
      const int32_t i = at.i + kDi[static_cast<size_t>(d)];
      const int32_t j = at.j + kDj[static_cast<size_t>(d)];
      if (i < 0 || j < 0 || i >= r.cols || j >= r.rows) continue;
      ways[static_cast<size_t>(count)] = d;
      count += r.cell[r.at(i, j)] == kWall;
    }
    if (count == 0) {
      path.pop_back();
      continue;
    }
    const auto d = static_cast<size_t>(ways[static_cast<size_t>(random.next(count))]);
    const Room to{static_cast<uint16_t>(at.i + kDi[d]), static_cast<uint16_t>(at.j + kDj[d])};
    const size_t cell = r.at(to.i, to.j);
    r.cell[cell] = kOpen;
    r.cell[(cell + r.at(at.i, at.j)) / 2] = kOpen;
    path.push_back(to);
  }
}

// Row by row with the row's sets: joins at random between sets, then every set down at least
// once; the last row joins what is still apart.
void eller(Cells& g, maze::Random& random) {
  const Rooms r(g);
  const auto width = static_cast<size_t>(r.cols);
  std::vector<int32_t> sets(width), undecided(width), carried(width), below(width);
  int32_t* const parent = sets.data();
  const auto find = [parent](int32_t x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (int32_t c = 0; c < r.cols; ++c) parent[c] = c;
  for (int32_t j = 0; j < r.rows; ++j) {
    uint8_t* const row = r.cell + r.at(0, j);
    const bool last = j == r.rows - 1;
    row[0] = kOpen;
    for (int32_t i = 1; i < r.cols; ++i) {
      row[2 * ptrdiff_t{i}] = kOpen;
      const int32_t west = find(i - 1);
      const int32_t here = find(i);
      if (west != here && (last || random.next(2) == 0)) {
        parent[here] = west;
        row[2 * ptrdiff_t{i} - 1] = kOpen;
      }
    }
    if (last) break;
    std::fill(undecided.begin(), undecided.end(), 0);
    std::fill(carried.begin(), carried.end(), -1);
    std::fill(below.begin(), below.end(), -1);
    for (int32_t c = 0; c < r.cols; ++c) ++undecided[static_cast<size_t>(find(c))];
    for (int32_t i = 0; i < r.cols; ++i) {
      const auto set = static_cast<size_t>(find(i));
      const bool forced = --undecided[set] == 0 && carried[set] < 0;
      if (!forced && random.next(2) != 0) continue;
      if (carried[set] < 0) carried[set] = i;
      below[static_cast<size_t>(i)] = carried[set];
      row[2 * ptrdiff_t{i} + static_cast<ptrdiff_t>(r.stride)] = kOpen;
    }
    for (int32_t c = 0; c < r.cols; ++c) {
      const int32_t first = below[static_cast<size_t>(c)];
      parent[c] = first >= 0 ? first : c;
    }
  }
}

struct Floor {
  const char* method;
  void (*make)(Cells&, maze::Random&);
};
constexpr Floor kFloors[] = {{"binary-tree", binaryTree},
                             {"sidewinder", sidewinder},
                             {"backtracker", backtracker},
                             {"eller", eller}};

Cells floorMaze(const Floor& floor, int32_t side) {
  maze::Random random;
  random.pin(kNumber);
  Cells cells(side, side);
  floor.make(cells, random);
  return cells;
}

// The method's maze as mazegen makes it, without a history or a picture: its layout, start
// pattern and steps, and with the route when whole.
std::unique_ptr<maze::Run> methodMaze(const char* id, int32_t side, bool whole) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->setAnimated(false);
  run->layOut(side, side);
  run->start(*maze::methodNamed(id), kNumber);
  if (whole)
    run->end();
  else
    run->step();  // unwatched, the method's every step within the one call
  return run;
}

bool sameMaze(const Floor& floor, int32_t side) {
  const Cells cells = floorMaze(floor, side);
  const auto run = methodMaze(floor.method, side, false);
  const maze::Grid& grid = run->grid();
  for (size_t k = 0; k < grid.size(); ++k)
    if (static_cast<uint8_t>(grid.at(k)) != cells.cell[k]) return false;
  return run->phase() == maze::Phase::Solving;
}

void setPerCell(benchmark::State& state) {
  const double cells = static_cast<double>(kSide) * kSide;
  state.counters["per_cell"] = benchmark::Counter(
      cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void floorRun(benchmark::State& state, const Floor* floor) {
  for (auto _ : state) benchmark::DoNotOptimize(floorMaze(*floor, kSide).cell.data());
  setPerCell(state);
}

void methodRun(benchmark::State& state, const char* id, bool whole) {
  for (auto _ : state) benchmark::DoNotOptimize(methodMaze(id, kSide, whole)->grid().data());
  setPerCell(state);
}

// The figures, then each method against its floor.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  FloorReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions, their median; else the one run.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name(run))))
        cpu_[name(run)] = run.GetAdjustedCPUTime();
      if (median) medians_.insert(name(run));
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nAgainst the floor, %dx%d cells (CPU time; target: the method at most 1.5x)\n",
                kSide, kSide);
    for (const Floor& f : kFloors) {
      const std::string size = "/" + std::to_string(kSide) + "x" + std::to_string(kSide);
      const auto floor = cpu_.find(std::string("Floor/") + f.method + size);
      const auto method = cpu_.find(std::string("Method/") + f.method + size);
      const auto whole = cpu_.find(std::string("Whole/") + f.method + size);
      if (floor == cpu_.end() || method == cpu_.end()) continue;
      std::printf("  %-12s method %.2fx the floor", f.method, method->second / floor->second);
      if (whole != cpu_.end()) std::printf(", with its route %.2fx", whole->second / floor->second);
      std::printf("\n");
    }
  }

 private:
  static std::string name(const Run& run) { return run.run_name.function_name; }

  std::map<std::string, double> cpu_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // A floor that made another maze would measure something else: checked on a small grid and on
  // the measured one.
  for (const Floor& f : kFloors) {
    for (const int32_t side : {int32_t{31}, kSide}) {
      if (sameMaze(f, side)) continue;
      std::fprintf(stderr, "floor_bench: the floor of %s makes another maze on %dx%d\n", f.method,
                   side, side);
      return 1;
    }
  }
  const std::string size = "/" + std::to_string(kSide) + "x" + std::to_string(kSide);
  for (const Floor& f : kFloors) {
    benchmark::RegisterBenchmark((std::string("Floor/") + f.method + size).c_str(), floorRun, &f)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Method/") + f.method + size).c_str(), methodRun,
                                 f.method, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Whole/") + f.method + size).c_str(), methodRun,
                                 f.method, true)
        ->Unit(benchmark::kMillisecond);
  }
  FloorReporter reporter;
  return runBenchmarks(argc, argv, &reporter);
}
