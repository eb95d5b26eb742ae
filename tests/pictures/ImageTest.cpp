#include <gtest/gtest.h>

#include <algorithm>

#include "pictures/BoardImage.h"
#include "tests/pictures/Mazes.h"

namespace {

using maze::Cell;
using pictures::boardImage;
using pictures::BoardLayout;
using pictures::MazeView;
using pictures::PictureKind;

class ImageTest : public testing::TestWithParam<const maze::Method*> {};

// The board's picture is the truth here: at the board's pitch the image is the window's bitmap
// over the grid, for a finished run (the answer as shown, the puzzle without the red route) and
// in the middle of one, while a wall is still red.
TEST_P(ImageTest, DefaultPitchIsTheBoardsPictureOverTheGrid) {
  // A board a few pixels larger than its grid, so the grid does not start at the corner.
  auto painted = paintedOnBoard(59 * BoardLayout::kPitch + 15, 37 * BoardLayout::kPitch + 13);
  const BoardLayout& layout = painted->painter.layout();
  ASSERT_GT(layout.originX, 0);
  painted->run.setAnimated(false);
  painted->run.start(*GetParam(), 3141592653);
  painted->run.end();
  painted->painter.flush();
  const MazeView view = MazeView::of(painted->run);
  const pictures::Bitmap& board = painted->painter.picture();
  EXPECT_EQ(boardFault(boardImage(view, PictureKind::Answer), board, layout), "");
  EXPECT_EQ(boardFault(boardImage(view, PictureKind::Puzzle), board, layout, true), "");
  EXPECT_EQ(boardImage(view, PictureKind::Answer).size(), QSize(590, 370));
}

INSTANTIATE_TEST_SUITE_P(Methods, ImageTest, testing::ValuesIn(allMethods()), methodTestName);

// Mid-run, the answer shows what the board shows: a red wall still growing, the cells the watched
// search has tried; the puzzle shows the growing wall as wall.
TEST(ImageMidRunTest, AnswerShowsGrowingWallAndTriedCellsAsTheBoardDoes) {
  auto painted = paintedGrid(31, 21);
  const maze::Run& run = painted->run;
  const pictures::Bitmap& board = painted->painter.picture();
  const BoardLayout& layout = painted->painter.layout();
  painted->start(*maze::methodNamed("kabe"), 7);
  const MazeView view = MazeView::of(run);
  for (int i = 0; i < 40; ++i) painted->step();
  const auto holds = [&](Cell cell) {
    const auto all = cells(run.grid());
    return std::find(all.begin(), all.end(), cell) != all.end();
  };
  ASSERT_TRUE(holds(Cell::Growing));
  EXPECT_EQ(boardFault(boardImage(view, PictureKind::Answer), board, layout), "");
  EXPECT_EQ(
      pictureFault(boardImage(view, PictureKind::Puzzle), run.grid(), PictureKind::Puzzle, 10, 9),
      "");

  painted->run.setWatchedSearch(true);
  while (run.phase() != maze::Phase::Solving) painted->step();
  for (int i = 0; i < 60; ++i) painted->step();
  ASSERT_TRUE(holds(Cell::Tried));
  EXPECT_EQ(boardFault(boardImage(view, PictureKind::Answer), board, layout), "");
}

struct Pitch {
  int pitch;
  int fill;  // the square painted in each cell
};

class ImagePitchTest : public testing::TestWithParam<Pitch> {};

// Other pitches keep the board's one-pixel line between squares, except where that line would
// swallow the walls: from three pixels down the squares fill their cells.
TEST_P(ImagePitchTest, GridCoversTheImageAndSquaresFollowTheFillRule) {
  const Pitch p = GetParam();
  EXPECT_EQ(pictures::fillFor(p.pitch), p.fill);
  auto painted = finishedMaze(*maze::methodNamed("ana"), 21, 15, 99);
  const MazeView view = MazeView::of(painted->run);
  for (PictureKind kind : {PictureKind::Puzzle, PictureKind::Answer}) {
    SCOPED_TRACE(kindName(kind));
    EXPECT_EQ(
        pictureFault(boardImage(view, kind, p.pitch), painted->run.grid(), kind, p.pitch, p.fill),
        "");
  }
}

INSTANTIATE_TEST_SUITE_P(Pitches, ImagePitchTest,
                         testing::Values(Pitch{1, 1}, Pitch{2, 2}, Pitch{3, 3}, Pitch{4, 3},
                                         Pitch{10, 9}, Pitch{25, 24}),
                         [](const auto& info) {
                           return "pitch" + std::to_string(info.param.pitch);
                         });

// A grid without storage for its cells (below 7x7) still gives a picture: all floor.
TEST(ImageEdgeTest, GridWithoutCellsIsAllFloorAndAZeroPitchNoImage) {
  auto painted = paintedGrid(5, 5);
  const maze::Grid& grid = painted->run.grid();
  ASSERT_FALSE(grid.hasCells());
  const MazeView view = MazeView::of(painted->run);
  EXPECT_EQ(pictureFault(boardImage(view, PictureKind::Answer, 4), grid, PictureKind::Answer, 4, 3),
            "");
  EXPECT_TRUE(boardImage(view, PictureKind::Answer, 0).isNull());
}

}  // namespace
