#pragma once

#include <cstdint>

#include "maze/Layout.h"

// The circle with at least a million rooms, about 565 rings, for the figures of a million-room
// maze on every arrangement.
inline maze::Layout millionRoomCircle() {
  int32_t rings = 1;
  while (maze::Layout::circle(rings).roomCount() < 1'000'000) ++rings;
  return maze::Layout::circle(rings);
}
