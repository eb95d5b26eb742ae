// Wall-extending: an open field inside a walled border; a red wall grows two cells at a time from
// a random lattice cell until it touches any other wall, then turns permanent. A wall whose tip is
// boxed in by itself would close a loop, so it is thrown away and begun again elsewhere.
#include "maze/Directions.h"
#include "maze/Maze.h"

void TMaze::mzKabeInit() {
  if (!canStart()) {
    mzMode = mmIdle;
    return;
  }
  mzFillRing(ceWall, ceOpen);
  mzRandomPos();
  mzMode = mmKabeStep;
  mzSet(mzX, mzY, ceGrowing);
}

bool TMaze::kabeBoxedIn() const {
  for (int d = 0; d < 4; ++d)
    if (mzGet(mzX + 2 * kStepX[d], mzY + 2 * kStepY[d]) != ceGrowing) return false;
  return true;
}

// Every red cell on the grid has been listed since the last recolouring, so visiting the list
// does what a sweep of the whole grid would.
void TMaze::kabeRecolourWall(int32_t value) {
  std::vector<uint32_t> wall;
  wall.swap(growing_);
  for (uint32_t index : wall)
    if (mzCells[index] == ceGrowing)
      mzSet(static_cast<int32_t>(index % mzCols), static_cast<int32_t>(index / mzCols), value);
  wall.clear();
  growing_.swap(wall);  // keeps the list's storage for the next wall
}

void TMaze::kabeStartWall() {
  mzRandomOpenPos();
  mzSet(mzX, mzY, ceGrowing);
}

void TMaze::mzKabeStep() {
  while (kabeBoxedIn()) {
    kabeRecolourWall(ceOpen);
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

  kabeRecolourWall(ceWall);
  if (openLattice_ > 0) {
    kabeStartWall();
    return;
  }
  mzX = 1;
  mzY = 1;
  mzGoalX = mzCols - 2;
  mzGoalY = mzRows - 2;
  mzMode = mmSolve;
}
