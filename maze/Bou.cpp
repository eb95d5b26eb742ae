// Bar-toppling: pillars on every (even, even) cell inside a walled border; each step topples one
// bar from one pillar, in reading order. Only the first pillar row may topple up, which is what
// keeps the result free of loops and closed rooms.
#include <memory>
#include <vector>

#include "maze/CellMethod.h"
#include "maze/Directions.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("外周と、偶数の行と列が交わるマスの柱を壁にする"),
    MAZE_TEXT("柱ごとに、左上から読む順に:"),
    MAZE_TEXT("  向きをひとつ選ぶ（上は 1 行目の柱だけ）"),
    MAZE_TEXT("  その向きがもう壁なら選び直す"),
    MAZE_TEXT("  その向きへ棒を倒して壁にする"),
    MAZE_TEXT("すべての柱が倒れたら完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("外周を壁にし、柱を立てた")},
    {MAZE_TEXT("%1 の柱が%3へ棒を倒した")},
    {MAZE_TEXT("%1 の柱が%3へ棒を倒して、すべての柱が倒れた")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("倒れた柱"), MAZE_TEXT("残りの柱")};
constexpr LegendRow kLegend[] = {
    {Swatch::Wall, MAZE_TEXT("壁・柱・倒れた棒")},
    {Swatch::Open, MAZE_TEXT("通路")},
    {Swatch::Cursor, MAZE_TEXT("次に棒を倒す柱")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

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
    pillars_ = int64_t{(cols - 3) / 2} * ((rows - 3) / 2);
    say(0, 0, cursor_);
    return true;
  }

  Figures figures() const override { return {toppled_, pillars_ - toppled_}; }

  // The pillar the cursor stands on topples a bar; the cursor moves on to the next pillar.
  bool step() override {
    // The gap below a pillar can only be filled by that pillar, so "down" always ends the draws.
    const Point pillar = cursor_;
    int32_t d = 0;
    for (;;) {
      d = random_.next(4);
      if (d == kUp && cursor_.y > 2) continue;
      const Point bar = stepped(cursor_, d);
      if (grid_.at(bar) != Cell::Open) continue;
      grid_.set(bar, Cell::Wall);
      break;
    }
    ++toppled_;
    say(4, 1, pillar, stepped(pillar, d), d);
    cursor_.x += 2;
    if (cursor_.x <= grid_.cols() - 2) return false;
    cursor_.x = 2;
    cursor_.y += 2;
    if (cursor_.y <= grid_.rows() - 2) return false;
    say(5, 2, pillar, stepped(pillar, d), d);
    return true;
  }

 private:
  int64_t pillars_ = 0;
  int64_t toppled_ = 0;
};

}  // namespace

extern const Explanation kBouExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Generator> makeBou(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Bou>(grid, random);
}

}  // namespace maze
