#pragma once

#include <memory>

#include "maze/Layout.h"
#include "maze/Rooms.h"
#include "maze/Shapes.h"
#include "maze/Solver.h"

namespace maze {

// A search of one kind over the layout's arrangement. Square boards are searched cell by cell, as
// they always were, so that any pattern of cells can be; the other arrangements room by room
// through their passages.
template <template <class> class Search>
std::unique_ptr<Solver> searchOn(Grid& grid, const Layout& layout, Point start, Point goal) {
  switch (layout.shape()) {
    case Shape::Hex: return std::make_unique<Search<HexRooms>>(grid, layout, start, goal);
    case Shape::Triangle: return std::make_unique<Search<TriangleRooms>>(grid, layout, start, goal);
    case Shape::Circle: return std::make_unique<Search<CircleRooms>>(grid, layout, start, goal);
    case Shape::Masked: return std::make_unique<Search<MaskedRooms>>(grid, layout, start, goal);
    case Shape::Square: break;
  }
  return std::make_unique<Search<SquareCells>>(grid, Layout{}, start, goal);
}

}  // namespace maze
