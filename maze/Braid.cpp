// Dead ends opened into loops, one per step.
#include "maze/Braid.h"

#include <algorithm>
#include <vector>

#include "maze/Rooms.h"
#include "maze/Shapes.h"

namespace maze {

namespace {

template <Arrangement R>
class ArrangedBraider final : public Braider {
  using Room = typename R::Room;

 public:
  ArrangedBraider(R rooms, Random& random, int percent) : rooms_(rooms), random_(random) {
    for (int32_t index = 0; index < rooms_.count(); ++index)
      if (isDeadEnd(rooms_.roomAt(index))) queue_.push_back(index);
    deadEnds_ = static_cast<int64_t>(queue_.size());
    target_ = (deadEnds_ * std::clamp(percent, 0, 100) + 50) / 100;
    if (target_ == 0) return;
    // Fisher–Yates, last place first, so the order depends on nothing but the maze and the draws.
    for (size_t k = queue_.size(); k > 1; --k)
      std::swap(queue_[k - 1], queue_[static_cast<size_t>(random_.next(static_cast<int32_t>(k)))]);
  }

  bool step() override {
    while (removed_ < target_ && next_ < queue_.size()) {
      const Room room = rooms_.roomAt(queue_[next_++]);
      if (!isDeadEnd(room)) continue;
      Exits closed;
      Exits deadBeside;
      for (int d = 0; d < rooms_.directions(); ++d) {
        const Room to = rooms_.neighbour(room, d);
        if (!rooms_.exists(to) || rooms_.room(to) == Cell::Wall ||
            rooms_.passage(room, d) != Cell::Wall)
          continue;
        closed.direction[static_cast<size_t>(closed.count++)] = d;
        if (isDeadEnd(to)) deadBeside.direction[static_cast<size_t>(deadBeside.count++)] = d;
      }
      if (closed.count == 0) continue;
      const Exits& from = deadBeside.count > 0 ? deadBeside : closed;
      const int d = from.direction[static_cast<size_t>(random_.next(from.count))];
      rooms_.setPassage(room, d, Cell::Open);
      removed_ += deadBeside.count > 0 ? 2 : 1;
      ++opened_;
      cursor_ = rooms_.cellOf(room);
      break;
    }
    return removed_ >= target_ || next_ >= queue_.size();
  }

 private:
  // An open room with exactly one open way to a room of the arrangement.
  bool isDeadEnd(Room room) const {
    if (rooms_.room(room) == Cell::Wall) return false;
    int ways = 0;
    for (int d = 0; d < rooms_.directions(); ++d)
      if (rooms_.exists(rooms_.neighbour(room, d)) && rooms_.passage(room, d) != Cell::Wall) ++ways;
    return ways == 1;
  }

  R rooms_;
  Random& random_;
  std::vector<int32_t> queue_;
  size_t next_ = 0;
};

template <Arrangement R>
std::unique_ptr<Braider> braiderOn(R rooms, Random& random, int percent) {
  return std::make_unique<ArrangedBraider<R>>(rooms, random, percent);
}

}  // namespace

std::unique_ptr<Braider> makeBraider(Grid& grid, const Layout& layout, int32_t inset,
                                     Random& random, int percent) {
  return withRooms(grid, layout, inset,
                   [&](auto rooms) { return braiderOn(std::move(rooms), random, percent); });
}

}  // namespace maze
