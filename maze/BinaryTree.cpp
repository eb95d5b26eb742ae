// Binary tree: the rooms start open, and each room in reading order opens the wall towards its
// north or its west neighbour, at random where it has both; the top row can only open west, the
// left column only north, and the top-left room opens nothing. Every other room is joined to
// exactly one room before it in reading order, so the maze is a tree rooted at the top-left room.
#include "maze/RoomMethod.h"

namespace maze {

class BinaryTree {
 public:
  void begin(RoomMaze<SquareRooms>& m) { m.cursorTo(last_); }

  void advance(RoomMaze<SquareRooms>& m) {
    SquareRooms::Room room = last_;
    if (++room.i == m.rooms.cols()) room = {0, room.j + 1};
    if (room.j >= m.rooms.rows()) {
      m.finish();
      return;
    }
    const int d = room.j == 0 ? kLeft : room.i == 0 ? kUp : m.draw(2) == 0 ? kUp : kLeft;
    m.rooms.setPassage(room, d, Cell::Open);
    last_ = room;
    m.cursorTo(room);
    if (room.i == m.rooms.cols() - 1 && room.j == m.rooms.rows() - 1) m.finish();
  }

 private:
  SquareRooms::Room last_;  // the room that opened last
};

std::unique_ptr<Generator> makeBinaryTree(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<BinaryTree>(grid, random, layout, StartPattern::RoomsOpen);
}

}  // namespace maze
