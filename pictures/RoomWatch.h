#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "maze/Grid.h"
#include "maze/Layout.h"

namespace pictures {

// The rooms whose picture a grid's writes changed: a written room cell changes its room, a
// written passage the two rooms it joins (the wall between them is drawn over both). What draws
// the rooms takes them after each step and repaints just those.
class RoomWatch final : public maze::GridObserver {
 public:
  explicit RoomWatch(maze::Grid& grid) : grid_(grid) {}
  RoomWatch(const RoomWatch&) = delete;
  RoomWatch& operator=(const RoomWatch&) = delete;
  ~RoomWatch() override {
    if (watching()) grid_.unwatch(*this);
  }

  // Watches the rooms of the layout the grid has just been laid out for; with a square layout, or
  // one without cells, it stops watching the grid at all, so that the square board's writes
  // (the cells' painter's) cost nothing more.
  void layOut(const maze::Layout& layout);
  bool watching() const { return !marked_.empty(); }

  // The rooms written since last taken, each once, in the order first written; every room when
  // so many were written that a whole repaint is cheaper (an instant run, a jump to the end).
  struct Changes {
    bool all = false;
    std::vector<int32_t> rooms;
  };
  Changes take();

  void cellWritten(int32_t x, int32_t y, size_t index, maze::Cell before,
                   maze::Cell after) override;

 private:
  void mark(int32_t room);

  maze::Grid& grid_;
  // Each cell's rooms, or -1.
  std::vector<int32_t> first_;
  std::vector<int32_t> second_;
  std::vector<uint8_t> marked_;  // per room
  std::vector<int32_t> queue_;
  size_t most_ = 0;  // rooms beyond which the whole picture is repainted
  bool all_ = false;
};

}  // namespace pictures
