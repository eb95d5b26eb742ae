// Prim's method: every wall between two rooms weighs a random amount, and the tree, grown from a
// random room, always opens the lightest wall that leads out of it. This is Prim's minimum
// spanning tree over the rooms: each room joins once, through one wall, so the maze is connected
// and free of loops. Rooms the tree borders are red.
//
// Only the order of the weights matters, so the start draws it as a random permutation of the
// walls, and the frontier is a set of ranks whose least member is found in a few word reads: a
// heap of random weights would cost each step a long chain of unpredictable comparisons.
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、壁ごとにでたらめな重さを決める"),
    MAZE_TEXT("部屋をひとつ木に入れ、その隣を候補（赤）にする"),
    MAZE_TEXT("木にない部屋がある間:"),
    MAZE_TEXT("  木から外へ出る壁のうち、いちばん軽いものを取る"),
    MAZE_TEXT("  その先がもう木の部屋なら、その壁は捨てて次へ"),
    MAZE_TEXT("  壁を開けて先の部屋を木に入れ、その隣を候補にする"),
    MAZE_TEXT("すべての部屋が木に入れば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、%1 を木の最初の部屋にした")},
    {MAZE_TEXT("いちばん軽い壁を開けて、%1 の隣の %2 を木に入れた")},
    {MAZE_TEXT("両側とも木になった壁を捨て、次に軽い壁を開けて %1 の隣の %2 を木に入れた")},
    {MAZE_TEXT("%1 の隣の %2 を木に入れ、すべての部屋が木に入った")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("木の部屋"), MAZE_TEXT("候補の部屋"),
                                    MAZE_TEXT("候補の壁"), MAZE_TEXT("捨てた壁")};
constexpr LegendRow kLegend[] = {
    {Swatch::Growing, MAZE_TEXT("木に隣り合う候補の部屋")},
    {Swatch::Open, MAZE_TEXT("木に入った部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだ届いていない部屋")},
    {Swatch::Cursor, MAZE_TEXT("いま木に入れた部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

// Numbers below a bound, one bit each, under a summary bit for every word of them, and so on up
// to a single word: the least member is a few word reads away.
class LeastSet {
 public:
  void reset(size_t bound) {
    levels_.clear();
    do {
      bound = (bound + 63) / 64;
      levels_.emplace_back(bound, 0);
    } while (bound > 1);
  }
  bool empty() const { return levels_.back()[0] == 0; }
  void insert(size_t x) {
    for (auto& level : levels_) {
      const bool had = level[x / 64] != 0;
      level[x / 64] |= uint64_t{1} << (x % 64);
      if (had) return;
      x /= 64;
    }
  }
  void erase(size_t x) {
    for (auto& level : levels_) {
      level[x / 64] &= ~(uint64_t{1} << (x % 64));
      if (level[x / 64] != 0) return;
      x /= 64;
    }
  }
  size_t least() const {
    size_t x = 0;
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
      x = x * 64 + static_cast<size_t>(std::countr_zero((*level)[x]));
    return x;
  }

 private:
  std::vector<std::vector<uint64_t>> levels_;  // the bits themselves first
};

// By room, a bit each.
class RoomBits {
 public:
  void reset(int32_t rooms) { bits_.assign((static_cast<size_t>(rooms) + 63) / 64, 0); }
  bool has(int32_t room) const {
    return (bits_[static_cast<size_t>(room) / 64] >> (room % 64)) & 1;
  }
  void add(int32_t room) { bits_[static_cast<size_t>(room) / 64] |= uint64_t{1} << (room % 64); }

 private:
  std::vector<uint64_t> bits_;
};

template <class R>
class Prim {
 public:
  void begin(RoomMaze<R>& m) {
    rankWalls(m);
    const Room first = m.rooms.roomAt(m.draw(m.rooms.count()));
    reachedCount_ = 1;
    join(m, first);
    m.say(0, 0, first);
  }

  // One room joins per step: a wall whose far room has joined through another wall since it was
  // reached is dropped within the same step.
  void advance(RoomMaze<R>& m) {
    bool dropped = false;
    while (!frontier_.empty()) {
      const size_t rank = frontier_.least();
      frontier_.erase(rank);
      --walls_;
      const int32_t wall = wallOfRank_[rank];
      const auto [first, second] = m.rooms.edgeRooms(wall);
      const bool firstIn = inTree_.has(first);
      if (firstIn == inTree_.has(second)) {
        ++dropped_;
        dropped = true;
        continue;
      }
      // Only now the rooms themselves: most walls taken from the frontier are dropped.
      const Room room = m.rooms.roomAt(first);
      const int d = m.rooms.edgeDirection(wall % m.rooms.edgeSlots());
      m.rooms.setPassage(room, d, Cell::Open);
      const Room next = m.rooms.neighbour(room, d);
      join(m, firstIn ? next : room);
      // Named from the room in the tree to the room it joined.
      const Room from = firstIn ? room : next;
      const Room to = firstIn ? next : room;
      const int way = firstIn ? d : m.rooms.opposite(room, d);
      if (joined_ == m.rooms.count())
        m.say(6, 3, from, to, way);
      else
        m.sayShown(5, dropped ? 2 : 1, from, to, way);
      break;
    }
    if (joined_ == m.rooms.count()) m.finish();
  }

  Figures figures(const RoomMaze<R>& /*m*/) const {
    return {joined_, reachedCount_ - joined_, walls_, dropped_};
  }

 private:
  using Room = typename R::Room;

  // Opens the room and puts every wall from it to a room outside the tree on the frontier.
  void join(RoomMaze<R>& m, Room room) {
    R& rooms = m.rooms;
    m.cursorTo(room);
    rooms.setRoom(room, Cell::Open);
    inTree_.add(rooms.index(room));
    reached_.add(rooms.index(room));
    ++joined_;
    for (int d = 0; d < rooms.directions(); ++d) {
      const Room next = rooms.neighbour(room, d);
      if (!rooms.exists(next)) continue;
      const int32_t index = rooms.index(next);
      if (inTree_.has(index)) continue;
      if (!reached_.has(index)) {
        reached_.add(index);
        ++reachedCount_;
        rooms.setRoom(next, Cell::Growing);
      }
      frontier_.insert(static_cast<size_t>(rankOfWall_[static_cast<size_t>(rooms.edge(room, d))]));
      ++walls_;
    }
  }

  // Fisher-Yates over every wall number, those past the arrangement's side included: they are
  // never put on the frontier.
  void rankWalls(RoomMaze<R>& m) {
    const auto walls =
        static_cast<size_t>(m.rooms.count()) * static_cast<size_t>(m.rooms.edgeSlots());
    wallOfRank_.resize(walls);
    for (size_t w = 0; w < walls; ++w) wallOfRank_[w] = static_cast<int32_t>(w);
    for (size_t k = walls - 1; k > 0; --k)
      std::swap(wallOfRank_[k],
                wallOfRank_[static_cast<size_t>(m.draw(static_cast<int32_t>(k + 1)))]);
    rankOfWall_.resize(walls);
    for (size_t r = 0; r < walls; ++r)
      rankOfWall_[static_cast<size_t>(wallOfRank_[r])] = static_cast<int32_t>(r);
    frontier_.reset(walls);
    inTree_.reset(m.rooms.count());
    reached_.reset(m.rooms.count());
  }

  std::vector<int32_t> wallOfRank_;  // the walls from lightest to heaviest
  std::vector<int32_t> rankOfWall_;
  LeastSet frontier_;  // ranks of the walls from the tree to rooms outside it
  int32_t joined_ = 0;
  // For the figures: rooms reached, walls on the frontier, walls dropped from it.
  int32_t reachedCount_ = 0;
  int64_t walls_ = 0;
  int64_t dropped_ = 0;
  // In the tree, and reached (red or in the tree). The walls a step looks at lie anywhere on the
  // board, and bits stay in cache where the cells would not.
  RoomBits inTree_;
  RoomBits reached_;
};

}  // namespace

extern const Explanation kPrimExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Generator> makePrim(Grid& grid, Random& random, const Layout& layout) {
  return onRooms<Prim>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
