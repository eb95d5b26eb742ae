// Wilson: one random room is the maze at first. From the first room not yet in the maze a random
// walk goes out, red, until it reaches the maze; where it runs into itself, the loop it just made
// is erased. On reaching the maze the walk, a path without loops by then, turns open. Each walk
// adds a branch that touches the maze at one end only, so the maze stays a tree, and walks go on
// until every room is in it. Loop-erased walks make every spanning tree of the rooms equally
// likely, whichever room is first and in whatever order the walks start.
//
// The first room is a random one rather than a corner: a corner is the hardest room for a walk to
// find, and on the 8K board the runs took about two and a half times as many steps with it.
#include <vector>

#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class Wilson {
 public:
  void begin(RoomMaze<R>& m) {
    m.startRoom(Cell::Open);
    findStart(m.rooms);
  }

  void advance(RoomMaze<R>& m) {
    if (walk_.empty()) {
      walk_.push_back({m.rooms.roomAt(next_)});
      m.rooms.setRoom(walk_.back().room, Cell::Growing);
    }
    const Room here = walk_.back().room;
    const int d = m.randomWay(here);
    const Room to = m.rooms.neighbour(here, d);
    m.cursorTo(to);
    const Cell cell = m.rooms.room(to);
    if (cell == Cell::Open) {
      join(m, d);
    } else if (cell == Cell::Growing) {
      eraseLoop(m.rooms, to);
    } else {
      m.rooms.setPassage(here, d, Cell::Growing);
      m.rooms.setRoom(to, Cell::Growing);
      walk_.push_back({to, d});
    }
  }

 private:
  using Room = typename R::Room;
  struct Step {
    Room room;
    int from = 0;  // the direction it was walked into from the room before it
  };

  // Moves the pointer past rooms in the maze; false when every room is.
  bool findStart(const R& rooms) {
    while (next_ < rooms.count() && rooms.room(rooms.roomAt(next_)) == Cell::Open) ++next_;
    return next_ < rooms.count();
  }

  void join(RoomMaze<R>& m, int d) {
    m.rooms.setPassage(walk_.back().room, d, Cell::Open);
    for (size_t k = 0; k < walk_.size(); ++k) {
      m.rooms.setRoom(walk_[k].room, Cell::Open);
      if (k > 0) m.rooms.setPassage(walk_[k - 1].room, walk_[k].from, Cell::Open);
    }
    walk_.clear();
    if (!findStart(m.rooms)) m.finish();
  }

  void eraseLoop(R& rooms, Room to) {
    while (walk_.back().room != to) {
      const Step gone = walk_.back();
      walk_.pop_back();
      rooms.setRoom(gone.room, Cell::Wall);
      rooms.setPassage(walk_.back().room, gone.from, Cell::Wall);
    }
  }

  // The walk, first room first. Its rooms read red, so a step tells at once whether it has run
  // into itself, and erasing a loop pops just the loop.
  std::vector<Step> walk_;
  int32_t next_ = 0;  // rooms before it in reading order are all in the maze
};

std::unique_ptr<Generator> makeWilson(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Wilson>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
