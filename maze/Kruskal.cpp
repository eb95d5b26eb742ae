// Kruskal's method: the rooms start open, each a set of its own, with a wall between every two
// neighbours. The walls are examined in a random order; a wall between rooms of two different sets
// is opened and the sets become one, a wall within a set stays. Opening only between sets never
// closes a loop, and when rooms - 1 walls are open all rooms are one set.
#include <utility>
#include <vector>

#include "maze/DisjointSets.h"
#include "maze/RoomMethod.h"

namespace maze {

template <class R>
class Kruskal {
 public:
  void begin(RoomMaze<R>& m) {
    const R& rooms = m.rooms;
    for (int32_t room = 0; room < rooms.count(); ++room)
      for (int k = 0; k < rooms.edgeSlots(); ++k)
        if (rooms.exists(rooms.neighbour(rooms.roomAt(room), rooms.edgeDirection(k))))
          walls_.push_back(room * rooms.edgeSlots() + k);
    for (size_t k = walls_.size() - 1; k > 0; --k)
      std::swap(walls_[k], walls_[static_cast<size_t>(m.draw(static_cast<int32_t>(k + 1)))]);
    sets_.reset(rooms.count());
    m.cursorTo(rooms.roomAt(0));
  }

  // One wall opens per step. The walls within one set met on the way stay as they are and are
  // passed over within the same step: late in a run nearly every wall is one, and steps that
  // change nothing would show a stalled board.
  void advance(RoomMaze<R>& m) {
    while (next_ < walls_.size()) {
      const int32_t wall = walls_[next_++];
      const auto [a, b] = m.rooms.edgeRooms(wall);
      const int32_t rootA = sets_.find(a);
      const int32_t rootB = sets_.find(b);
      if (rootA == rootB) continue;
      sets_.uniteRoots(rootA, rootB);
      const typename R::Room room = m.rooms.roomAt(a);
      const int d = m.rooms.edgeDirection(wall % m.rooms.edgeSlots());
      m.cursorAt(m.rooms.passageCell(room, d));
      m.rooms.setPassage(room, d, Cell::Open);
      ++opened_;
      break;
    }
    if (opened_ == m.rooms.count() - 1 || next_ == walls_.size()) m.finish();
  }

 private:
  std::vector<int32_t> walls_;  // edge numbers, in the order they are examined
  size_t next_ = 0;
  DisjointSets sets_;
  int32_t opened_ = 0;
};

std::unique_ptr<Generator> makeKruskal(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Kruskal>(grid, random, layout, StartPattern::RoomsOpen);
}

}  // namespace maze
