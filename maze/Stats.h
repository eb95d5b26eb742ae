#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Method.h"

namespace maze {

class Run;

// The part of the grid a method turns into a maze, both corners included: from the route's start
// to its goal.
struct Area {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = -1;
  int32_t bottom = -1;
};
Area areaOf(const Grid& grid, const Method& method);

// What a finished maze is made of. Open cells are every cell of the area that is neither wall nor
// red, the route included. Rooms are the open rooms of the method's arrangement; passages the
// open ways between two open rooms. Each room is counted by its ways out: one (a dead end), two
// at a right angle (a turn), two opposite (a straight corridor), three (a junction) or four (a
// crossing).
//
// On the other arrangements the area is the whole grid, every room and passage of the layout.
// Two ways out are straight where they leave through opposite sides: up and down or left and
// right on squares, east and west or the two other pairs of a hexagon's sides, clockwise and
// anticlockwise on a circle or inwards and any of the ways outwards; any other two are a turn. A
// triangle has no opposite sides, so its rooms with two ways out are neither: they are counted
// apart (otherCorridors), and on every arrangement dead ends, turns, straights, other corridors,
// junctions and crossings add up to the rooms. Three ways out make a junction, four or more (a
// hexagon's, the circle's centre) a crossing.
struct Statistics {
  int64_t rooms = 0;
  int64_t passages = 0;
  int64_t deadEnds = 0;
  int64_t turns = 0;
  int64_t straights = 0;
  int64_t junctions = 0;
  int64_t crossings = 0;
  int64_t openCells = 0;
  int64_t route = 0;     // route cells, start and goal included
  int64_t diameter = 0;  // cells on the longest path between two rooms, both ends included
  int64_t calls = 0;     // steps the run took, the route search as one (Run::calls)
  // Rooms with two ways out and no opposite sides to tell a turn from a straight: a triangle's.
  int64_t otherCorridors = 0;

  // A count as a percentage of the rooms, or of the open cells for the route.
  double percentOfRooms(int64_t count) const {
    return rooms > 0 ? 100.0 * static_cast<double>(count) / static_cast<double>(rooms) : 0.0;
  }
  double routePercent() const {
    return openCells > 0 ? 100.0 * static_cast<double>(route) / static_cast<double>(openCells)
                         : 0.0;
  }
  bool operator==(const Statistics&) const = default;
};

// The statistics of the maze on the grid, made by the method in so many steps. The longest path
// is found by two breadth-first searches over the rooms, which is exact when they form a tree, as
// a perfect maze's do.
Statistics statistics(const Grid& grid, const Method& method, int64_t calls);
// The same on the layout's arrangement; a square layout's rooms are the method's, as above.
Statistics statistics(const Grid& grid, const Layout& layout, const Method& method, int64_t calls);
// Of the run's maze, on its layout; all zero without a run.
Statistics statistics(const Run& run);

// One figure of the statistics, as the dialogs and the comparison list them, in display order.
struct Statistic {
  const char* id;    // ASCII
  const char* name;  // the program's own Japanese label, shown translated (MAZE_TEXT)
  bool percent;      // a share, in percent
  double (*value)(const Statistics&);
};
std::span<const Statistic> statisticList();
// The figures an arrangement has: the same, and for triangles the other corridors beside them.
std::span<const Statistic> statisticList(Shape shape);

// Distances along the maze from the route's start, for every cell of the grid, row-major: -1 for
// walls, cells outside the area and open cells the start does not reach. A step from one room to
// the next is two cells, its passage and the room, on every arrangement.
struct Distances {
  std::vector<int32_t> cells;
  int32_t farthestX = -1;  // the first cell in reading order at the greatest distance; -1: none
  int32_t farthestY = -1;
  int32_t farthest = -1;  // its distance
};
Distances distances(const Grid& grid, const Method& method);
// The same on the layout's arrangement, from its start room (a square layout's: the method's).
Distances distances(const Grid& grid, const Layout& layout, const Method& method);
// From the room at the given cell: where a maze maker put the route's start.
Distances distances(const Grid& grid, const Layout& layout, const Method& method, Point from);
// From the run's route start, wherever its ends were placed, on its layout; every cell -1
// without a run.
Distances distances(const Run& run);

}  // namespace maze
