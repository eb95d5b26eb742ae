// Sidewinder: the top row of rooms is one corridor. In every later row a run of rooms grows east
// from its first room, and at random (always at the row's end) closes by opening north from one
// random room of the run. Each run is one path joined to the rows above exactly once, so the maze
// is connected and free of loops.
#include "maze/RoomMethod.h"

namespace maze {

class Sidewinder {
 public:
  void begin(RoomMaze<SquareRooms>& m) { m.cursorTo({0, 0}); }

  // One room per step, in reading order.
  void advance(RoomMaze<SquareRooms>& m) {
    m.cursorTo({i_, j_});
    m.rooms.setRoom({i_, j_}, Cell::Open);
    if (j_ == 0) {
      if (i_ > 0) m.rooms.setPassage({i_ - 1, 0}, kRight, Cell::Open);
    } else {
      extendOrClose(m);
    }
    if (++i_ < m.rooms.cols()) return;
    i_ = 0;
    runStart_ = 0;
    if (++j_ == m.rooms.rows()) m.finish();
  }

 private:
  // A room of a later row: the run goes on east, or closes with one opening north.
  void extendOrClose(RoomMaze<SquareRooms>& m) {
    if (i_ + 1 < m.rooms.cols() && m.draw(2) == 0) {
      m.rooms.setPassage({i_, j_}, kRight, Cell::Open);
      return;
    }
    const int32_t north = runStart_ + m.draw(i_ - runStart_ + 1);
    m.rooms.setPassage({north, j_}, kUp, Cell::Open);
    runStart_ = i_ + 1;
  }

  int32_t i_ = 0;
  int32_t j_ = 0;
  int32_t runStart_ = 0;  // column of the run's first room
};

std::unique_ptr<Generator> makeSidewinder(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<Sidewinder>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
