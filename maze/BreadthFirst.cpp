// The route search for mazes with loops: breadth-first from the start, a level at a time, so the
// route it paints is a shortest one. The rooms it has reached are kept as the direction back to
// the room they were reached from, and the queue in a list, so any board size is safe.
#include <cstdint>
#include <vector>

#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("スタートの部屋を待ち行列に入れる"),
    MAZE_TEXT("待ち行列に部屋がある間:"),
    MAZE_TEXT("  いちばん先に入れた部屋を取り出し、試した印をつける"),
    MAZE_TEXT("  隣のまだ届いていない部屋に、来た向きを書いて待ち行列に入れる"),
    MAZE_TEXT("  ゴールに届いたら、来た向きをたどって経路を描く"),
    MAZE_TEXT("待ち行列が空になれば、ゴールへの道はない"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("スタートの %1 を取り出し、隣の部屋を待ち行列に入れた")},
    {MAZE_TEXT("%1 を取り出し、まだ届いていない隣を待ち行列に入れた")},
    {MAZE_TEXT("%1 の隣のゴール %2 に届いた。来た向きをたどって最短の経路を描いた")},
    {MAZE_TEXT("待ち行列が空になり、ゴールへの道はなかった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("届いた部屋"), MAZE_TEXT("取り出した部屋"),
                                    MAZE_TEXT("経路の部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Tried, MAZE_TEXT("取り出した部屋（スタートから近い順）")},
    {Swatch::Route, MAZE_TEXT("見つけた最短の経路")},
    {Swatch::Open, MAZE_TEXT("通路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("いま取り出した部屋")},
};

template <Arrangement R>
class BreadthFirst final : public Solver {
  using Room = typename R::Room;
  static constexpr int8_t kUnreached = -1;
  static constexpr int8_t kStart = -2;

 public:
  BreadthFirst(Grid& grid, const Layout& layout, Point start, Point goal)
      : rooms_(grid, layout), start_(rooms_.roomOf(start)), goal_(rooms_.roomOf(goal)) {}

  void solve() override {
    begin();
    while (!done_) expand(false);
    finish();
  }

  // One room taken from the queue per step, marked tried for the learner to watch the wave
  // spread; the end opens every tried room again and paints the route.
  bool step() override {
    begin();
    const bool first = head_ == 0;
    if (!done_) expand(true);
    if (!done_) {
      say(3, first ? 0 : 1, rooms_.cellOf(at_));
      return false;
    }
    if (found_)
      say(4, 2, rooms_.cellOf(at_), rooms_.cellOf(goal_));
    else
      say(5, 3, rooms_.cellOf(at_));
    finish();
    return true;
  }

  Point cursor() const override { return rooms_.cellOf(at_); }
  SolveReport report() const override { return report_; }

 private:
  void begin() {
    if (begun_) return;
    begun_ = true;
    at_ = start_;
    if (!rooms_.exists(start_) || !rooms_.exists(goal_) || rooms_.room(start_) != Cell::Open) {
      done_ = true;
      return;
    }
    from_.assign(static_cast<size_t>(rooms_.count()), kUnreached);
    from_[slot(start_)] = kStart;
    // Most rooms of a maze are reached before its goal: the queue grows once rather than doubling
    // its way up, copying itself each time.
    queue_.reserve(static_cast<size_t>(rooms_.count()) / 2);
    queue_.push_back(rooms_.index(start_));
    report_.visited = 1;
    done_ = start_ == goal_;
    found_ = done_;
  }

  void expand(bool watched) {
    if (head_ >= queue_.size()) {
      done_ = true;
      return;
    }
    at_ = rooms_.roomAt(queue_[head_++]);
    ++report_.moves;
    if (watched) rooms_.setRoom(at_, Cell::Tried);
    for (int d = 0; d < rooms_.directions(); ++d) {
      const Room next = rooms_.neighbour(at_, d);
      if (!rooms_.exists(next) || rooms_.passage(at_, d) != Cell::Open ||
          rooms_.room(next) != Cell::Open || from_[slot(next)] != kUnreached)
        continue;
      from_[slot(next)] = static_cast<int8_t>(rooms_.opposite(at_, d));
      ++report_.visited;
      if (next == goal_) {
        found_ = done_ = true;
        return;
      }
      queue_.push_back(rooms_.index(next));
    }
  }

  void finish() {
    for (size_t k = 0; k < head_; ++k) {
      const Room tried = rooms_.roomAt(queue_[k]);
      if (rooms_.room(tried) == Cell::Tried) rooms_.setRoom(tried, Cell::Open);
    }
    report_.found = found_;
    if (found_) {
      Room room = goal_;
      for (;;) {
        rooms_.setRoom(room, Cell::Route);
        ++report_.route;
        const int8_t back = from_.empty() ? kStart : from_[slot(room)];
        if (back == kStart) break;
        rooms_.setPassage(room, back, Cell::Route);
        room = rooms_.neighbour(room, back);
      }
    }
    at_ = start_;
    std::vector<int8_t>().swap(from_);
    std::vector<int32_t>().swap(queue_);
    head_ = 0;
  }

  size_t slot(Room room) const { return static_cast<size_t>(rooms_.index(room)); }

  R rooms_;
  Room start_;
  Room goal_;
  Room at_{};
  bool begun_ = false;
  bool done_ = false;
  bool found_ = false;
  std::vector<int8_t> from_;  // per room: the direction back towards the start
  std::vector<int32_t> queue_;
  size_t head_ = 0;
  SolveReport report_;
};

}  // namespace

extern const Explanation kBreadthFirstExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Solver> makeBreadthFirst(Grid& grid, const Layout& layout, Point start,
                                         Point goal) {
  return searchOn<BreadthFirst>(grid, layout, start, goal);
}

}  // namespace maze
