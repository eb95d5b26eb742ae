#pragma once

#include <cstdint>

namespace maze {

// What a cell of the grid is. Every read outside the grid gives Open.
enum class Cell : uint8_t {
  Open = 0,  // floor
  Wall = 1,
  Growing = 2,  // red: what a method is still working on (a growing wall, a walk, a frontier)
  Route = 3,    // the route the search found
  Tried = 4,    // a cell the watched search went into and left again
};
inline constexpr int kCellKinds = 5;

// A cell's column and row.
struct Point {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Point&) const = default;
};

}  // namespace maze
