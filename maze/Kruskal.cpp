// Kruskal's method: the rooms start open, each a set of its own, with a wall between every two
// neighbours. The walls are examined in a random order; a wall between rooms of two different sets
// is opened and the sets become one, a wall within a set stays. Opening only between sets never
// closes a loop, and when rooms - 1 walls are open all rooms are one set.
#include <utility>
#include <vector>

#include "maze/DisjointSets.h"
#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("部屋をすべて開け、一部屋ずつ別の組にする"),
    MAZE_TEXT("部屋の間の壁を、でたらめな順に並べる"),
    MAZE_TEXT("壁を順に見ていく:"),
    MAZE_TEXT("  両側が同じ組なら、壁を残す（開けると輪になる）"),
    MAZE_TEXT("  違う組なら、壁を開けて二つの組をひとつにする"),
    MAZE_TEXT("組がひとつになれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("部屋をすべて開け、壁を見る順を決めた")},
    {MAZE_TEXT("%1 と %2 は違う組なので、間を開けてひとつの組にした")},
    {MAZE_TEXT("%1 と %2 の間を開け、どちらも二部屋以上の組をひとつにした"),
     MAZE_TEXT("組をつないだ")},
    {MAZE_TEXT("%1 と %2 の間を開け、すべての部屋がひとつの組になった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("組の数"), MAZE_TEXT("開けた壁"),
                                    MAZE_TEXT("残した壁"), MAZE_TEXT("まだ見ていない壁")};
constexpr LegendRow kLegend[] = {
    {Swatch::Open, MAZE_TEXT("部屋と開けた壁")},
    {Swatch::Wall, MAZE_TEXT("残っている壁")},
    {Swatch::Cursor, MAZE_TEXT("いま開けた壁")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kKruskalExplanation{kCode, kSayings, kFigures, kLegend};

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
    m.say(0, 0, rooms.roomAt(0));
  }

  Figures figures(const RoomMaze<R>& m) const {
    const auto seen = static_cast<int64_t>(next_);
    return {m.rooms.count() - opened_, opened_, seen - opened_,
            static_cast<int64_t>(walls_.size()) - seen};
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
      // Two rooms or more on both sides: two corridors meet, not a room added to one.
      const bool both = sets_.size(rootA) > 1 && sets_.size(rootB) > 1;
      sets_.uniteRoots(rootA, rootB);
      const typename R::Room room = m.rooms.roomAt(a);
      const int d = m.rooms.edgeDirection(wall % m.rooms.edgeSlots());
      m.cursorAt(m.rooms.passageCell(room, d));
      m.rooms.setPassage(room, d, Cell::Open);
      ++opened_;
      const typename R::Room other = m.rooms.neighbour(room, d);
      if (opened_ == m.rooms.count() - 1)
        m.say(5, 3, room, other, d);
      else if (both)
        m.say(4, 2, room, other, d);
      else
        m.sayShown(4, 1, room, other, d);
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
