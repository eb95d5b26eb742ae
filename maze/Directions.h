#pragma once

#include <array>
#include <cstdint>

#include "maze/Cell.h"

namespace maze {

// The four directions of the square grid as the generation methods number them: their random
// draws pick these codes, so the numbering is part of every maze.
inline constexpr int kUp = 0;
inline constexpr int kDown = 1;
inline constexpr int kLeft = 2;
inline constexpr int kRight = 3;
inline constexpr std::array<int32_t, 4> kStepX = {0, 0, -1, 1};
inline constexpr std::array<int32_t, 4> kStepY = {-1, 1, 0, 0};

// The cell `by` cells from p in direction d.
constexpr Point stepped(Point p, int d, int32_t by = 1) {
  return {p.x + by * kStepX[static_cast<size_t>(d)], p.y + by * kStepY[static_cast<size_t>(d)]};
}

}  // namespace maze
