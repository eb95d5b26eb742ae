#include "pictures/RoomWatch.h"

#include <algorithm>

#include "maze/Geometry.h"

namespace pictures {

namespace {

template <class T>
void release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

}  // namespace

void RoomWatch::layOut(const maze::Layout& layout) {
  if (watching()) grid_.unwatch(*this);
  release(first_);
  release(second_);
  release(marked_);
  release(queue_);
  all_ = false;
  if (layout.shape() == maze::Shape::Square || !grid_.hasCells() || grid_.cols() != layout.cols() ||
      grid_.rows() != layout.rows())
    return;
  const maze::Geometry geometry(layout);
  if (geometry.count() == 0) return;
  first_.assign(grid_.size(), -1);
  second_.assign(grid_.size(), -1);
  // From the rooms' sides rather than cell by cell: one walk over the rooms finds every cell
  // that shows in a picture.
  for (int32_t room = 0; room < geometry.count(); ++room) {
    const maze::Point cell = geometry.cellOf(room);
    first_[grid_.indexOf(cell.x, cell.y)] = room;
    for (const maze::Side& side : geometry.sides(room)) {
      if (side.neighbour < room) continue;
      const size_t passage = grid_.indexOf(side.passage.x, side.passage.y);
      first_[passage] = room;
      second_[passage] = side.neighbour;
    }
  }
  marked_.assign(static_cast<size_t>(geometry.count()), 0);
  grid_.watch(*this);
  // Past an eighth of the rooms one repaint of the whole picture costs less than room by room.
  most_ = std::max<size_t>(marked_.size() / 8, 64);
  all_ = true;  // the fresh grid has not been drawn yet
}

void RoomWatch::mark(int32_t room) {
  uint8_t& marked = marked_[static_cast<size_t>(room)];
  if (marked) return;
  marked = 1;
  if (queue_.size() >= most_) {
    all_ = true;
    return;
  }
  queue_.push_back(room);
}

void RoomWatch::cellWritten(int32_t, int32_t, size_t index, maze::Cell before, maze::Cell after) {
  if (marked_.empty() || all_ || before == after) return;
  const int32_t a = first_[index];
  if (a < 0) return;
  mark(a);
  const int32_t b = second_[index];
  if (b >= 0) mark(b);
}

RoomWatch::Changes RoomWatch::take() {
  Changes changes;
  changes.all = all_;
  if (!all_) changes.rooms.swap(queue_);
  for (const int32_t room : changes.rooms) marked_[static_cast<size_t>(room)] = 0;
  if (all_) std::fill(marked_.begin(), marked_.end(), 0);
  queue_.clear();
  all_ = false;
  return changes;
}

}  // namespace pictures
