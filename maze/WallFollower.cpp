// The wall followers: a walk from the start with one hand kept on the wall. Entering a room
// through one of its sides, the walker tries the sides round the room from there towards its
// hand: with the left hand, clockwise as the picture shows the room (left, ahead, right on the
// square board, then back); with the right, anticlockwise. Every arrangement lists its directions
// below in the clockwise order the pictures draw its sides in, so the hand is the same on every
// shape. The walk begins with the hand on the start room's first wall in that order, as though
// it had come in through it.
//
// The route is the walk with its excursions cut out: going back into a room the route already
// holds drops everything after it, so the route stays a simple path. The way out of a room depends
// only on the side the walker came in by, and no two sides lead out the same way, so its moves
// go round one cycle, which holds its first move: unless it reaches the goal, it comes back to
// that move, having gone through no passage more than once each way. On a maze with loops that
// happens when its hand is on an island of walls the goal is not beside; it stops there, circled. A
// byte per room says whether it has entered the room and whether the room is on the route, and a
// byte per route room holds the way back.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kLeftCode[] = {
    MAZE_TEXT("スタートで、左手を壁につける"),
    MAZE_TEXT("ゴールに着くまで:"),
    MAZE_TEXT("  左手の側から順に、左、前、右、後ろで最初に開いている方へ進む"),
    MAZE_TEXT("  経路にある部屋へ戻ったら、その間の寄り道を経路から外す"),
    MAZE_TEXT("  最初と同じ部屋で同じ向きになったら、島を回っているので止める"),
    MAZE_TEXT("ゴールに着けば、残った道が経路"),
};
constexpr const char* kRightCode[] = {
    MAZE_TEXT("スタートで、右手を壁につける"),
    MAZE_TEXT("ゴールに着くまで:"),
    MAZE_TEXT("  右手の側から順に、右、前、左、後ろで最初に開いている方へ進む"),
    MAZE_TEXT("  経路にある部屋へ戻ったら、その間の寄り道を経路から外す"),
    MAZE_TEXT("  最初と同じ部屋で同じ向きになったら、島を回っているので止める"),
    MAZE_TEXT("ゴールに着けば、残った道が経路"),
};
constexpr Saying kLeftSayings[] = {
    {MAZE_TEXT("スタートの %1 で左手を壁につけ、%2 へ進んだ")},
    {MAZE_TEXT("左手を壁につけたまま、%1 から %2 へ進んだ")},
    {MAZE_TEXT("%1 から経路にあった %2 へ戻り、寄り道を経路から外した")},
    {MAZE_TEXT("%1 からゴールの %2 に着いた。残った道が経路")},
    {MAZE_TEXT("%2 で最初と同じ向きに戻った。島を回っていたので止めた")},
    {MAZE_TEXT("スタートの %1 から進める道がなかった")},
};
constexpr Saying kRightSayings[] = {
    {MAZE_TEXT("スタートの %1 で右手を壁につけ、%2 へ進んだ")},
    {MAZE_TEXT("右手を壁につけたまま、%1 から %2 へ進んだ")},
    {MAZE_TEXT("%1 から経路にあった %2 へ戻り、寄り道を経路から外した")},
    {MAZE_TEXT("%1 からゴールの %2 に着いた。残った道が経路")},
    {MAZE_TEXT("%2 で最初と同じ向きに戻った。島を回っていたので止めた")},
    {MAZE_TEXT("スタートの %1 から進める道がなかった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("入った部屋"), MAZE_TEXT("歩いた手数"),
                                    MAZE_TEXT("経路の部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Route, MAZE_TEXT("スタートからの道（寄り道を除く）")},
    {Swatch::Tried, MAZE_TEXT("寄り道して戻った部屋")},
    {Swatch::Open, MAZE_TEXT("通路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("いまいる部屋")},
};

// A room's directions clockwise round it, from the side its picture starts with; those some rooms
// of the arrangement lack are in their places all the same.
struct Clockwise {
  std::array<uint8_t, 12> order{};
  std::array<uint8_t, 12> place{};
  int count = 0;
  void add(int d) {
    place[static_cast<size_t>(d)] = static_cast<uint8_t>(count);
    order[static_cast<size_t>(count++)] = static_cast<uint8_t>(d);
  }
};

Clockwise clockwise(const SquareCells& /*rooms*/) {
  Clockwise c;
  for (const int d : {3, 0, 1, 2}) c.add(d);  // up, right, down, left
  return c;
}
Clockwise clockwise(const MaskedRooms& /*rooms*/) {
  Clockwise c;
  for (const int d : {kUp, kRight, kDown, kLeft}) c.add(d);
  return c;
}
Clockwise clockwise(const HexRooms& /*rooms*/) {
  Clockwise c;
  for (const int d : {HexRooms::kNorthEast, HexRooms::kEast, HexRooms::kSouthEast,
                      HexRooms::kSouthWest, HexRooms::kWest, HexRooms::kNorthWest})
    c.add(d);
  return c;
}
// A triangle pointing up has no side north, one pointing down none south.
Clockwise clockwise(const TriangleRooms& /*rooms*/) {
  Clockwise c;
  for (const int d :
       {TriangleRooms::kNorth, TriangleRooms::kEast, TriangleRooms::kSouth, TriangleRooms::kWest})
    c.add(d);
  return c;
}
// The outer arc first, left to right as the room is seen from the centre, then down its
// clockwise side, along the inner arc, and up its anticlockwise side.
Clockwise clockwise(const CircleRooms& rooms) {
  Clockwise c;
  for (int d = CircleRooms::kOutwards; d < rooms.directions(); ++d) c.add(d);
  for (const int d : {CircleRooms::kClockwise, CircleRooms::kInwards, CircleRooms::kAnticlockwise})
    c.add(d);
  return c;
}

// Whether a room has a side in the direction, a wall of the border or not: where the walk's hand
// may begin.
template <class Room, class R>
bool hasSide(const R& /*rooms*/, Room /*room*/, int /*d*/) {
  return true;
}
bool hasSide(const TriangleRooms& /*rooms*/, RoomAt room, int d) {
  if (d == TriangleRooms::kNorth) return !TriangleRooms::pointsUp(room);
  if (d == TriangleRooms::kSouth) return TriangleRooms::pointsUp(room);
  return true;
}
// The outermost ring's outer arc is one side with no room beyond; the centre has only arcs.
bool hasSide(const CircleRooms& rooms, RoomAt room, int d) {
  if (d < CircleRooms::kOutwards) return room.j > 0;
  return d - CircleRooms::kOutwards < std::max(rooms.split(room.j), 1);
}

template <Arrangement R, bool Left>
class WallFollower final : public Solver {
  using Room = typename R::Room;
  static constexpr uint8_t kSeen = 1;
  static constexpr uint8_t kOnRoute = 2;

 public:
  WallFollower(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout),
        start_(rooms_.roomOf(start)),
        goal_(rooms_.roomOf(goal)),
        at_(start_),
        turns_(clockwise(rooms_)) {}

  void solve() override {
    begin(false);
    while (!done_) move(false);
    finish(false);
  }

  // A move a step. The route so far shows as the route, the rooms it walked out of again as tried;
  // the end opens those again.
  bool step() override {
    const bool first = !begun_;
    begin(true);
    const Room from = at_;
    const size_t trail = trail_.size();
    if (!done_) move(true);
    const Point was = rooms_.cellOf(from);
    const Point now = rooms_.cellOf(at_);
    if (!done_) {
      // A walk back onto the route drops what it held since.
      if (trail_.size() < trail)
        say(3, 2, was, now);
      else
        say(2, first ? 0 : 1, was, now);
      return false;
    }
    if (found_)
      say(5, 3, was, now);
    else if (circled_)
      say(4, 4, was, now);
    else
      say(4, 5, was);
    finish(true);
    return true;
  }

  Point cursor() const override { return rooms_.cellOf(at_); }
  SolveReport report() const override { return report_; }

 private:
  void begin(bool watched) {
    if (begun_) return;
    begun_ = true;
    if (!rooms_.exists(start_) || !rooms_.exists(goal_) || rooms_.room(start_) != Cell::Open) {
      done_ = true;
      return;
    }
    state_.assign(static_cast<size_t>(rooms_.count()), 0);
    state_[slot(start_)] = kSeen | kOnRoute;
    report_.visited = 1;
    if (start_ == goal_) {
      found_ = done_ = true;
      if (watched) rooms_.setRoom(start_, Cell::Route);
      return;
    }
    came_ = turns_.order[static_cast<size_t>(turns_.count - 1)];
    for (int k = 0; k < turns_.count; ++k) {
      const int d = turns_.order[static_cast<size_t>(k)];
      if (hasSide(rooms_, start_, d) && !way(start_, d)) {
        came_ = d;
        break;
      }
    }
    next_ = first_ = turn();
    done_ = next_ < 0;
    if (watched && !done_) rooms_.setRoom(start_, Cell::Route);
  }

  // Whether the way is open: a room and passage open before the walk, which it may have painted.
  bool way(Room from, int d) const {
    const Room to = rooms_.neighbour(from, d);
    if (!rooms_.exists(to)) return false;
    const bool entered = (state_[slot(to)] & kSeen) != 0;
    if (!entered && rooms_.room(to) != Cell::Open) return false;
    const Cell passage = rooms_.passage(from, d);
    return passage == Cell::Open || (entered && (passage == Cell::Route || passage == Cell::Tried));
  }

  // The way out of the room it stands in, the first open one from the side it came in by towards
  // its hand; -1 where there is none.
  int turn() const {
    const int n = turns_.count;
    const int from = turns_.place[static_cast<size_t>(came_)];
    for (int k = 1; k <= n; ++k) {
      const int d = turns_.order[static_cast<size_t>(Left ? (from + k) % n : (from - k + n) % n)];
      if (way(at_, d)) return d;
    }
    return -1;
  }

  void move(bool watched) {
    const int d = next_;
    const Room from = at_;
    const Room to = rooms_.neighbour(from, d);
    ++report_.moves;
    uint8_t& state = state_[slot(to)];
    if ((state & kOnRoute) != 0) {
      // Back on the route: the loop since it was there is no part of it.
      for (Room r = from; !(r == to);) {
        const int back = trail_.back();
        trail_.pop_back();
        state_[slot(r)] &= ~kOnRoute;
        if (watched) {
          rooms_.setRoom(r, Cell::Tried);
          rooms_.setPassage(r, back, Cell::Tried);
        }
        r = rooms_.neighbour(r, back);
      }
    } else {
      trail_.push_back(static_cast<uint8_t>(rooms_.opposite(from, d)));
      state |= kOnRoute;
      if (watched) {
        rooms_.setPassage(from, d, Cell::Route);
        rooms_.setRoom(to, Cell::Route);
      }
    }
    if ((state & kSeen) == 0) {
      state |= kSeen;
      ++report_.visited;
    }
    at_ = to;
    came_ = rooms_.opposite(from, d);
    if (at_ == goal_) {
      found_ = done_ = true;
      return;
    }
    next_ = turn();
    circled_ = done_ = at_ == start_ && next_ == first_;
  }

  void finish(bool watched) {
    report_.found = found_;
    report_.circled = circled_;
    if (found_) report_.route = static_cast<int64_t>(trail_.size()) + 1;
    // Watched, the route is painted already; a walk that failed takes it away again.
    if (found_ != watched) {
      const Cell value = found_ ? Cell::Route : Cell::Open;
      Room r = at_;
      for (auto back = trail_.rbegin(); back != trail_.rend(); ++back) {
        rooms_.setRoom(r, value);
        rooms_.setPassage(r, *back, value);
        r = rooms_.neighbour(r, *back);
      }
      if (!state_.empty()) rooms_.setRoom(r, value);
    }
    if (watched) {
      for (int32_t k = 0; k < static_cast<int32_t>(state_.size()); ++k) {
        if ((state_[static_cast<size_t>(k)] & kSeen) == 0) continue;
        const Room r = rooms_.roomAt(k);
        if (rooms_.room(r) == Cell::Tried) rooms_.setRoom(r, Cell::Open);
        for (int d = 0; d < rooms_.directions(); ++d)
          if (rooms_.exists(rooms_.neighbour(r, d)) && rooms_.passage(r, d) == Cell::Tried)
            rooms_.setPassage(r, d, Cell::Open);
      }
    }
    at_ = start_;
    std::vector<uint8_t>().swap(state_);
    std::vector<uint8_t>().swap(trail_);
  }

  size_t slot(Room room) const { return static_cast<size_t>(rooms_.index(room)); }

  R rooms_;
  Room start_;
  Room goal_;
  Room at_;
  Clockwise turns_;
  int came_ = 0;   // the side of the room it stands in that it came in by
  int next_ = -1;  // its next move
  int first_ = -1;
  bool begun_ = false;
  bool done_ = false;
  bool found_ = false;
  bool circled_ = false;
  std::vector<uint8_t> state_;
  std::vector<uint8_t> trail_;  // each route room after the start: the way back to the one before
  SolveReport report_;
};

template <Arrangement R>
using LeftHand = WallFollower<R, true>;
template <Arrangement R>
using RightHand = WallFollower<R, false>;

}  // namespace

extern const Explanation kLeftHandExplanation{kLeftCode, kLeftSayings, kFigures, kLegend};
extern const Explanation kRightHandExplanation{kRightCode, kRightSayings, kFigures, kLegend};

std::unique_ptr<Solver> makeLeftHand(Grid& grid, const Layout& layout, Point start, Point goal) {
  return searchOn<LeftHand>(grid, layout, start, goal);
}

std::unique_ptr<Solver> makeRightHand(Grid& grid, const Layout& layout, Point start, Point goal) {
  return searchOn<RightHand>(grid, layout, start, goal);
}

}  // namespace maze
