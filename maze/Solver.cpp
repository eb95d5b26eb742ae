// Route solver: depth-first search from the cursor to the goal, right, down, left, up, never back
// the way it came. Dead ends are set open again as the search retreats, so only the route stays
// red. The trail lives on Stack3, never on the call stack, so any board size is safe.
#include "maze/Maze.h"
#include "maze/Stack3.h"

namespace {

// Solver direction codes 1 right, 2 down, 3 left, 4 up; index 0 unused.
constexpr int32_t kDx[5] = {0, 1, 0, -1, 0};
constexpr int32_t kDy[5] = {0, 0, 1, 0, -1};
constexpr int32_t kBackOf[5] = {0, 3, 4, 1, 2};

}  // namespace

void TMaze::mzSolve() {
  Stack3 trail(mzRng);
  int32_t x = mzX;
  int32_t y = mzY;
  int32_t back = 0;
  int32_t dir = 0;
  trail.push(x, y, 0, 0);

  for (;;) {
    ++dir;
    if (dir > 4) {
      mzSet(x, y, ceOpen);
      if (!trail.pop(x, y, dir, back)) {
        mzMode = mmIdle;
        return;
      }
      continue;
    }
    if (dir == back) continue;
    const int32_t nx = x + kDx[dir];
    const int32_t ny = y + kDy[dir];
    if (mzGet(nx, ny) != ceOpen) continue;
    trail.push(x, y, dir, back);
    x = nx;
    y = ny;
    back = kBackOf[dir];
    mzSet(x, y, ceRoute);
    if (x == mzGoalX && y == mzGoalY) break;
    dir = 0;
  }

  // The search never marks the start itself; unwinding the trail paints it with the route.
  while (trail.pop(x, y, dir, back)) mzSet(x, y, ceRoute);
  mzMode = mmIdle;
}
