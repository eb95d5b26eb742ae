// Wall-extending: an open field inside a walled border; a red wall grows two cells at a time from
// a random lattice cell until it touches any other wall, then turns permanent. A wall whose tip is
// boxed in by itself would close a loop, so it is thrown away and begun again elsewhere.
#include "maze/Directions.h"
#include "maze/Maze.h"

void TMaze::mzKabeInit() {
  if (mzCols < 7 || mzRows < 7) {
    mzMode = mmIdle;
    return;
  }
  for (int32_t y = 0; y < mzRows; ++y)
    for (int32_t x = 0; x < mzCols; ++x)
      mzSet(x, y, (x > 0 && x < mzCols - 1 && y > 0 && y < mzRows - 1) ? ceOpen : ceWall);
  mzRandomPos();
  mzMode = mmKabeStep;
  mzSet(mzX, mzY, ceGrowing);
}

bool TMaze::kabeBoxedIn() const {
  for (int d = 0; d < 4; ++d)
    if (mzGet(mzX + 2 * kStepX[d], mzY + 2 * kStepY[d]) != ceGrowing) return false;
  return true;
}

void TMaze::kabeReplace(int32_t from, int32_t to) {
  for (int32_t x = 0; x < mzCols; ++x)
    for (int32_t y = 0; y < mzRows; ++y)
      if (mzGet(x, y) == from) mzSet(x, y, to);
}

bool TMaze::kabeAnyOpenLattice() const {
  for (int32_t x = 2; x < mzCols - 2; x += 2)
    for (int32_t y = 2; y < mzRows - 2; y += 2)
      if (mzGet(x, y) == ceOpen) return true;
  return false;
}

void TMaze::kabeStartWall() {
  do mzRandomPos();
  while (mzGet(mzX, mzY) != ceOpen);
  mzSet(mzX, mzY, ceGrowing);
}

void TMaze::mzKabeStep() {
  while (kabeBoxedIn()) {
    kabeReplace(ceGrowing, ceOpen);
    kabeStartWall();
  }

  for (;;) {
    const int32_t d = mzRandom(4);
    const int32_t dx = kStepX[d];
    const int32_t dy = kStepY[d];
    const int32_t target = mzGet(mzX + 2 * dx, mzY + 2 * dy);
    if (target == ceGrowing) continue;  // towards its own wall: a loop
    if (target == ceWall) {
      mzSet(mzX + dx, mzY + dy, ceWall);
      break;
    }
    mzSet(mzX + dx, mzY + dy, ceGrowing);
    mzSet(mzX + 2 * dx, mzY + 2 * dy, ceGrowing);
    mzX += 2 * dx;
    mzY += 2 * dy;
    return;
  }

  kabeReplace(ceGrowing, ceWall);
  if (kabeAnyOpenLattice()) {
    kabeStartWall();
    return;
  }
  mzX = 1;
  mzY = 1;
  mzGoalX = mzCols - 2;
  mzGoalY = mzRows - 2;
  mzMode = mmSolve;
}
