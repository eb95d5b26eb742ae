#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"

namespace maze {

// Which of count maze numbers, from first on, makes the hardest maze of the method on the
// layout with the puzzle options: the longest route, and of equally long ones the fewest dead
// ends, and of those the lowest number, so the same request always names the same number.
struct HardestRequest {
  const Method* method = nullptr;
  Layout layout;
  PuzzleOptions puzzle;
  uint64_t first = 1;
  int32_t count = 100;
};

struct HardestMaze {
  bool complete = false;  // false when cancelled or when no maze could be made
  uint64_t number = 0;
  int64_t route = 0;     // route cells, both ends included
  int64_t deadEnds = 0;  // of the maze kept
  int32_t tried = 0;
};

// Mazes tried of all, after each.
using HardestProgress = std::function<void(int64_t done, int64_t total)>;

// Tries the numbers one after another; setting cancel stops it within a few thousand steps.
HardestMaze findHardest(const HardestRequest& request, const std::atomic<bool>& cancel,
                        const HardestProgress& progress = {});

}  // namespace maze
