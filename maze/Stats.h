#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "maze/Grid.h"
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
  int64_t calls = 0;     // steps the run took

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
// Of the run's maze; all zero without a run.
Statistics statistics(const Run& run);

// One figure of the statistics, as the dialogs and the comparison list them, in display order.
struct Statistic {
  const char* id;    // ASCII
  const char* name;  // the program's own Japanese label
  bool percent;      // a share, in percent
  double (*value)(const Statistics&);
};
std::span<const Statistic> statisticList();

// Distances along the maze from the route's start, for every cell of the grid, row-major: -1 for
// walls, cells outside the area and open cells the start does not reach.
struct Distances {
  std::vector<int32_t> cells;
  int32_t farthestX = -1;  // the first cell in reading order at the greatest distance; -1: none
  int32_t farthestY = -1;
  int32_t farthest = -1;  // its distance
};
Distances distances(const Grid& grid, const Method& method);
// From the run's route start; every cell -1 without a run.
Distances distances(const Run& run);

}  // namespace maze
