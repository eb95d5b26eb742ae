// Eller's method builds the maze row by row and remembers only the current row: which of its
// rooms are already connected, through this row or the rows above, as sets. Within a row, walls
// between rooms of different sets open at random; then every set opens downwards at least once,
// at random places, which carries it into the next row. A wall is only ever opened between two
// sets, so no loop forms, and no set is left behind; the last row joins every set still apart.
#include <vector>

#include "maze/DisjointSets.h"
#include "maze/RoomMethod.h"

namespace maze {

class Eller {
 public:
  void begin(RoomMaze<SquareRooms>& m) {
    sets_.reset(m.rooms.cols());
    m.cursorTo({0, 0});
  }

  // One step joins one room along the row, or opens one room downwards; a row whose last rooms
  // all stay closed below goes on to the next row within the same step.
  void advance(RoomMaze<SquareRooms>& m) {
    if (down_) {
      if (carveStep(m)) return;
      beginRow(m.rooms);
    }
    joinStep(m);
  }

 private:
  void beginDown(const SquareRooms& rooms) {
    const auto cols = static_cast<size_t>(rooms.cols());
    i_ = 0;
    down_ = true;
    undecided_.assign(cols, 0);
    carried_.assign(cols, -1);
    below_.assign(cols, -1);
    for (int32_t c = 0; c < rooms.cols(); ++c) ++undecided_[static_cast<size_t>(sets_.find(c))];
  }

  // The next row's sets: the rooms opened from above keep their sets, the others start alone.
  void beginRow(const SquareRooms& rooms) {
    sets_.reset(rooms.cols());
    for (int32_t c = 0; c < rooms.cols(); ++c) {
      const int32_t first = below_[static_cast<size_t>(c)];
      if (first >= 0 && first != c) sets_.attach(c, first);
    }
    i_ = 0;
    ++j_;
    down_ = false;
  }

  // Opens the room at the cursor's column and decides the wall to its west.
  void joinStep(RoomMaze<SquareRooms>& m) {
    SquareRooms& rooms = m.rooms;
    const bool last = j_ == rooms.rows() - 1;
    m.cursorTo({i_, j_});
    if (rooms.room({i_, j_}) != Cell::Open) rooms.setRoom({i_, j_}, Cell::Open);
    if (i_ > 0) {
      const int32_t west = sets_.find(i_ - 1);
      const int32_t here = sets_.find(i_);
      if (west != here && (last || m.draw(2) == 0)) {
        sets_.uniteRoots(west, here);
        rooms.setPassage({i_, j_}, kLeft, Cell::Open);
      }
    }
    if (++i_ < rooms.cols()) return;
    if (last)
      m.finish();
    else
      beginDown(rooms);
  }

  // Decides rooms from the cursor's column on until one opens downwards. A set's last room opens
  // when none of the set has.
  bool carveStep(RoomMaze<SquareRooms>& m) {
    for (; i_ < m.rooms.cols(); ++i_) {
      const auto set = static_cast<size_t>(sets_.find(i_));
      const bool forced = --undecided_[set] == 0 && carried_[set] < 0;
      if (!forced && m.draw(2) != 0) continue;
      if (carried_[set] < 0) carried_[set] = i_;
      below_[static_cast<size_t>(i_)] = carried_[set];
      m.cursorTo({i_, j_});
      m.rooms.setPassage({i_, j_}, kDown, Cell::Open);
      m.rooms.setRoom({i_, j_ + 1}, Cell::Open);
      ++i_;
      return true;
    }
    return false;
  }

  int32_t i_ = 0;
  int32_t j_ = 0;
  bool down_ = false;  // opening downwards, else joining along the row
  DisjointSets sets_;  // the row's rooms by column; a set is named by its root's column
  // By set: rooms whose opening downwards is still to be decided, and the column where the set
  // first opened downwards (-1 before). By column: that first column, for a room opened down.
  std::vector<int32_t> undecided_;
  std::vector<int32_t> carried_;
  std::vector<int32_t> below_;
};

std::unique_ptr<Generator> makeEller(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<Eller>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
