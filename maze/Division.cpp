// Recursive division: an open field inside the border wall is cut into chambers, one straight wall
// per step along an even line, with one gap at a room. The longer side of a chamber is cut across
// (a square one either way); chambers one room wide or high are corridors and stay as they are.
// Each wall splits one connected chamber into two joined through exactly one gap, so the maze stays
// connected and gains no loop; every (even, even) cell ends on some chamber's wall.
#include <vector>

#include "maze/RoomMethod.h"

namespace maze {

class Division {
 public:
  void begin(RoomMaze<SquareRooms>& m) {
    chambers_.push_back({0, 0, m.rooms.cols(), m.rooms.rows()});
    m.cursorTo({0, 0});
  }

  // One whole wall per step, dividing the chamber last put aside.
  void advance(RoomMaze<SquareRooms>& m) {
    const Chamber c = chambers_.back();
    chambers_.pop_back();
    if (c.w > c.h || (c.w == c.h && m.draw(2) == 0))
      divideAcross(m, c);
    else
      divideDown(m, c);
    if (chambers_.empty()) m.finish();
  }

 private:
  // A rectangle of rooms still open inside, walled all round.
  struct Chamber {
    int32_t i, j;  // first room
    int32_t w, h;  // in rooms
  };

  void keep(Chamber c) {
    if (c.w > 1 && c.h > 1) chambers_.push_back(c);
  }

  // The wall between columns at and at + 1 of rooms, from the chamber's top to its bottom.
  void divideAcross(RoomMaze<SquareRooms>& m, Chamber c) {
    const int32_t at = c.i + m.draw(c.w - 1);
    const int32_t gap = c.j + m.draw(c.h);
    const SquareRooms& rooms = m.rooms;
    const int32_t x = rooms.passageCell({at, 0}, kRight).x;
    for (int32_t y = rooms.cellOf({0, c.j}).y; y <= rooms.cellOf({0, c.j + c.h - 1}).y; ++y)
      if (y != rooms.cellOf({0, gap}).y) m.grid().set(x, y, Cell::Wall);
    m.cursorAt(rooms.passageCell({at, gap}, kRight));
    keep({at + 1, c.j, c.i + c.w - at - 1, c.h});
    keep({c.i, c.j, at - c.i + 1, c.h});
  }

  // The wall between rows at and at + 1 of rooms, from the chamber's left to its right.
  void divideDown(RoomMaze<SquareRooms>& m, Chamber c) {
    const int32_t at = c.j + m.draw(c.h - 1);
    const int32_t gap = c.i + m.draw(c.w);
    const SquareRooms& rooms = m.rooms;
    const int32_t y = rooms.passageCell({0, at}, kDown).y;
    for (int32_t x = rooms.cellOf({c.i, 0}).x; x <= rooms.cellOf({c.i + c.w - 1, 0}).x; ++x)
      if (x != rooms.cellOf({gap, 0}).x) m.grid().set(x, y, Cell::Wall);
    m.cursorAt(rooms.passageCell({gap, at}, kDown));
    keep({c.i, at + 1, c.w, c.j + c.h - at - 1});
    keep({c.i, c.j, c.w, at - c.j + 1});
  }

  std::vector<Chamber> chambers_;  // waiting to be divided: each at least two rooms both ways
};

std::unique_ptr<Generator> makeDivision(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<Division>(grid, random, layout, StartPattern::OpenField);
}

}  // namespace maze
