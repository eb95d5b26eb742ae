// Dead-end filling: every room but the start and the goal with one open way left, or none, into
// rooms not yet filled is filled, until there is no such room. A room on a way from the start to
// the goal that never comes to the same room twice always has two ways left, towards either end,
// so every such way stays open: on a perfect maze exactly the route, on one with loops the loops
// between the ends as well. The route painted is the shortest through what stays open, found
// breadth-first among those rooms alone; a shortest route of the maze never comes to a room twice,
// so it stays open, and the route painted is a shortest one of the whole maze.
//
// Two bytes per room count its open ways into rooms not filled and hold the directions of those
// ways added up bit by bit without carries: where one way is left, that sum is its direction, so
// filling a dead end goes straight to its last neighbour without looking round. A scan in room
// order finds the dead ends; filling one takes a way from its last neighbour, which is filled next
// if that leaves it a dead end, so a corridor is filled to its junction without a list of dead
// ends to keep. The breadth-first search afterwards keeps its way back in the same bytes, and its
// queue holds only the rooms left open.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("スタートとゴールのほかの行き止まりを、端から探す"),
    MAZE_TEXT("行き止まりがある間:"),
    MAZE_TEXT("  その部屋を埋める（試した印）"),
    MAZE_TEXT("  埋めたことで隣が行き止まりになれば、次はそこを埋める"),
    MAZE_TEXT("行き止まりがなくなれば、残った道でゴールまでの経路を描く"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("行き止まりを探し、最初に見つけた %1 を埋めた")},
    {MAZE_TEXT("行き止まりの %1 を埋めた")},
    {MAZE_TEXT("%1 を埋めたので、隣の %2 が行き止まりになった")},
    {MAZE_TEXT("行き止まりがなくなった。残った道でゴールまでの経路を描いた")},
    {MAZE_TEXT("行き止まりがなくなったが、ゴールへの道はなかった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("見た部屋"), MAZE_TEXT("手数"),
                                    MAZE_TEXT("経路の部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Tried, MAZE_TEXT("埋めた行き止まり")},
    {Swatch::Open, MAZE_TEXT("まだ埋めていない通路")},
    {Swatch::Route, MAZE_TEXT("残った道から描いた経路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("次に埋める部屋")},
};

template <Arrangement R>
class DeadEndFilling final : public Solver {
  using Room = typename R::Room;
  static constexpr uint16_t kWays = 0x0F;  // ways left while filling, the way back once reached
  static constexpr int kSumShift = 4;      // the directions of the ways left, summed
  static constexpr uint16_t kFilled = 0x100;
  static constexpr uint16_t kNoRoom = 0x200;  // a cell that is no open room: wall
  static constexpr uint16_t kReached = 0x400;
  static constexpr uint16_t kStart = 0x0F;
  static constexpr int32_t kNone = -1;

 public:
  DeadEndFilling(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout), start_(rooms_.roomOf(start)), goal_(rooms_.roomOf(goal)) {}

  void solve() override {
    begin();
    while (filling_) fill(false);
    finish(false);
  }

  // A room filled a step, shown tried with the way into it, and the route a step of its own at
  // the end, which opens the filled rooms again.
  bool step() override {
    const bool first = !begun_;
    begin();
    if (!filling_) {
      finish(true);
      if (report_.found)
        say(4, 3, rooms_.cellOf(goal_));
      else
        say(4, 4, rooms_.cellOf(start_));
      return true;
    }
    // The neighbour that filling the room takes its last way from, if it had one.
    const Room filled = at_;
    const uint16_t s = state_[static_cast<size_t>(next_)];
    const Room last = (s & kWays) == 1 ? rooms_.neighbour(filled, s >> kSumShift & kWays) : filled;
    fill(true);
    // Only a room that filling left a dead end is taken next from beside it.
    if (first)
      say(2, 0, rooms_.cellOf(filled));
    else if (filling_ && !(last == filled) && at_ == last)
      say(3, 2, rooms_.cellOf(filled), rooms_.cellOf(at_));
    else
      say(2, 1, rooms_.cellOf(filled));
    return false;
  }

  Point cursor() const override { return rooms_.cellOf(at_); }
  SolveReport report() const override { return report_; }

 private:
  void begin() {
    if (begun_) return;
    begun_ = true;
    at_ = start_;
    if (!rooms_.exists(start_) || !rooms_.exists(goal_) || rooms_.room(start_) != Cell::Open) {
      return;
    }
    startIndex_ = rooms_.index(start_);
    goalIndex_ = rooms_.index(goal_);
    count();
    report_.visited = 1;
    filling_ = findNext();
  }

  // Every room's open ways, each way looked at once, from the room that owns its edge, and
  // counted for both its rooms. Row by row, stepping along each: finding a room by its number
  // divides.
  void count() {
    state_.assign(static_cast<size_t>(rooms_.count()), 0);
    for (int32_t row = 0, k = 0; k < rooms_.count(); ++row) {
      const int32_t end = std::max(k + 1, std::min(rooms_.rowStart(row + 1), rooms_.count()));
      for (Room room = rooms_.roomAt(k); k < end; ++k, room = rooms_.next(room)) {
        uint16_t& s = state_[static_cast<size_t>(k)];
        if (rooms_.room(room) != Cell::Open) {
          s = kNoRoom;
          continue;
        }
        for (int owned = 0; owned < rooms_.edgeSlots(); ++owned) {
          const int d = rooms_.edgeDirection(owned);
          const Room next = rooms_.neighbour(room, d);
          if (!rooms_.exists(next)) continue;
          // Added up without a branch: whether a way is open follows no pattern a processor
          // could foresee, and counting every way of the maze is most of the work.
          const unsigned open =
              (rooms_.passage(room, d) == Cell::Open) & (rooms_.room(next) == Cell::Open);
          uint16_t& t = state_[slot(next)];
          s = static_cast<uint16_t>((s + open) ^ (static_cast<unsigned>(d) & (0U - open))
                                                     << kSumShift);
          t = static_cast<uint16_t>((t + open) ^
                                    (static_cast<unsigned>(rooms_.opposite(room, d)) & (0U - open))
                                        << kSumShift);
        }
      }
    }
  }

  bool deadEnd(int32_t k) const {
    const uint16_t s = state_[static_cast<size_t>(k)];
    return (s & (kFilled | kNoRoom)) == 0 && (s & kWays) <= 1 && k != startIndex_ &&
           k != goalIndex_;
  }

  // The room to fill next: the one the last filling left a dead end, else the next the scan
  // finds. False when none is left.
  bool findNext() {
    if (chained_ != kNone) {
      next_ = chained_;
      at_ = chainedRoom_;
      chained_ = kNone;
      return true;
    }
    while (scan_ < rooms_.count()) {
      const int32_t k = scan_++;
      if (!deadEnd(k)) continue;
      next_ = k;
      at_ = rooms_.roomAt(k);
      return true;
    }
    return false;
  }

  // Fills the room found next, where the cursor stands.
  void fill(bool watched) {
    uint16_t& filled = state_[static_cast<size_t>(next_)];
    filled |= kFilled;
    ++report_.moves;
    ++report_.visited;
    if ((filled & kWays) == 1) {
      // The one way it had left, which its last neighbour loses.
      const int d = filled >> kSumShift & kWays;
      const Room next = rooms_.neighbour(at_, d);
      const int32_t k = rooms_.index(next);
      uint16_t& s = state_[static_cast<size_t>(k)];
      s = static_cast<uint16_t>((s - 1) ^ rooms_.opposite(at_, d) << kSumShift);
      if (watched) rooms_.setPassage(at_, d, Cell::Tried);
      if (deadEnd(k)) {
        chained_ = k;
        chainedRoom_ = next;
      }
    }
    if (watched) rooms_.setRoom(at_, Cell::Tried);
    filling_ = findNext();
  }

  void finish(bool watched) {
    if (!state_.empty()) {
      ++report_.moves;
      if (watched) reopen();
      route();
    }
    at_ = start_;
    std::vector<uint16_t>().swap(state_);
  }

  void reopen() {
    for (int32_t k = 0; k < rooms_.count(); ++k) {
      if ((state_[static_cast<size_t>(k)] & kFilled) == 0) continue;
      const Room room = rooms_.roomAt(k);
      rooms_.setRoom(room, Cell::Open);
      for (int d = 0; d < rooms_.directions(); ++d)
        if (rooms_.exists(rooms_.neighbour(room, d)) && rooms_.passage(room, d) == Cell::Tried)
          rooms_.setPassage(room, d, Cell::Open);
    }
  }

  // Breadth-first through the rooms left open, from the start; the route painted from the goal
  // back.
  void route() {
    std::vector<int32_t> queue{startIndex_};
    state_[static_cast<size_t>(startIndex_)] = kReached | kStart;
    bool found = startIndex_ == goalIndex_;
    for (size_t head = 0; head < queue.size() && !found; ++head) {
      const Room at = rooms_.roomAt(queue[head]);
      for (int d = 0; d < rooms_.directions(); ++d) {
        const Room next = rooms_.neighbour(at, d);
        if (!rooms_.exists(next) || rooms_.passage(at, d) != Cell::Open) continue;
        const int32_t k = rooms_.index(next);
        uint16_t& s = state_[static_cast<size_t>(k)];
        if ((s & (kFilled | kNoRoom | kReached)) != 0) continue;
        s = static_cast<uint16_t>(kReached | rooms_.opposite(at, d));
        ++report_.visited;
        if (k == goalIndex_) {
          found = true;
          break;
        }
        queue.push_back(k);
      }
    }
    report_.found = found;
    if (!found) return;
    for (Room room = goal_;;) {
      rooms_.setRoom(room, Cell::Route);
      ++report_.route;
      const int back = state_[slot(room)] & kWays;
      if (back == kStart) break;
      rooms_.setPassage(room, back, Cell::Route);
      room = rooms_.neighbour(room, back);
    }
  }

  size_t slot(Room room) const { return static_cast<size_t>(rooms_.index(room)); }

  R rooms_;
  Room start_;
  Room goal_;
  Room at_{};
  int32_t startIndex_ = 0;
  int32_t goalIndex_ = 0;
  int32_t scan_ = 0;
  int32_t next_ = kNone;
  int32_t chained_ = kNone;
  Room chainedRoom_{};
  bool begun_ = false;
  bool filling_ = false;
  std::vector<uint16_t> state_;
  SolveReport report_;
};

}  // namespace

extern const Explanation kDeadEndFillingExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Solver> makeDeadEndFilling(Grid& grid, const Layout& layout, Point start,
                                           Point goal) {
  return searchOn<DeadEndFilling>(grid, layout, start, goal);
}

}  // namespace maze
