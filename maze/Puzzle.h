#pragma once

#include <cstdint>

#include "maze/Cell.h"

namespace maze {

// Where the route of a finished maze runs.
enum class EndsChoice : uint8_t {
  Corners,   // the arrangement's own ends: corner to corner on squares
  Farthest,  // the two rooms farthest apart along the maze
  Border,    // two rooms drawn at random from those on the outer wall
  Given,     // two rooms the user named
};

// A room by its column and row in its arrangement: on squares, hexagons, triangles and masks the
// room's column and row counted from 0 at the top left; on a circle its place in its ring,
// clockwise from the top, and the ring, 0 at the centre.
struct RoomSpot {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const RoomSpot&) const = default;
};

// What a maze maker asks of a maze beyond its method and number: loops, where its route runs,
// and doors in the outer wall. The default is the perfect maze corner to corner, closed all
// round, as every maze number has always given.
struct PuzzleOptions {
  // The share of dead ends, in percent, opened into loops after generation.
  int braid = 0;
  EndsChoice ends = EndsChoice::Corners;
  RoomSpot start;  // with EndsChoice::Given
  RoomSpot goal;
  // Doors in the outer wall beside each end that lies on it, marked S and G on paper. With
  // Farthest, only rooms on the outer wall are weighed, so that both ends get their door.
  bool openings = false;

  static constexpr int kMaxBraid = 100;
  bool operator==(const PuzzleOptions&) const = default;
};

}  // namespace maze
