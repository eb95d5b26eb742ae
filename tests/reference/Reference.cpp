/*
 * Builds a maze in one of three ways, then searches it for a route, painting each cell write into
 * the picture at once. A click sets a start mode, and mzMake runs the handler of the current mode,
 * which picks the next: init, repeated steps, mmSolve, then mmIdle. Cursor, goal and mode carry
 * over between calls, so a timer tick can do a single step. Rejected draws also use up numbers
 * from mzRng, so the order and count of mzRandom calls decide the maze.
 */
#include "tests/reference/Reference.h"

#include <algorithm>
#include <array>

namespace {

// Generation methods' direction codes: 0 up, 1 down, 2 left, 3 right.
constexpr int32_t kDx[4] = {0, 0, -1, 1};
constexpr int32_t kDy[4] = {-1, 1, 0, 0};

// Solver's direction codes: 1 right, 2 down, 3 left, 4 up, and the code leading back.
constexpr int32_t kSolveDx[5] = {0, 1, 0, -1, 0};
constexpr int32_t kSolveDy[5] = {0, 0, 1, 0, -1};
constexpr int32_t kSolveBack[5] = {0, 3, 4, 1, 2};

constexpr std::array<int, 31> kSpeeds = {0,   1,   2,   3,   3,   4,   4,   5,   6,   8,   10,
                                         12,  15,  19,  25,  31,  39,  50,  63,  79,  100, 125,
                                         158, 199, 251, 316, 398, 501, 630, 794, 1000};

}  // namespace

TReferenceStack3::TReferenceStack3(maze::Random& source) {
  capacity = 1000;
  items.resize(1000);
  count = 0;
  source.randomize();
}

void TReferenceStack3::push(int32_t x, int32_t y, int32_t dir, int32_t back) {
  if (count >= capacity) {
    capacity += 1000;
    items.resize(static_cast<size_t>(capacity));
  }
  items[static_cast<size_t>(count)] = {x, y, dir, back};
  count += 1;
}

bool TReferenceStack3::pop(int32_t& x, int32_t& y, int32_t& dir, int32_t& back) {
  if (count <= 0) return false;
  count -= 1;
  const TEntry& e = items[static_cast<size_t>(count)];
  x = e.x;
  y = e.y;
  dir = e.dir;
  back = e.back;
  return true;
}

void TReferenceMaze::fillRect(int left, int top, int right, int bottom, uint32_t color) {
  for (int y = std::max(top, 0); y < std::min(bottom, PictureHeight); ++y)
    for (int x = std::max(left, 0); x < std::min(right, PictureWidth); ++x)
      Picture[static_cast<size_t>(y) * PictureWidth + x] = color;
}

void TReferenceMaze::mzLayout() {
  mzCols = BoardWidth / 10;
  // Odd counts put both edges on even coordinates, in step with the methods' moves of two cells. A
  // width of 600 gives 60, cut to 59 columns, with a left margin of (600 - 590) / 2 = 5.
  if (mzCols % 2 == 0) mzCols -= 1;
  mzOrgX = (BoardWidth - 10 * mzCols) / 2;
  mzRows = BoardHeight / 10;
  if (mzRows % 2 == 0) mzRows -= 1;
  mzOrgY = (BoardHeight - 10 * mzRows) / 2;
  // Both counts are odd here, so the smallest grid with storage is 7 by 7; below that mzGet reads
  // 0 and mzSet does nothing.
  const int32_t count = (mzCols > 5 && mzRows > 5) ? mzCols * mzRows : 0;
  mzCells.assign(static_cast<size_t>(count), 0);
  PictureWidth = BoardWidth;
  PictureHeight = BoardHeight;
  Picture.assign(static_cast<size_t>(PictureWidth) * PictureHeight, 0);
  fillRect(0, 0, BoardWidth, BoardHeight, Colors.clWindow);
}

int32_t TReferenceMaze::mzGet(int32_t x, int32_t y) const {
  // Outside the grid reads as open, so mzSolve relies on an unbroken ring of walls around its
  // start to stay inside.
  if (x < 0 || x > mzCols - 1 || y < 0 || y > mzRows - 1 || mzCells.empty()) return 0;
  return mzCells[x + y * mzCols];
}

void TReferenceMaze::mzSet(int32_t x, int32_t y, int32_t v) {
  if (x < 0 || x > mzCols - 1 || y < 0 || y > mzRows - 1 || mzCells.empty()) return;
  mzCells[x + y * mzCols] = v;
  const uint32_t color = v == 0 ? Colors.clWindow : v == 1 ? Colors.clWindowText : Colors.clRed;
  // Nine of the ten pixels are painted, which leaves a background line to the right of and below
  // each cell.
  fillRect(mzOrgX + 10 * x, mzOrgY + 10 * y, mzOrgX + 10 * x + 9, mzOrgY + 10 * y + 9, color);
}

void TReferenceMaze::mzRandomPos() {
  // Gives even coordinates from 2 to the count minus 3: with 7 columns the draw is 0 or 1, so x is
  // 2 or 4.
  mzX = 2 + 2 * mzRandom((mzCols - 3) / 2);
  mzY = 2 + 2 * mzRandom((mzRows - 3) / 2);
}

void TReferenceMaze::mzBouInit() {
  if (mzCols < 7 || mzRows < 7) {
    mzMode = mmIdle;
    return;
  }
  for (int32_t y = 0; y <= mzRows - 1; ++y)
    for (int32_t x = 0; x <= mzCols - 1; ++x)
      mzSet(x, y, (x % 2 == 0 && y % 2 == 0) ? ceWall : ceOpen);
  for (int32_t x = 0; x <= mzCols - 1; ++x) {
    mzSet(x, 0, ceWall);
    mzSet(x, mzRows - 1, ceWall);
  }
  for (int32_t y = 0; y <= mzRows - 1; ++y) {
    mzSet(0, y, ceWall);
    mzSet(mzCols - 1, y, ceWall);
  }
  mzX = 2;
  mzY = 2;
  mzMode = mmBouStep;
}

void TReferenceMaze::mzBouStep() {
  for (;;) {
    const int32_t d = mzRandom(4);
    const int32_t x = mzX + kDx[d];
    const int32_t y = mzY + kDy[d];
    // Up is allowed only from the first row of posts, and a side already walled by a neighbour is
    // drawn again. Down is still open for each post, so the loop ends.
    const bool allowed = (d != 0 || mzY <= 2) && mzGet(x, y) == 0;
    if (allowed) {
      mzSet(x, y, ceWall);
      break;
    }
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

void TReferenceMaze::mzAnaInit() {
  if (mzCols < 7 || mzRows < 7) {
    mzMode = mmIdle;
    return;
  }
  // The outer ring is left open so that it reads as already dug, which stops mzAnaStep from
  // digging out through the edge.
  for (int32_t y = 0; y <= mzRows - 1; ++y)
    for (int32_t x = 0; x <= mzCols - 1; ++x)
      mzSet(x, y, (0 < x && x < mzCols - 1 && 0 < y && y < mzRows - 1) ? ceWall : ceOpen);
  mzRandomPos();
  mzMode = mmAnaStep;
  mzSet(mzX, mzY, ceOpen);
}

void TReferenceMaze::mzAnaStep() {
  // While nothing two cells away is left to dig, the cursor jumps to random dug cells, or the
  // search comes next once every inner even cell is open.
  while (mzGet(mzX - 2, mzY) == 0 && mzGet(mzX + 2, mzY) == 0 && mzGet(mzX, mzY - 2) == 0 &&
         mzGet(mzX, mzY + 2) == 0) {
    bool undug = false;
    for (int32_t x = 2; x < mzCols - 2 && !undug; x += 2)
      for (int32_t y = 2; y < mzRows - 2 && !undug; y += 2) undug = mzGet(x, y) != 0;
    if (!undug) {
      mzX = 2;
      mzY = 2;
      mzGoalX = mzCols - 3;
      mzGoalY = mzRows - 3;
      mzMode = mmSolve;
      return;
    }
    do mzRandomPos();
    while (mzGet(mzX, mzY) != 0);
  }
  int32_t d = 0;
  do d = mzRandom(4);
  while (mzGet(mzX + 2 * kDx[d], mzY + 2 * kDy[d]) == 0);
  mzSet(mzX + kDx[d], mzY + kDy[d], ceOpen);
  mzSet(mzX + 2 * kDx[d], mzY + 2 * kDy[d], ceOpen);
  mzX += 2 * kDx[d];
  mzY += 2 * kDy[d];
}

void TReferenceMaze::mzKabeInit() {
  if (mzCols < 7 || mzRows < 7) {
    mzMode = mmIdle;
    return;
  }
  for (int32_t y = 0; y <= mzRows - 1; ++y)
    for (int32_t x = 0; x <= mzCols - 1; ++x)
      mzSet(x, y, (0 < x && x < mzCols - 1 && 0 < y && y < mzRows - 1) ? ceOpen : ceWall);
  mzRandomPos();
  mzMode = mmKabeStep;
  mzSet(mzX, mzY, ceGrowing);
}

void TReferenceMaze::mzKabeSweep(int32_t from, int32_t to) {
  for (int32_t x = 0; x <= mzCols - 1; ++x)
    for (int32_t y = 0; y <= mzRows - 1; ++y)
      if (mzGet(x, y) == from) mzSet(x, y, to);
}

void TReferenceMaze::mzKabeStep() {
  // Enclosed by its own growing wall, the cursor cannot move: that wall is erased and another
  // begun at a random open post.
  while (mzGet(mzX - 2, mzY) == ceGrowing && mzGet(mzX + 2, mzY) == ceGrowing &&
         mzGet(mzX, mzY + 2) == ceGrowing && mzGet(mzX, mzY - 2) == ceGrowing) {
    mzKabeSweep(ceGrowing, ceOpen);
    do mzRandomPos();
    while (mzGet(mzX, mzY) != ceOpen);
    mzSet(mzX, mzY, ceGrowing);
  }
  for (;;) {
    const int32_t d = mzRandom(4);
    const int32_t t = mzGet(mzX + 2 * kDx[d], mzY + 2 * kDy[d]);
    if (t == ceGrowing) continue;
    if (t == ceWall) {
      mzSet(mzX + kDx[d], mzY + kDy[d], ceWall);
      break;
    }
    mzSet(mzX + kDx[d], mzY + kDy[d], ceGrowing);
    mzSet(mzX + 2 * kDx[d], mzY + 2 * kDy[d], ceGrowing);
    mzX += 2 * kDx[d];
    mzY += 2 * kDy[d];
    return;
  }
  // Turning into ceWall only after the join keeps the wall under way distinct, so it cannot join
  // itself and close a loop.
  mzKabeSweep(ceGrowing, ceWall);
  bool open = false;
  for (int32_t x = 2; x < mzCols - 2 && !open; x += 2)
    for (int32_t y = 2; y < mzRows - 2 && !open; y += 2) open = mzGet(x, y) == 0;
  if (open) {
    do mzRandomPos();
    while (mzGet(mzX, mzY) != ceOpen);
    mzSet(mzX, mzY, ceGrowing);
    return;
  }
  mzX = 1;
  mzY = 1;
  mzGoalX = mzCols - 2;
  mzGoalY = mzRows - 2;
  mzMode = mmSolve;
}

void TReferenceMaze::mzSolve() {
  TReferenceStack3 stack(mzRng);
  int32_t x = mzX;
  int32_t y = mzY;
  int32_t back = 0;
  int32_t dir = 0;
  stack.push(x, y, 0, 0);
  for (;;) {
    dir = dir + 1;
    if (dir > 4) {
      mzSet(x, y, ceOpen);
      // A dead end is reopened, and the popped cell goes on with the direction after the one it
      // had tried.
      if (!stack.pop(x, y, dir, back)) {
        mzMode = mmIdle;
        return;
      }
      continue;
    }
    if (dir == back) continue;
    const int32_t nx = x + kSolveDx[dir];
    const int32_t ny = y + kSolveDy[dir];
    if (mzGet(nx, ny) != 0) continue;
    stack.push(x, y, dir, back);
    x = nx;
    y = ny;
    back = kSolveBack[dir];
    mzSet(x, y, ceRoute);
    // The trail still holds the path up to the goal; popping it also marks the start, which the
    // first step left unpainted.
    if (x == mzGoalX && y == mzGoalY) break;
    dir = 0;
  }
  while (stack.pop(x, y, dir, back)) mzSet(x, y, ceRoute);
  mzMode = mmIdle;
}

void TReferenceMaze::mzMake() {
  do {
    switch (mzMode) {
      // A run that ends leaves the timer on; the next call arrives in mmIdle and stops it.
      case mmIdle: Timer1.setActive(false); break;
      case mmBouStart: mzBouInit(); break;
      case mmBouStep: mzBouStep(); break;
      case mmAnaStart: mzAnaInit(); break;
      case mmAnaStep: mzAnaStep(); break;
      case mmKabeStart: mzKabeInit(); break;
      case mmKabeStep: mzKabeStep(); break;
      case mmSolve: mzSolve(); break;
    }
  } while (mzFast && mzMode != mmIdle);
}

void TReferenceMaze::click(TMzMode start) {
  mzMode = start;
  Timer1.setActive(false);
  mzMake();
  Timer1.setActive(true);
}

void TReferenceMaze::speedChg(int position) {
  // Position 99 counts as 30 and gives 1000; position 0 gives 0, which sets fast mode and leaves
  // the interval alone.
  const int v = kSpeeds[static_cast<size_t>(std::clamp(position, 0, 30))];
  if (v != 0) {
    Timer1.setInterval(v);
    mzFast = false;
  } else {
    mzFast = true;
  }
}

void TReferenceMaze::mzResize(int width, int height) {
  BoardWidth = width;
  BoardHeight = height;
  // The size must be set first, since the layout reads it. An active timer keeps running until the
  // next mzMake finds mmIdle.
  mzLayout();
  mzMode = mmIdle;
  mzX = 0;
  mzY = 0;
  mzGoalX = 0;
  mzGoalY = 0;
}
