#pragma once

#include <cstdint>
#include <memory>

#include "maze/Cell.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Random.h"

namespace maze {

// Turns a finished perfect maze into one with loops, one dead end at a time. When made it counts
// the dead ends, shuffles them and settles how many are to go: the share asked of them, rounded.
// Each step takes the next one in the shuffled order that is still a dead end (an earlier opening
// may have joined it already) and opens a wall from it to a neighbouring room, a dead end itself
// where one lies beside it, so that one opening removes two. It ends when enough have gone, or
// when none is left that can be opened (a dead end with no room beside it but the one it leads
// to). The share removed is then the share asked, give or take the last step's second one.
class Braider {
 public:
  Braider() = default;
  Braider(const Braider&) = delete;
  Braider& operator=(const Braider&) = delete;
  virtual ~Braider() = default;

  // One opening; true once the braiding is done (at once when there is nothing to do).
  virtual bool step() = 0;
  // The room cell of the last dead end opened, for the window to outline.
  Point cursor() const { return cursor_; }
  // Dead ends when it was made, and those removed so far.
  int64_t deadEnds() const { return deadEnds_; }
  int64_t removed() const { return removed_; }
  // How many are to go.
  int64_t target() const { return target_; }
  // Walls opened so far: the loops added.
  int64_t opened() const { return opened_; }

 protected:
  Point cursor_;
  int64_t deadEnds_ = 0;
  int64_t removed_ = 0;
  int64_t target_ = 0;
  int64_t opened_ = 0;
};

// A braider for the maze on the grid, its rooms those of the layout (a square layout's at `inset`
// from the edge, as the method laid them), drawing from the run's random source. percent is
// clamped to 0 .. 100; at 0 it draws nothing and does nothing.
std::unique_ptr<Braider> makeBraider(Grid& grid, const Layout& layout, int32_t inset,
                                     Random& random, int percent);

}  // namespace maze
