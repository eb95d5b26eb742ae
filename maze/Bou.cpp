// Bar-toppling: pillars on every (even, even) cell inside a walled border; each step topples one
// bar from one pillar, in reading order. Only the first pillar row may topple up, which is what
// keeps the result free of loops and closed rooms.
#include <memory>
#include <vector>

#include "maze/CellMethod.h"
#include "maze/Directions.h"

namespace maze {

namespace {

class Bou final : public CellMethod {
 public:
  using CellMethod::CellMethod;

  bool start() override {
    if (!grid_.canHoldMaze()) return false;
    const int32_t cols = grid_.cols();
    const int32_t rows = grid_.rows();
    std::vector<Cell> row(static_cast<size_t>(cols));
    for (int32_t y = 0; y < rows; ++y) {
      const bool edge = y == 0 || y == rows - 1;
      for (int32_t x = 0; x < cols; ++x)
        row[static_cast<size_t>(x)] =
            edge || x == 0 || x == cols - 1 || (x % 2 == 0 && y % 2 == 0) ? Cell::Wall : Cell::Open;
      grid_.setRow(y, row.data());
    }
    cursor_ = {2, 2};
    return true;
  }

  // The pillar the cursor stands on topples a bar; the cursor moves on to the next pillar.
  bool step() override {
    // The gap below a pillar can only be filled by that pillar, so "down" always ends the draws.
    for (;;) {
      const int32_t d = random_.next(4);
      if (d == kUp && cursor_.y > 2) continue;
      const Point bar = stepped(cursor_, d);
      if (grid_.at(bar) != Cell::Open) continue;
      grid_.set(bar, Cell::Wall);
      break;
    }
    cursor_.x += 2;
    if (cursor_.x <= grid_.cols() - 2) return false;
    cursor_.x = 2;
    cursor_.y += 2;
    return cursor_.y > grid_.rows() - 2;
  }
};

}  // namespace

std::unique_ptr<Generator> makeBou(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Bou>(grid, random);
}

}  // namespace maze
