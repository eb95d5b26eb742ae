#pragma once

#include <cstdint>

// Unit steps for the generation methods' direction codes 0 up, 1 down, 2 left, 3 right.
inline constexpr int32_t kStepX[4] = {0, 0, -1, 1};
inline constexpr int32_t kStepY[4] = {-1, 1, 0, 0};
