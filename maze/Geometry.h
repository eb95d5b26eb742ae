#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "maze/Cell.h"
#include "maze/Layout.h"

namespace maze {

// A point in the plane of a maze's picture, in room units (a room is about one across), y down.
struct Vec {
  double x = 0;
  double y = 0;
  bool operator==(const Vec&) const = default;
};

// One side of a room, from corner a to corner b going clockwise round the room as seen on the
// screen: a straight line, or on a circle an arc about the circle's centre (radius |a - centre|,
// clockwise from a to b). Across it lies a neighbouring room, joined by a passage cell, or the
// border of the maze.
struct Side {
  Vec a;
  Vec b;
  bool arc = false;
  int32_t neighbour = -1;  // the room across, by index; -1 on the border
  Point passage;           // the passage cell to it
};

// Where the rooms of a layout lie in the plane: what every picture of an arrangement draws and
// what a maze written as a graph gives for each room. Rooms are numbered as the arrangement
// numbers them. A square layout's rooms are those of the square board's methods, on the cells
// `inset` from the edge in steps of two (hole-digging's lie one further in).
class Geometry {
 public:
  explicit Geometry(const Layout& layout, int32_t inset = 1);

  const Layout& layout() const { return layout_; }
  int32_t count() const { return count_; }
  // The plane the rooms fill: [0, width] x [0, height].
  double width() const { return width_; }
  double height() const { return height_; }

  Point cellOf(int32_t room) const;
  Vec centre(int32_t room) const;
  // The room's sides in clockwise order, each starting where the one before it ended.
  std::vector<Side> sides(int32_t room) const;
  // The outline as corners, arcs followed in steps no longer than `step` units.
  std::vector<Vec> outline(int32_t room, double step = 0.1) const;
  // The points along a side from a to b, both included; arcs in steps no longer than `step`.
  static std::vector<Vec> trace(const Side& side, Vec centre, double step = 0.1);
  // The centre a circle's arcs turn about.
  Vec circleCentre() const { return {width_ / 2, height_ / 2}; }

  // The rooms a written cell shows in: the room itself, or the two rooms a passage joins; -1
  // where none (a cell that belongs to no room).
  std::pair<int32_t, int32_t> roomsOfCell(Point cell) const;
  // The room at a room cell; -1 where the cell is no room's.
  int32_t roomAtCell(Point cell) const;

 private:
  // A square or masked layout's room in column i, row j; -1 where it has none.
  int32_t squareAt(int32_t i, int32_t j) const;

  Layout layout_;
  int32_t inset_;
  int32_t count_ = 0;
  int32_t across_ = 0;  // square and hexagons and triangles: rooms in a row
  int32_t down_ = 0;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace maze
