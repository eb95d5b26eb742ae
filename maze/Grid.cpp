#include "maze/Grid.h"

#include <algorithm>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace maze {

namespace {

// A large grid's cells in huge pages where the system gives them on request: faulting in a
// 4095x4095 grid 4 KB at a time costs more than running bar-toppling on it, and the methods' walks
// up and down the rows would miss the address cache on nearly every step.
void adviseHugePages(void* cells, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr size_t kPage = 4096;
  constexpr size_t kHugePage = size_t{2} << 20;
  auto* const first = static_cast<char*>(cells);
  const size_t skip = (kPage - reinterpret_cast<uintptr_t>(first) % kPage) % kPage;
  if (bytes <= skip) return;
  const size_t length = (bytes - skip) & ~(kPage - 1);
  if (length > kHugePage) madvise(first + skip, length, MADV_HUGEPAGE);  // a hint: failure is fine
#else
  (void)cells;
  (void)bytes;
#endif
}

}  // namespace

size_t Grid::cellCount(int32_t cols, int32_t rows) {
  if (cols <= 5 || rows <= 5) return 0;
  const uint64_t count = static_cast<uint64_t>(cols) * static_cast<uint64_t>(rows);
  return count <= std::numeric_limits<uint32_t>::max() ? static_cast<size_t>(count) : 0;
}

void Grid::reset(int32_t cols, int32_t rows) {
  cells_.reset();
  cols_ = cols;
  rows_ = rows;
  const size_t count = cellCount(cols, rows);
  if (count == 0) return;
  cells_.reset(new (std::nothrow) Cell[count]);
  if (!cells_) return;
  adviseHugePages(cells_.get(), count * sizeof(Cell));
  std::fill_n(cells_.get(), count, Cell::Open);
}

void Grid::setRow(int32_t y, const Cell* values) {
  if (!contains(0, y)) return;
  if (observers_.empty()) {
    std::copy_n(values, cols_, cells_.get() + indexOf(0, y));
    return;
  }
  for (int32_t x = 0; x < cols_; ++x) set(x, y, values[x]);
}

void Grid::fillRing(Cell ring, Cell inside) {
  std::vector<Cell> edge(static_cast<size_t>(std::max(cols_, 0)), ring);
  std::vector<Cell> middle(edge.size(), inside);
  if (middle.empty()) return;
  middle.front() = ring;
  middle.back() = ring;
  for (int32_t y = 0; y < rows_; ++y) setRow(y, (y == 0 || y == rows_ - 1 ? edge : middle).data());
}

void Grid::unwatchOlder(GridObserver& observer) {
  const auto found = std::find(observers_.begin(), observers_.end(), &observer);
  if (found != observers_.end()) observers_.erase(found);
}

}  // namespace maze
