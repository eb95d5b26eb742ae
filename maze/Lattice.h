#pragma once

#include <cstdint>
#include <vector>

#include "maze/Grid.h"
#include "maze/Random.h"

namespace maze {

// The lattice of hole-digging and wall-extending: the cells at even columns and rows from 2 to
// the grid's size less 3, where their diggers and walls stand. It keeps, for every write whoever
// makes it, which lattice cells read open, as bits, and how many do, so a step asks a count
// instead of scanning the board.
//
// Asked to, it also keeps hole-digging's frontier: the open cells with a lattice cell two cells
// away that does not read open. Hole-digging's restarts draw cells until one is on the frontier,
// on a 16383x16383 grid thirty draws a step, each at a random place; one bit then says what four
// reads three rows apart did, and the draws run without a branch the processor cannot foresee
// until the one that ends them. So that they do not wait on memory either, each word of 64 cells
// has two bits of summary: whether its cells are all alike (none open, or all open and none on
// the frontier), and which. Nearly every word is, once a run is under way, and the summary of a
// 16383x16383 grid's lattice is 256 KiB, which stays in the processor's own cache where the bits
// (16 MiB) would not. The frontier takes the cells beyond the lattice as dug, which they are on an
// odd grid: there they are hole-digging's open ring. On an even grid the column or row beyond the
// lattice's last is one the digger may dig, so there the frontier is not kept and hole-digging
// asks the cells. Wall-extending keeps the open cells alone: a summary costs its many writes more
// than it saves its few restarts.
//
// Bits go by lattice row, each row starting a word, so that the neighbours across a word's edge
// are in the words beside it; with the frontier, its word of 64 cells follows their open word, in
// the same cache line.
class Lattice final : public GridObserver {
 public:
  enum class Keeps : uint8_t { Open, Frontier };

  // Read off the grid as it stands, then kept up to date until destroyed.
  explicit Lattice(Grid& grid, Keeps keeps = Keeps::Open);
  Lattice(const Lattice&) = delete;
  Lattice& operator=(const Lattice&) = delete;
  ~Lattice() override { grid_.unwatch(*this); }

  // What it keeps besides the open cells: the frontier only where it can (an odd grid).
  Keeps keeps() const { return keeps_; }
  int32_t cells() const { return cols_ * rows_; }
  int32_t openCells() const { return open_; }
  // grid.at(p) == Cell::Open, from the bits where they answer it.
  bool readsOpen(Point p) const { return isLattice(p) ? bit(p, 0) : grid_.at(p) == Cell::Open; }
  // A lattice cell drawn uniformly: its column, then its row.
  Point randomCell(Random& random) const {
    const int32_t x = 2 + 2 * random.next(cols_);
    return {x, 2 + 2 * random.next(rows_)};
  }
  // Draws lattice cells until one reads open; there must be one. Inline with its draws: near the
  // end of a run on a large board one restart takes hundreds of thousands of them.
  Point randomOpenCell(Random& random) const {
    Point p;
    do p = randomCell(random);
    while (!bit(p, 0));
    return p;
  }

  // Of a lattice cell, while the frontier is kept.
  bool onFrontier(Point p) const { return bit(p, 1); }
  // Draws lattice cells until one is on the frontier, which must have a cell, and adds to opened
  // the cells drawn that read open, that one included: the very draws of randomOpenCell() called
  // again while the cell it gives is boxed in, and the cells it gives.
  Point randomFrontierCell(Random& random, int64_t& opened) const {
    // Copies, which the engine's stores cannot be taken to change.
    const int32_t cols = cols_;
    const int32_t rows = rows_;
    const auto rowWords = static_cast<size_t>(rowWords_);
    const uint64_t* const words = words_.data();
    const uint64_t* const summary = summary_.data();
    int64_t count = 0;
    for (;;) {
      const auto i = static_cast<uint32_t>(random.next(cols));
      const auto j = static_cast<uint32_t>(random.next(rows));
      const size_t w = j * rowWords + i / 64;
      const auto alike = static_cast<uint32_t>(summary[w / 32] >> (2 * (w % 32))) & 3;
      if (alike & kAlike) {
        count += alike >> 1;
        continue;
      }
      count += static_cast<int64_t>((words[2 * w] >> (i % 64)) & 1);
      if ((words[2 * w + 1] >> (i % 64)) & 1) {
        opened += count;
        return {2 + 2 * static_cast<int32_t>(i), 2 + 2 * static_cast<int32_t>(j)};
      }
    }
  }

  void cellWritten(int32_t x, int32_t y, size_t index, Cell before, Cell after) override;

 private:
  // A word's summary: its cells all alike, and whether they read open.
  static constexpr uint32_t kAlike = 1;
  static constexpr uint32_t kAlikeOpen = 2;

  bool isLattice(Point p) const {
    return p.x >= 2 && p.y >= 2 && p.x <= 2 * cols_ && p.y <= 2 * rows_ && ((p.x | p.y) & 1) == 0;
  }
  // Only ever asked for lattice cells, whose coordinates are positive and even.
  size_t wordOf(Point p) const {
    return static_cast<size_t>((static_cast<uint32_t>(p.y) >> 1) - 1) * rowWords_ +
           ((static_cast<uint32_t>(p.x) >> 1) - 1) / 64;
  }
  static int bitOf(Point p) {
    return static_cast<int>(((static_cast<uint32_t>(p.x) >> 1) - 1) % 64);
  }
  size_t pairOf(Point p) const { return wordOf(p) << planeShift_; }
  bool bit(Point p, int plane) const { return (words_[pairOf(p) + plane] >> bitOf(p)) & 1; }
  // By lattice row and word: the open word, and the frontier's after it.
  uint64_t* wordsAt(int32_t j, int32_t w) {
    return &words_[(static_cast<size_t>(j) * rowWords_ + w) << planeShift_];
  }
  uint64_t openWordOr(int32_t j, int32_t w, uint64_t outside) const;
  void refreshFrontier(int32_t j, int32_t w);

  Grid& grid_;
  int32_t cols_;
  int32_t rows_;
  int32_t rowWords_;
  Keeps keeps_;
  int32_t planeShift_;  // 1 with the frontier, whose word follows each open word; else 0
  int32_t open_ = 0;
  // Bits past a row's last cell read open, so that they count as dug beside it.
  std::vector<uint64_t> words_;
  std::vector<uint64_t> summary_;  // with the frontier
};

}  // namespace maze
