// Recursive backtracker: from a random room a path goes on into a random unvisited neighbour and,
// where it has none, backs up along itself until one has; it ends back at its first room. Every
// room is entered once, from the room it was carved from, so the carved cells are a tree over all
// rooms. The path still to be backed up along shows red. It lives in a list, not on the call
// stack, so a large board cannot exhaust the stack.
#include <cstdint>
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
    here_ = m.startRoom(Cell::Growing);
    carved_ = 1;
    m.say(0, 0, here_);
  }

  void advance(RoomMaze<R>& m) {
    const Exits ways = m.exits(here_, Cell::Wall);
    if (ways.count > 0)
      carve(m, ways.direction[static_cast<size_t>(m.draw(ways.count))]);
    else
      backUp(m);
  }

  Figures figures(const RoomMaze<R>& m) const {
    const auto path = done_ ? 0 : static_cast<int64_t>(back_.size()) + 1;
    return {path, carved_, m.rooms.count() - carved_};
  }

 private:
  using Room = typename R::Room;

  void carve(RoomMaze<R>& m, int d) {
    const Room from = here_;
    here_ = m.rooms.neighbour(from, d);
    m.rooms.setPassage(from, d, Cell::Growing);
    m.rooms.setRoom(here_, Cell::Growing);
    back_.push_back(static_cast<uint8_t>(m.rooms.opposite(from, d)));
    ++carved_;
    m.cursorTo(here_);
    m.sayShown(3, 1, from, here_, d);
    backing_ = false;
  }

  void backUp(RoomMaze<R>& m) {
    const Room left = here_;
    m.rooms.setRoom(left, Cell::Open);
    if (back_.empty()) {
      done_ = true;
      m.finish();
      m.say(5, 4, left);
      return;
    }
    const int way = back_.back();
    back_.pop_back();
    here_ = m.rooms.neighbour(left, way);
    // The passage between the two rooms, named from either.
    m.rooms.setPassage(left, way, Cell::Open);
    m.cursorTo(here_);
    // The first step back from a dead end is the one worth finding again.
    if (backing_)
      m.sayShown(4, 3, left, here_, way);
    else
      m.say(4, 2, left, here_, way);
    backing_ = true;
  }

  // The path from the first room to the cursor's, here_, as the way back from each of its rooms
  // but the first to the one before: a byte a room, where the rooms themselves would take twelve,
  // and the path of a 16383x16383 maze holds millions of them.
  Room here_;
  std::vector<uint8_t> back_;
  int64_t carved_ = 0;
  bool backing_ = false;  // the last step went back
  bool done_ = false;
};

std::unique_ptr<Generator> makeBacktracker(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Backtracker>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
