// Bar-toppling: pillars on every (even, even) cell inside a walled border; each step topples one
// bar from one pillar, in reading order. Only the first pillar row may topple up, which is what
// keeps the result free of loops and closed rooms.
#include "maze/Directions.h"
#include "maze/Maze.h"

void TMaze::mzBouInit() {
  if (!canStart()) {
    mzMode = mmIdle;
    return;
  }
  for (int32_t y = 0; y < mzRows; ++y)
    for (int32_t x = 0; x < mzCols; ++x) mzSet(x, y, (x % 2 == 0 && y % 2 == 0) ? ceWall : ceOpen);
  for (int32_t x = 0; x < mzCols; ++x) {
    mzSet(x, 0, ceWall);
    mzSet(x, mzRows - 1, ceWall);
  }
  for (int32_t y = 0; y < mzRows; ++y) {
    mzSet(0, y, ceWall);
    mzSet(mzCols - 1, y, ceWall);
  }
  mzX = 2;
  mzY = 2;
  mzMode = mmBouStep;
}

void TMaze::mzBouStep() {
  // The gap below a pillar can only be filled by that pillar, so "down" always ends the draws.
  for (;;) {
    const int32_t d = mzRandom(4);
    if (d == 0 && mzY > 2) continue;
    const int32_t x = mzX + kStepX[d];
    const int32_t y = mzY + kStepY[d];
    if (mzGet(x, y) != ceOpen) continue;
    mzSet(x, y, ceWall);
    break;
  }

  mzX += 2;
  if (mzX <= mzCols - 2) return;
  mzX = 2;
  mzY += 2;
  if (mzY <= mzRows - 2) return;
  mzX = 1;
  mzY = 1;
  mzGoalX = mzCols - 2;
  mzGoalY = mzRows - 2;
  mzMode = mmSolve;
}
