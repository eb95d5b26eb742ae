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
// The methods' random restarts draw lattice cells until one will do: near the end of a run on a
// large board one restart takes hundreds of thousands of draws, each at a random place. So that
// those draws do not wait on memory, the bits come with a summary of two bits for each word of
// 64: whether its cells are all alike (all open or none, and none on the frontier), and which.
// Most words are alike once a run is under way; the summary of a 16383x16383 grid's lattice is
// 256 KiB, which stays in the processor's own cache where the bits themselves (8 MiB, 16 with the
// frontier) would not.
//
// Asked to, it also keeps hole-digging's frontier: the lattice cells that read open with a lattice
// cell two cells away that does not. A restart then tells from one bit whether the cell it drew is
// boxed in, instead of from four reads three rows apart, and its draws run without a branch the
// processor cannot foresee until the one that ends them. The frontier takes the cells beyond the
// lattice as dug, which they are for hole-digging on an odd grid: they are its open ring. (On an
// even grid the column or row beyond the lattice's last is not the ring; hole-digging then asks
// the cells themselves.)
class Lattice final : public GridObserver {
 public:
  // Read off the grid as it stands, then kept up to date until destroyed.
  explicit Lattice(Grid& grid, bool frontier = false);
  Lattice(const Lattice&) = delete;
  Lattice& operator=(const Lattice&) = delete;
  ~Lattice() override { grid_.unwatch(*this); }

  int32_t cells() const { return cols_ * rows_; }
  int32_t openCells() const { return open_; }
  // grid.at(p) == Cell::Open, from the bits where they answer it.
  bool readsOpen(Point p) const {
    return isLattice(p) ? bit(p.x / 2 - 1, p.y / 2 - 1, 0) : grid_.at(p) == Cell::Open;
  }
  // A lattice cell drawn uniformly: its column, then its row.
  Point randomCell(Random& random) const {
    const int32_t x = 2 + 2 * random.next(cols_);
    return {x, 2 + 2 * random.next(rows_)};
  }
  // Draws lattice cells until one reads open; there must be one. Inline with its draws.
  Point randomOpenCell(Random& random) const {
    for (;;) {
      const int32_t i = random.next(cols_);
      const int32_t j = random.next(rows_);
      const uint32_t alike = summary(i, j);
      if (alike & kAlike ? alike & kAlikeOpen : bit(i, j, 0)) return cellAt(i, j);
    }
  }

  // Whether the frontier is kept.
  bool keepsFrontier() const { return planes_ == 2; }
  // Of a lattice cell, while the frontier is kept: it reads open and a lattice cell two cells away
  // does not.
  bool onFrontier(Point p) const { return bit(p.x / 2 - 1, p.y / 2 - 1, 1); }
  // Draws lattice cells until one is on the frontier, which must have a cell, and adds to opened
  // the cells drawn that read open, that one included: the very draws of randomOpenCell() called
  // again while the cell it gives is boxed in, and the cells it gives.
  Point randomFrontierCell(Random& random, int64_t& opened) const {
    // Copies: the engine's stores could otherwise be taken to change the fields.
    const int32_t cols = cols_;
    const int32_t rows = rows_;
    const size_t rowWords = static_cast<size_t>(rowWords_);
    const uint64_t* const words = words_.data();
    const uint64_t* const summary = summary_.data();
    int64_t count = 0;
    for (;;) {
      const auto i = static_cast<uint32_t>(random.next(cols));
      const auto j = static_cast<uint32_t>(random.next(rows));
      const size_t w = j * rowWords + i / 64;
      const auto alike = static_cast<uint32_t>(summary[w / 32] >> (2 * (w % 32))) & 3;
      // A word of cells all alike reads from a pair of words that says the same, at the front,
      // so that the draws go on without a branch on the summary.
      const size_t keep = size_t{0} - (alike & kAlike);
      const uint64_t* const pair = words + (((kPairs + 2 * w) & ~keep) | ((alike & kAlikeOpen) & keep));
      count += static_cast<int64_t>((pair[0] >> (i % 64)) & 1);
      if ((pair[1] >> (i % 64)) & 1) {
        opened += count;
        return cellAt(static_cast<int32_t>(i), static_cast<int32_t>(j));
      }
    }
  }

  void cellWritten(int32_t x, int32_t y, size_t index, Cell before, Cell after) override;

 private:
  // A word's summary: its cells all alike, and then whether they read open.
  static constexpr uint32_t kAlike = 1;
  static constexpr uint32_t kAlikeOpen = 2;
  // With the frontier, the words begin with the open and frontier words of 64 cells alike: none
  // open, and all open with none on the frontier.
  static constexpr size_t kPairs = 4;

  bool isLattice(Point p) const {
    return p.x >= 2 && p.y >= 2 && p.x <= 2 * cols_ && p.y <= 2 * rows_ && ((p.x | p.y) & 1) == 0;
  }
  static Point cellAt(int32_t i, int32_t j) { return {2 + 2 * i, 2 + 2 * j}; }
  // Bits go by lattice column i and row j, each row starting a word, so that the neighbours
  // across a word's edge are in the words beside it; with the frontier, its word of 64 cells
  // follows their open word, in the same cache line.
  size_t word(int32_t i, int32_t j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(rowWords_) + static_cast<uint32_t>(i) / 64;
  }
  bool bit(int32_t i, int32_t j, int plane) const {
    return (words_[first() + word(i, j) * planes_ + plane] >> (static_cast<uint32_t>(i) % 64)) & 1;
  }
  uint32_t summary(int32_t i, int32_t j) const {
    const size_t w = word(i, j);
    return static_cast<uint32_t>(summary_[w / 32] >> (2 * (w % 32))) & 3;
  }
  size_t first() const { return keepsFrontier() ? kPairs : 0; }
  uint64_t& openWord(int32_t j, int32_t w) {
    return words_[first() + (static_cast<size_t>(j) * rowWords_ + w) * planes_];
  }
  uint64_t openWordOr(int32_t j, int32_t w, uint64_t outside) const;
  void refreshFrontier(int32_t j, int32_t w);
  void refreshSummary(int32_t j, int32_t w);

  Grid& grid_;
  int32_t cols_;
  int32_t rows_;
  int32_t rowWords_;
  int32_t planes_;  // 1, or 2 with the frontier
  int32_t open_ = 0;
  // Bits past a row's last cell read open, so that they count as dug beside it.
  std::vector<uint64_t> words_;
  std::vector<uint64_t> summary_;
};

}  // namespace maze
