// Aldous–Broder: a walker wanders from a random room to a uniformly random neighbouring room at
// every step; the first time it enters a room it opens that room and the way it came through.
// Each room is opened once, joined to the room the walker came from, so the openings are a tree
// over all rooms; and because the walk forgets where it has been, every spanning tree of the
// rooms comes out equally often. The walk ends once the count of opened rooms is complete.
//
// The walker's room shows red: late in a run it wanders for thousands of steps through rooms
// already open, and without it the board would sit still for minutes at an ordinary pace. A run
// whose steps are not shown leaves the red out: on the 8K board that is ten million writes fewer,
// and a history a quarter of the size.
#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class AldousBroder {
 public:
  void begin(RoomMaze<R>& m) {
    walker_ = m.startRoom(m.shown() ? Cell::Growing : Cell::Open);
    opened_ = 1;
  }

  void advance(RoomMaze<R>& m) {
    const Room here = walker_;
    const int d = m.randomWay(here);
    const Room next = m.rooms.neighbour(here, d);
    if (m.rooms.room(here) == Cell::Growing) m.rooms.setRoom(here, Cell::Open);
    walker_ = next;
    m.cursorTo(next);
    const bool isNew = m.rooms.room(next) == Cell::Wall;
    if (isNew) {
      m.rooms.setPassage(here, d, Cell::Open);
      ++opened_;
    }
    const bool done = opened_ == m.rooms.count();
    if (m.shown() && !done)
      m.rooms.setRoom(next, Cell::Growing);
    else if (isNew)
      m.rooms.setRoom(next, Cell::Open);
    if (done) m.finish();
  }

 private:
  using Room = typename R::Room;

  Room walker_;
  int32_t opened_ = 0;
};

std::unique_ptr<Generator> makeAldousBroder(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<AldousBroder>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
