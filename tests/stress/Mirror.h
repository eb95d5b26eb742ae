#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "maze/Grid.h"
#include "maze/Run.h"

// A grid's cells as one number, kept up to date by watching its writes: two grids that hold the
// same cells have the same print, and any other two almost never do. An open cell counts for
// nothing, so that a grid laid out afresh, all open, prints 0.
class CellPrint final : public maze::GridObserver {
 public:
  void cellWritten(int32_t, int32_t, size_t index, maze::Cell before, maze::Cell after) override {
    value_ ^= of(index, before) ^ of(index, after);
  }
  uint64_t value() const { return value_; }
  // From the cells themselves, for a grid that was laid out afresh or that it did not watch.
  void recount(const maze::Grid& grid);

 private:
  static uint64_t of(size_t index, maze::Cell cell);

  uint64_t value_ = 0;
};

// A fresh run beside the board's: started as the board's run was, it takes each step the board's
// run takes live, shown or not as the board's was, and keeps the print of its cells and of its
// phase, cursor and goal after every step. Wherever the board's run then stands, stepped back,
// forward or jumped along its timeline, its cells and state must be those the fresh run had at
// that step, and at its newest step everything the run reports must be the fresh run's.
class Mirror {
 public:
  // Grids above this many cells are left to the other checks: a random walk there takes
  // millions of steps, and the prints and the fresh run's history would double the memory.
  static constexpr size_t kMostCells = size_t{1} << 16;

  Mirror() { fresh_.grid().watch(freshPrint_); }
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

  // The board's grid, whose cells it prints from now on (a window opened afresh has a new one).
  void watch(maze::Grid& grid);
  // After every event: catches up with the steps the run took live during it, shown or not, and
  // checks the step the run stands at. Empty when all is well, else what is wrong.
  std::string follow(const maze::Run& run, bool shown);
  // Steps it has checked at a place the board's run had been before: stepped back or forward.
  int64_t revisited() const { return revisited_; }
  // Whether the newest step of the run followed was shown as it was taken.
  bool newestShown() const { return newestShown_; }

 private:
  std::string restart(const maze::Run& run, bool shown);
  void keep();
  std::string newestFault(const maze::Run& run) const;

  CellPrint board_;
  const maze::Grid* boardGrid_ = nullptr;
  // Before the run whose grid it watches.
  CellPrint freshPrint_;
  maze::Run fresh_;
  // The run followed, by its serial and its grid: none when -1.
  int64_t serial_ = -1;
  std::vector<uint64_t> cells_;   // by step index
  std::vector<uint32_t> states_;  // by step index
  int64_t revisited_ = 0;
  bool newestShown_ = false;
};

// The state's print: phase, cursor and, once the ends are placed, goal.
uint32_t statePrint(const maze::RunState& state);
