#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "maze/Cell.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Puzzle.h"
#include "maze/Random.h"

namespace maze {

// The room cells a route runs between.
struct Ends {
  Point start;
  Point goal;
  bool operator==(const Ends&) const = default;
};

// Where the finished maze on the grid gets its route, as the options choose: its corners (given,
// as the method or layout has them), the two rooms farthest apart, two random rooms of the outer
// wall, or two given ones. A square layout's rooms lie `inset` from the edge. Only Border draws
// from the random source. Given rooms that the maze does not have fall back to the corners.
Ends chooseEnds(const Grid& grid, const Layout& layout, int32_t inset, Ends corners,
                const PuzzleOptions& options, Random& random);

// The room cell at a spot of the arrangement, if it has that room.
std::optional<Point> roomCellAt(const Grid& grid, const Layout& layout, int32_t inset,
                                RoomSpot spot);

// Per room, in the arrangement's order, whether a side of it is the maze's outer wall.
std::vector<bool> outerRooms(const Layout& layout, int32_t inset);

class Geometry;
// Which side of a room, as Geometry::sides() lists them, is its door to the outside when the
// route ends there: of its sides on the outer wall, the one lying farthest from the middle of
// the maze, so that a wide maze is entered from the left or right and a circle through its rim.
// -1 when the room has no side on the outer wall.
int doorSide(const Geometry& geometry, int32_t room);
// On the square board the door is a cell of the border: the one beyond that side of the room at
// the cell given, if it has such a side.
std::optional<Point> squareDoorCell(const Layout& layout, int32_t inset, Point room);

}  // namespace maze
