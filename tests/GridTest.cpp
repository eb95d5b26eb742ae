#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "maze/Lattice.h"
#include "tests/Support.h"

namespace {

using maze::Cell;
using pictures::Bitmap;
using pictures::BoardLayout;
using pictures::Rect;

struct LayoutCase {
  int width, height;
  int32_t cols, rows, orgX, orgY;
  bool storage;
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, FitsTheGridAndClearsEverything) {
  const LayoutCase c = GetParam();
  const BoardLayout layout = BoardLayout::fit(c.width, c.height);
  EXPECT_EQ(layout.cols, c.cols);
  EXPECT_EQ(layout.rows, c.rows);
  EXPECT_EQ(layout.originX, c.orgX);
  EXPECT_EQ(layout.originY, c.orgY);
  PaintedRun painted(layout);
  const maze::Grid& grid = painted.run.grid();
  EXPECT_EQ(grid.cols(), c.cols);
  EXPECT_EQ(grid.rows(), c.rows);
  EXPECT_EQ(grid.hasCells(), c.storage);

  for (int32_t y = -1; y <= grid.rows(); ++y)
    for (int32_t x = -1; x <= grid.cols(); ++x) ASSERT_EQ(grid.at(x, y), Cell::Open);
  const Bitmap& p = painted.painter.picture();
  ASSERT_EQ(p.width(), c.width);
  ASSERT_EQ(p.height(), c.height);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) ASSERT_EQ(p.pixel(x, y), pictures::Palette{}.floor);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LayoutTest,
    testing::Values(LayoutCase{600, 375, 59, 37, 5, 2, true},  // the designed board
                    LayoutCase{60, 375, 5, 37, 5, 2, false},   // 6 columns made odd: too few
                    LayoutCase{69, 200, 5, 19, 9, 5, false},
                    LayoutCase{70, 70, 7, 7, 0, 0, true},  // the smallest grid
                    LayoutCase{619, 80, 61, 7, 4, 5, true}, LayoutCase{629, 79, 61, 7, 9, 4, true},
                    LayoutCase{9, 375, -1, 37, 9, 2, false},  // 0 columns made odd
                    LayoutCase{0, 0, -1, -1, 5, 5, false}));

// Sizes far outside any window still lay out without overflow and without storage.
TEST(LayoutTest, ExtremeSizesLayOutSafelyWithoutStorage) {
  const int sizes[][2] = {{INT_MIN, 375}, {600, INT_MIN}, {INT_MIN, INT_MIN},
                          {-1, -1},       {INT_MAX, 69},  {INT_MAX, INT_MAX}};
  for (auto [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer ends the process on an allocation it cannot make instead of throwing, so
    // a picture of hundreds of gigabytes can only be tried without it.
    if (int64_t{width} * height > (int64_t{1} << 34)) continue;
#endif
    const BoardLayout layout = BoardLayout::fit(width, height);
    PaintedRun painted(layout);
    const auto expectCells = [](int size) {
      const int64_t cells = size / 10;
      return cells % 2 == 0 ? cells - 1 : cells;
    };
    EXPECT_EQ(layout.cols, expectCells(width));
    EXPECT_EQ(layout.rows, expectCells(height));
    EXPECT_EQ(layout.originX, (int64_t{width} - 10 * int64_t{layout.cols}) / 2);
    EXPECT_EQ(layout.originY, (int64_t{height} - 10 * int64_t{layout.rows}) / 2);
    EXPECT_FALSE(painted.run.grid().hasCells());
    EXPECT_FALSE(painted.start(*maze::methodNamed("kabe"), 1));
    EXPECT_EQ(painted.run.phase(), maze::Phase::Idle);
    EXPECT_FALSE(painted.run.hasRun());
  }
}

// Cells are named by 32-bit indices in the history and the methods' lists, so a grid with more
// cells than that must get no storage rather than wrap.
TEST(LayoutTest, CellCountRefusesGridsBeyond32BitIndices) {
  const struct {
    int32_t cols, rows;
    size_t count;
  } cases[] = {
      {7, 7, 49},
      {59, 37, 2183},
      {5, 37, 0},
      {37, -1, 0},
      {65535, 65535, size_t{65535} * 65535},  // just fits
      {65537, 65537, 0},                      // 4,295,098,369 cells
      {INT32_MAX, 7, 0},                      // wide and low
      {16383, 16383, size_t{16383} * 16383},  // the largest the command line makes
  };
  for (const auto& c : cases)
    EXPECT_EQ(maze::Grid::cellCount(c.cols, c.rows), c.count) << c.cols << "x" << c.rows;
}

// After the largest board, a small one must give the memory back.
TEST(LayoutTest, ShrinkingTheBoardGivesItsMemoryBack) {
  const maze::Method& kabe = *maze::methodNamed("kabe");
  PaintedRun painted(BoardLayout::fit(600, 375));
  painted.run.setAnimated(false);
  const auto runKabe = [&] {
    painted.start(kabe, 1);
    painted.run.end();
    painted.painter.flush();
  };
  runKabe();
  const size_t small = painted.heldBytes();
  painted.layOut(BoardLayout::fit(7680, 4320));
  runKabe();
  EXPECT_GT(painted.heldBytes(), 100u * small);
  painted.layOut(BoardLayout::fit(600, 375));
  runKabe();
  EXPECT_LE(painted.heldBytes(), small + small / 2);

  Bitmap b;
  b.setSize(7680, 4320);
  b.setSize(600, 375);
  EXPECT_EQ(b.heldBytes(), 600u * 375u * 4u);
}

TEST(GridTest, BeforeAnyLayoutTheGridHasNoCells) {
  maze::Run run;
  EXPECT_FALSE(run.grid().hasCells());
  EXPECT_EQ(run.phase(), maze::Phase::Idle);
  run.grid().set(0, 0, Cell::Wall);
  EXPECT_EQ(run.grid().at(0, 0), Cell::Open);
}

TEST(GridTest, SetPaintsExactlyTheCellsSquare) {
  auto painted = paintedOnBoard(600, 375);
  Bitmap& p = painted->painter.picture();
  p.takeDirty();
  painted->run.grid().set(3, 2, Cell::Wall);
  EXPECT_EQ(painted->run.grid().at(3, 2), Cell::Wall);
  EXPECT_TRUE(p.dirty().empty()) << "painting waits for the flush";
  painted->painter.flush();
  const int left = 5 + 30;
  const int top = 2 + 20;
  EXPECT_EQ(p.takeDirty(), (Rect{left, top, left + 9, top + 9}));
  const pictures::Palette c;
  for (int y = top - 2; y < top + 12; ++y) {
    for (int x = left - 2; x < left + 12; ++x) {
      const bool inside = x >= left && x < left + 9 && y >= top && y < top + 9;
      ASSERT_EQ(p.pixel(x, y), inside ? c.wall : c.floor) << x << "," << y;
    }
  }
}

TEST(GridTest, EachValuePaintsItsColourAndOpenRepaints) {
  auto painted = paintedOnBoard(600, 375);
  Bitmap& p = painted->painter.picture();
  const pictures::Palette c;
  const struct {
    Cell value;
    uint32_t colour;
  } cases[] = {{Cell::Wall, c.wall},
               {Cell::Growing, c.red},
               {Cell::Route, c.red},
               {Cell::Tried, c.tried},
               {Cell::Open, c.floor}};
  for (auto [value, colour] : cases) {
    p.takeDirty();
    painted->run.grid().set(0, 0, value);
    painted->painter.flush();
    EXPECT_FALSE(p.takeDirty().empty()) << static_cast<int>(value);
    EXPECT_EQ(p.pixel(5 + 4, 2 + 4), colour) << static_cast<int>(value);
  }
  // Writing open onto an open cell still paints.
  painted->run.grid().set(0, 0, Cell::Open);
  painted->painter.flush();
  EXPECT_FALSE(p.takeDirty().empty());
  const std::set<uint32_t> colours{c.floor, c.wall, c.red, c.tried};
  EXPECT_EQ(colours.size(), 4u) << "every look has a colour of its own";
}

TEST(GridTest, OutOfRangeReadsGiveOpenAndWritesDoNothing) {
  auto painted = paintedOnBoard(600, 375);
  maze::Grid& grid = painted->run.grid();
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) grid.set(x, y, Cell::Wall);
  painted->painter.flush();
  const auto before = cells(grid);
  const uint64_t picture = hashBitmap(painted->painter.picture());
  painted->painter.picture().takeDirty();
  const int32_t outside[][2] = {{-1, 0}, {59, 0}, {0, -1}, {0, 37}, {-5, -5}, {1000, 1000}};
  for (auto [x, y] : outside) {
    EXPECT_EQ(grid.at(x, y), Cell::Open);
    grid.set(x, y, Cell::Route);
  }
  painted->painter.flush();
  EXPECT_TRUE(painted->painter.picture().takeDirty().empty());
  EXPECT_EQ(cells(grid), before);
  EXPECT_EQ(hashBitmap(painted->painter.picture()), picture);
}

TEST(GridTest, WithoutStorageNothingIsStoredOrPainted) {
  auto painted = paintedOnBoard(65, 375);
  painted->painter.picture().takeDirty();
  painted->run.grid().set(1, 1, Cell::Wall);
  painted->painter.flush();
  EXPECT_EQ(painted->run.grid().at(1, 1), Cell::Open);
  EXPECT_TRUE(painted->painter.picture().takeDirty().empty());
}

TEST(GridTest, LatticeCellsAreTheEvenCellsInsideTheBorder) {
  maze::Grid grid;
  grid.reset(9, 7);
  const maze::Lattice lattice(grid);
  maze::Random random;
  random.pin(1);
  std::set<std::pair<int32_t, int32_t>> seen;
  for (int i = 0; i < 500; ++i) {
    const maze::Point p = lattice.randomCell(random);
    seen.insert({p.x, p.y});
  }
  EXPECT_EQ(seen, (std::set<std::pair<int32_t, int32_t>>{
                      {2, 2}, {4, 2}, {6, 2}, {2, 4}, {4, 4}, {6, 4}}));
  EXPECT_EQ(lattice.cells(), 6);
}

// The lattice's count of open cells follows every write, whoever makes it.
TEST(GridTest, LatticeFollowsEveryWrite) {
  maze::Grid grid;
  grid.reset(9, 7);
  const maze::Lattice lattice(grid);
  EXPECT_EQ(lattice.openCells(), 6);
  grid.set(4, 2, Cell::Wall);
  grid.set(3, 3, Cell::Wall);  // no lattice cell
  grid.setRow(4, std::vector<Cell>(9, Cell::Growing).data());
  EXPECT_EQ(lattice.openCells(), 2);
  EXPECT_FALSE(lattice.readsOpen({4, 2}));
  EXPECT_FALSE(lattice.readsOpen({3, 3}));
  EXPECT_TRUE(lattice.readsOpen({2, 2}));
  grid.set(4, 4, Cell::Open);
  EXPECT_EQ(lattice.openCells(), 3);
}

// Many writes to the same cells within one step paint each cell once, in its final colour.
TEST(GridTest, FlushPaintsEachWrittenCellOnceInItsFinalColour) {
  for (int writes : {3, 5000}) {  // few cells in writing order, or most of the board in board order
    auto painted = paintedGrid(59, 37);
    maze::Grid& grid = painted->run.grid();
    painted->painter.picture().takeDirty();
    for (int i = 0; i < writes; ++i) grid.set(i % 59, (i / 59) % 37, static_cast<Cell>(i % 4));
    painted->painter.flush();
    auto reference = paintedGrid(59, 37);
    for (int32_t y = 0; y < 37; ++y)
      for (int32_t x = 0; x < 59; ++x) {
        reference->run.grid().set(x, y, grid.at(x, y));
        reference->painter.flush();
      }
    EXPECT_EQ(hashBitmap(painted->painter.picture()), hashBitmap(reference->painter.picture()))
        << writes;
    painted->painter.flush();
    EXPECT_TRUE(painted->painter.picture().takeDirty().width() > 0);
    painted->painter.flush();
    EXPECT_TRUE(painted->painter.picture().takeDirty().empty())
        << "a second flush has nothing to paint";
  }
}

TEST(BitmapTest, FillIsClippedAndDirtyIsTheUnion) {
  Bitmap b;
  b.setSize(20, 10);
  b.fillRect({-5, -5, 3, 2}, 7);
  b.fillRect({15, 8, 40, 40}, 9);
  EXPECT_EQ(b.takeDirty(), (Rect{0, 0, 20, 10}));
  EXPECT_TRUE(b.takeDirty().empty());
  EXPECT_EQ(b.pixel(0, 0), 7u);
  EXPECT_EQ(b.pixel(19, 9), 9u);
  EXPECT_EQ(b.pixel(10, 5), 0u);
  b.fillRect({30, 30, 40, 40}, 1);
  EXPECT_TRUE(b.takeDirty().empty()) << "a fill wholly off the bitmap touches nothing";
}

TEST(BitmapTest, DirtyRectsCoverWhatWasPaintedAndLittleElse) {
  Bitmap b;
  b.setSize(1000, 1000);
  // A row of cells joins into one rectangle; a far cell stays separate.
  for (int x = 0; x < 100; x += 10) b.fillRect({x, 0, x + 9, 9}, 1);
  b.fillRect({900, 900, 909, 909}, 1);
  EXPECT_EQ(b.takeDirtyRects(), (std::vector<Rect>{{0, 0, 99, 9}, {900, 900, 909, 909}}));
  EXPECT_TRUE(b.dirty().empty()) << "taking the rectangles clears the bounding box too";

  // Too many scattered fills fall back to their bounding box.
  for (int i = 0; i < 100; ++i)
    b.fillRect({i * 10, (i * 37) % 900, i * 10 + 9, (i * 37) % 900 + 9}, 2);
  const auto rects = b.takeDirtyRects();
  ASSERT_LE(rects.size(), Bitmap::kMaxDirtyRects);
  for (int i = 0; i < 100; ++i) {
    const Rect cell{i * 10, (i * 37) % 900, i * 10 + 9, (i * 37) % 900 + 9};
    bool covered = false;
    for (const Rect& r : rects)
      covered = covered || (r.left <= cell.left && r.top <= cell.top && r.right >= cell.right &&
                            r.bottom >= cell.bottom);
    EXPECT_TRUE(covered) << "fill " << i;
  }
}

}  // namespace
