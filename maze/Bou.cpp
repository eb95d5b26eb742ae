// Bar-toppling: pillars on every (even, even) cell inside a walled border; each step topples one
// bar from one pillar, in reading order. Only the first pillar row may topple up, which is what
// keeps the result free of loops and closed rooms.
#include <array>
#include <memory>
#include <vector>

#include "maze/CellMethod.h"
#include "maze/CellWriter.h"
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
    // Three kinds of row: the border's, a row of pillars, and one between them.
    const auto width = static_cast<size_t>(cols);
    const std::vector<Cell> edge(width, Cell::Wall);
    std::vector<Cell> pillars(width, Cell::Open);
    std::vector<Cell> between(width, Cell::Open);
    for (const auto row : {&pillars, &between}) row->front() = row->back() = Cell::Wall;
    for (size_t x = 2; x < width - 1; x += 2) pillars[x] = Cell::Wall;
    for (int32_t y = 0; y < rows; ++y) {
      const bool border = y == 0 || y == rows - 1;
      grid_.setRow(y, (border ? edge : y % 2 == 0 ? pillars : between).data());
    }
    cursor_ = {2, 2};
    pillars_ = int64_t{(cols - 3) / 2} * ((rows - 3) / 2);
    say(0, 0, cursor_);
    return true;
  }

  Figures figures() const override { return {toppled_, pillars_ - toppled_}; }

  // The pillar the cursor stands on topples a bar; the cursor moves on to the next pillar.
  bool step() override {
    const Point pillar = cursor_;
    const int d = withCells(grid_, [&](auto cells) { return topple(cells, pillar); });
    ++toppled_;
    say(4, 1, pillar, stepped(pillar, d), d);
    if (!moveOn(cursor_)) return false;
    say(5, 2, pillar, stepped(pillar, d), d);
    return true;
  }

  // The steps in a loop of their own, where the pillar lives in a local, saying only what the
  // last one did.
  int64_t finish() override {
    return withCells(grid_, [&](auto cells) {
      Point at = cursor_;
      for (int64_t steps = 1;; ++steps) {
        const Point pillar = at;
        const int d = topple(cells, pillar);
        if (!moveOn(at)) continue;
        cursor_ = at;
        toppled_ += steps;
        say(5, 2, pillar, stepped(pillar, d), d);
        return steps;
      }
    });
  }

 private:
  // Draws directions until one is free and topples the pillar's bar there: up only from the first
  // pillar row, never onto a bar already down. Which of the four are free is read once, before
  // the draws, which see the same cells; the gap below a pillar can only be filled by that
  // pillar, so "down" always ends the draws.
  template <class Cells>
  int topple(const Cells& cells, Point pillar) {
    const size_t at = grid_.indexOf(pillar.x, pillar.y);
    const auto row = static_cast<size_t>(grid_.cols());
    const std::array<size_t, 4> bars = {at - row, at + row, at - 1,
                                        at + 1};  // up, down, left, right
    unsigned free = 0;
    for (size_t d = 0; d < bars.size(); ++d)
      free |= static_cast<unsigned>(grid_.at(bars[d]) == Cell::Open) << d;
    if (pillar.y > 2) free &= ~(1u << kUp);
    int d = 0;
    do d = random_.next(4);
    while ((free >> d & 1u) == 0);
    cells.set(bars[static_cast<size_t>(d)], Cell::Wall);
    return d;
  }

  // The next pillar in reading order; true when there is none.
  bool moveOn(Point& at) const {
    at.x += 2;
    if (at.x <= grid_.cols() - 2) return false;
    at.x = 2;
    at.y += 2;
    return at.y > grid_.rows() - 2;
  }

  int64_t pillars_ = 0;
  int64_t toppled_ = 0;
};

}  // namespace

extern const Explanation kBouExplanation{kCode, kSayings, kFigures, kLegend};

std::unique_ptr<Generator> makeBou(Grid& grid, Random& random, const Layout& /*layout*/) {
  return std::make_unique<Bou>(grid, random);
}

}  // namespace maze
