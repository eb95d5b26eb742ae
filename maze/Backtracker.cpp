// Recursive backtracker: from a random room a path goes on into a random unvisited neighbour and,
// where it has none, backs up along itself until one has; it ends back at its first room. Every
// room is entered once, from the room it was carved from, so the carved cells are a tree over all
// rooms. The path still to be backed up along shows red. It lives in a list, not on the call
// stack, so a large board cannot exhaust the stack.
#include <vector>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、部屋をひとつ選んで赤い道の始まりにする"),
    MAZE_TEXT("赤い道が残っている間:"),
    MAZE_TEXT("  道の先に、まだ掘っていない隣の部屋があれば"),
    MAZE_TEXT("    そのひとつへ掘り進み、赤い道を伸ばす"),
    MAZE_TEXT("  なければ、道の先の部屋を確定して一つ戻る"),
    MAZE_TEXT("赤い道がなくなれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 から掘り始めた")},
    {MAZE_TEXT("%1 から %2 へ掘り進んだ")},
    {MAZE_TEXT("%1 は行き止まりなので確定し、%2 へ戻った"), MAZE_TEXT("行き止まり")},
    {MAZE_TEXT("%1 も確定し、%2 へ戻った")},
    {MAZE_TEXT("最初の部屋 %1 まで確定し、赤い道がなくなった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("赤い道の部屋"), MAZE_TEXT("掘った部屋"),
                                    MAZE_TEXT("残りの部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("戻るための赤い道")},
    {Swatch::Open, MAZE_TEXT("確定した通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだ掘っていない部屋")},
    {Swatch::Cursor, MAZE_TEXT("道の先")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kBacktrackerExplanation{kCode, kSayings, kFigures, kLegend};

template <class R>
class Backtracker {
 public:
  void begin(RoomMaze<R>& m) {
    path_.push_back({m.startRoom(Cell::Growing)});
    carved_ = 1;
    m.say(0, 0, path_.back().room);
  }

  void advance(RoomMaze<R>& m) {
    const Room here = path_.back().room;
    const Exits ways = m.exits(here, Cell::Wall);
    if (ways.count > 0)
      carve(m, here, ways.direction[static_cast<size_t>(m.draw(ways.count))]);
    else
      backUp(m);
  }

  Figures figures(const RoomMaze<R>& m) const {
    return {static_cast<int64_t>(path_.size()), carved_, m.rooms.count() - carved_};
  }

 private:
  using Room = typename R::Room;
  struct Step {
    Room room;
    int from = 0;  // the direction it was carved in from the room before it
  };

  void carve(RoomMaze<R>& m, Room from, int d) {
    const Room to = m.rooms.neighbour(from, d);
    m.rooms.setPassage(from, d, Cell::Growing);
    m.rooms.setRoom(to, Cell::Growing);
    path_.push_back({to, d});
    ++carved_;
    m.cursorTo(to);
    m.sayShown(3, 1, from, to, d);
    backing_ = false;
  }

  void backUp(RoomMaze<R>& m) {
    const Step left = path_.back();
    path_.pop_back();
    m.rooms.setRoom(left.room, Cell::Open);
    if (path_.empty()) {
      m.finish();
      m.say(5, 4, left.room);
      return;
    }
    const Room back = path_.back().room;
    m.rooms.setPassage(back, left.from, Cell::Open);
    m.cursorTo(back);
    // The first step back from a dead end is the one worth finding again.
    if (backing_)
      m.sayShown(4, 3, left.room, back, m.rooms.opposite(back, left.from));
    else
      m.say(4, 2, left.room, back, m.rooms.opposite(back, left.from));
    backing_ = true;
  }

  std::vector<Step> path_;  // from the first room to the cursor
  int64_t carved_ = 0;
  bool backing_ = false;  // the last step went back
};

std::unique_ptr<Generator> makeBacktracker(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Backtracker>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
