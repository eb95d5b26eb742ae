// The route search best first, A*: it always goes on from the room whose moves from the start,
// plus the fewest moves the goal could still be away, are fewest. The estimate never says more
// than the moves left, and it drops by at most one a move, so the first time a room is taken off
// the open list it has been reached by a shortest way, and the route it paints is a shortest one.
// On the square board, searched cell by cell, the estimate is the distance in cells along rows and
// columns. On the other arrangements it is the straight distance between the room centres the
// pictures draw, over the longest step between the centres of two neighbours: no move covers more.
// The open list is a binary heap; a room reached again by a shorter way is pushed again, and its
// older entry skipped when it comes up. A room reached from the one just taken with the same sum
// is further along than anything on the heap and comes off next anyway: it waits on a stack in
// front of the heap instead, in the order the heap would give, which spares the heap most of a
// corridor that heads for the goal. A byte per room says whether it has been reached and, once
// taken, the way back towards the start.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <vector>

#include "maze/Geometry.h"
#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("スタートの部屋を候補に入れる"),
    MAZE_TEXT("候補がある間:"),
    MAZE_TEXT("  歩数と、ゴールまでの見込みの和が最小の候補を取り出す"),
    MAZE_TEXT("  それがゴールなら、来た向きをたどって経路を描く"),
    MAZE_TEXT("  隣の部屋を、歩数と見込みをつけて候補に入れる"),
    MAZE_TEXT("候補がなくなれば、ゴールへの道はない"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("スタートの %1 を取り出し、隣を候補に入れた")},
    {MAZE_TEXT("歩数と見込みの和が最小の %1 を取り出し、隣を候補に入れた")},
    {MAZE_TEXT("ゴールの %1 を取り出した。来た向きをたどって最短の経路を描いた")},
    {MAZE_TEXT("候補がなくなり、ゴールへの道はなかった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("届いた部屋"), MAZE_TEXT("取り出した部屋"),
                                    MAZE_TEXT("経路の部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Tried, MAZE_TEXT("取り出した部屋")},
    {Swatch::Route, MAZE_TEXT("見つけた最短の経路")},
    {Swatch::Open, MAZE_TEXT("通路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("いま取り出した部屋")},
};

// The fewest moves from a room to the goal, whatever walls lie between.
template <Arrangement R>
class Estimate {
 public:
  Estimate(const R& rooms, const Layout& layout, typename R::Room goal) : geometry_(layout) {
    if (!rooms.exists(goal)) return;
    goal_ = geometry_.centre(rooms.index(goal));
    // The steps between neighbours repeat along a row, shifted or turned about the circle's
    // centre, and on hexagons, triangles and masks are all alike: a row's first two rooms take
    // every step there is.
    double longest = 0;
    for (int32_t first = 0; first < rooms.count();) {
      const int32_t row = rooms.rowOf(first);
      for (int32_t k = first; k < std::min(first + 2, rooms.count()); ++k) {
        const auto room = rooms.roomAt(k);
        for (int d = 0; d < rooms.directions(); ++d) {
          const auto next = rooms.neighbour(room, d);
          if (rooms.exists(next)) longest = std::max(longest, apart(k, rooms.index(next)));
        }
      }
      const int32_t following = rooms.rowStart(row + 1);
      if (following <= first) break;
      first = following;
    }
    // A hair more than the longest step, so that rounding never makes the estimate too long.
    perStep_ = longest > 0 ? 1 / (longest * (1 + 1e-9)) : 0;
  }

  double operator()(const R& rooms, typename R::Room room) const {
    const Vec c = geometry_.centre(rooms.index(room));
    return std::hypot(c.x - goal_.x, c.y - goal_.y) * perStep_;
  }

 private:
  double apart(int32_t a, int32_t b) const {
    const Vec p = geometry_.centre(a);
    const Vec q = geometry_.centre(b);
    return std::hypot(p.x - q.x, p.y - q.y);
  }

  Geometry geometry_;
  Vec goal_;
  double perStep_ = 0;
};

// A move on the square board goes one cell along a row or a column.
template <>
class Estimate<SquareCells> {
 public:
  Estimate(const SquareCells& /*rooms*/, const Layout& /*layout*/, Point goal) : goal_(goal) {}
  double operator()(const SquareCells& /*rooms*/, Point cell) const {
    return std::abs(cell.x - goal_.x) + std::abs(cell.y - goal_.y);
  }

 private:
  Point goal_;
};

template <Arrangement R>
class AStar final : public Solver {
  using Room = typename R::Room;
  static constexpr uint8_t kUnreached = 0;
  static constexpr uint8_t kReached = 1;
  // Taken off the list; the low bits hold the way back, or kStart.
  static constexpr uint8_t kTaken = 0x80;
  static constexpr uint8_t kStart = 0x7F;

 public:
  AStar(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout),
        start_(rooms_.roomOf(start)),
        goal_(rooms_.roomOf(goal)),
        estimate_(rooms_, layout, goal_) {}

  void solve() override {
    begin();
    while (!done_) expand(false);
    finish(false);
  }

  // One room taken off the list a step, marked tried, as breadth-first marks its wave; the end
  // opens them again and paints the route.
  bool step() override {
    begin();
    const bool first = report_.moves == 0;
    if (!done_) expand(true);
    if (!done_) {
      say(4, first ? 0 : 1, rooms_.cellOf(at_));
      return false;
    }
    if (found_)
      say(3, 2, rooms_.cellOf(at_));
    else
      say(5, 3, rooms_.cellOf(at_));
    finish(true);
    return true;
  }

  Point cursor() const override { return rooms_.cellOf(at_); }
  SolveReport report() const override { return report_; }

 private:
  struct Entry {
    double sum;  // moves so far and the estimate
    int32_t moves;
    int32_t index;
    uint8_t back;
  };
  // The entry to take later: the larger sum; of equal sums the one fewer moves along, being
  // further from the goal by the estimate; then the higher room number.
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      if (a.sum != b.sum) return a.sum > b.sum;
      if (a.moves != b.moves) return a.moves < b.moves;
      return a.index > b.index;
    }
  };

  void begin() {
    if (begun_) return;
    begun_ = true;
    at_ = start_;
    if (!rooms_.exists(start_) || !rooms_.exists(goal_) || rooms_.room(start_) != Cell::Open) {
      done_ = true;
      return;
    }
    state_.assign(static_cast<size_t>(rooms_.count()), kUnreached);
    state_[slot(start_)] = kReached;
    report_.visited = 1;
    open_.push({estimate_(rooms_, start_), 0, rooms_.index(start_), kStart});
  }

  // Takes off the next entry of a room not taken yet, from the stack in front of the heap first;
  // false when there is none.
  bool takeNext(Entry& e) {
    for (;;) {
      if (!ahead_.empty()) {
        e = ahead_.back();
        ahead_.pop_back();
      } else if (!open_.empty()) {
        e = open_.top();
        open_.pop();
      } else {
        return false;
      }
      if ((state_[static_cast<size_t>(e.index)] & kTaken) == 0) return true;
    }
  }

  void expand(bool watched) {
    Entry e{};
    if (!takeNext(e)) {
      done_ = true;
      return;
    }
    at_ = rooms_.roomAt(e.index);
    state_[static_cast<size_t>(e.index)] = static_cast<uint8_t>(kTaken | e.back);
    ++report_.moves;
    if (watched) rooms_.setRoom(at_, Cell::Tried);
    if (at_ == goal_) {
      found_ = done_ = true;
      return;
    }
    const size_t waiting = ahead_.size();
    for (int d = 0; d < rooms_.directions(); ++d) {
      const Room next = rooms_.neighbour(at_, d);
      if (!rooms_.exists(next) || rooms_.passage(at_, d) != Cell::Open ||
          rooms_.room(next) != Cell::Open)
        continue;
      uint8_t& state = state_[slot(next)];
      if ((state & kTaken) != 0) continue;
      if (state == kUnreached) {
        state = kReached;
        ++report_.visited;
      }
      const Entry reached{e.moves + 1 + estimate_(rooms_, next), e.moves + 1, rooms_.index(next),
                          static_cast<uint8_t>(rooms_.opposite(at_, d))};
      if (Later()(reached, e))
        open_.push(reached);
      else
        ahead_.push_back(reached);
    }
    // The best of them on top.
    std::sort(ahead_.begin() + static_cast<std::ptrdiff_t>(waiting), ahead_.end(), Later());
  }

  void finish(bool watched) {
    if (watched) {
      for (int32_t k = 0; k < static_cast<int32_t>(state_.size()); ++k) {
        if ((state_[static_cast<size_t>(k)] & kTaken) == 0) continue;
        const Room tried = rooms_.roomAt(k);
        if (rooms_.room(tried) == Cell::Tried) rooms_.setRoom(tried, Cell::Open);
      }
    }
    report_.found = found_;
    if (found_) {
      for (Room room = goal_;;) {
        rooms_.setRoom(room, Cell::Route);
        ++report_.route;
        const int back = state_[slot(room)] & ~kTaken;
        if (back == kStart) break;
        rooms_.setPassage(room, back, Cell::Route);
        room = rooms_.neighbour(room, back);
      }
    }
    at_ = start_;
    std::vector<uint8_t>().swap(state_);
    open_ = {};
    std::vector<Entry>().swap(ahead_);
  }

  size_t slot(Room room) const { return static_cast<size_t>(rooms_.index(room)); }

  R rooms_;
  Room start_;
  Room goal_;
  Estimate<R> estimate_;
  Room at_{};
  bool begun_ = false;
  bool done_ = false;
  bool found_ = false;
  std::vector<uint8_t> state_;
  std::priority_queue<Entry, std::vector<Entry>, Later> open_;
  std::vector<Entry> ahead_;  // better than all of the heap, the best last
  SolveReport report_;
};

}  // namespace

extern const Explanation kAStarExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Solver> makeAStar(Grid& grid, const Layout& layout, Point start, Point goal) {
  return searchOn<AStar>(grid, layout, start, goal);
}

}  // namespace maze
