// The share of dead ends, rooms with exactly one opening, in finished mazes of every method that
// works on rooms. Rooms touching the border have fewer neighbours and are left out. A uniform
// spanning tree of the square grid has 8/π²·(1 − 2/π) ≈ 29.45% dead ends, so the two uniform
// methods, Aldous–Broder and Wilson, must land near it; the others show their character.
//
//   maze_deadends [COLS ROWS [MAZES]]   default 201 201 1000, numbers 1 .. MAZES
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "maze/Method.h"
#include "maze/Run.h"

namespace {

struct Count {
  int64_t rooms = 0;
  int64_t deadEnds = 0;
};

void countDeadEnds(const maze::Grid& grid, Count& count) {
  using maze::Cell;
  for (int32_t y = 3; y < grid.rows() - 3; y += 2) {
    for (int32_t x = 3; x < grid.cols() - 3; x += 2) {
      const int openings = (grid.at(x - 1, y) != Cell::Wall) + (grid.at(x + 1, y) != Cell::Wall) +
                           (grid.at(x, y - 1) != Cell::Wall) + (grid.at(x, y + 1) != Cell::Wall);
      ++count.rooms;
      count.deadEnds += openings == 1;
    }
  }
}

bool isUniform(std::string_view id) { return id == "aldous-broder" || id == "wilson"; }

}  // namespace

int main(int argc, char** argv) {
  const int32_t cols = argc > 2 ? std::atoi(argv[1]) : 201;
  const int32_t rows = argc > 2 ? std::atoi(argv[2]) : 201;
  const int mazes = argc > 3 ? std::atoi(argv[3]) : 1000;
  if (cols < 9 || rows < 9 || cols % 2 == 0 || rows % 2 == 0 || mazes < 1) {
    std::fprintf(stderr, "usage: maze_deadends [COLS ROWS [MAZES]] (odd sizes from 9)\n");
    return 2;
  }
  const double pi = std::numbers::pi;
  const double uniform = 100 * 8 / (pi * pi) * (1 - 2 / pi);
  std::printf("dead ends among inner rooms, %d mazes of %dx%d cells each\n", mazes, cols, rows);
  std::printf("uniform spanning tree: %.2f%%\n", uniform);
  // As mazegen makes them: no picture, no history, every step at once.
  maze::Run run;
  run.setRecording(false);
  run.setAnimated(false);
  run.layOut(cols, rows);
  for (const maze::Method& method : maze::methods()) {
    if (method.ends.inset != 1) continue;  // its maze is not on the rooms
    Count count;
    for (int n = 1; n <= mazes; ++n) {
      run.start(method, static_cast<uint64_t>(n));
      run.end();
      countDeadEnds(run.grid(), count);
    }
    const double share =
        100.0 * static_cast<double>(count.deadEnds) / static_cast<double>(count.rooms);
    std::printf("  %-14s %6.2f%%", method.id, share);
    if (isUniform(method.id))
      std::printf("  %+.2f points from uniform (%s)", share - uniform,
                  std::fabs(share - uniform) <= 0.5 ? "within 0.5" : "OUTSIDE 0.5");
    std::printf("\n");
  }
  return 0;
}
