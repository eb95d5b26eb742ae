#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>

#include "pictures/BoardImage.h"
#include "pictures/BoardSvg.h"
#include "tests/pictures/Mazes.h"

namespace {

using pictures::boardSvg;
using pictures::PictureKind;

class SvgTest : public testing::TestWithParam<const maze::Method*> {
 protected:
  std::unique_ptr<PaintedRun> painted = finishedMaze(*GetParam(), 41, 25, 2718281828);
  const maze::Grid& grid = painted->run.grid();
  const pictures::MazeView view = pictures::MazeView::of(painted->run);
};

// Drawn by Qt's own SVG renderer at one and at three pixels per cell, the file is the board image
// at that pitch, pixel for pixel: every run in its place, the puzzle without red.
TEST_P(SvgTest, RendersToTheBoardImageAtWholeCellPitches) {
  for (PictureKind kind : {PictureKind::Puzzle, PictureKind::Answer}) {
    QSvgRenderer svg(boardSvg(view, kind));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(410, 250));
    for (int pitch : {1, 3}) {
      SCOPED_TRACE(std::string(kindName(kind)) + " at " + std::to_string(pitch));
      QImage shown(grid.cols() * pitch, grid.rows() * pitch, QImage::Format_RGB32);
      shown.fill(Qt::green);  // shows through wherever the background is missing
      QPainter painter(&shown);
      svg.render(&painter);
      painter.end();
      EXPECT_EQ(pictureFault(shown, grid, kind, pitch, pitch), "");
    }
  }
}

// Small: a rectangle for each horizontal run of one colour, not one per cell.
TEST_P(SvgTest, HoldsOneRectanglePerRunOfWallOrRoute) {
  const uint32_t background = pictures::Palette{}.floor;
  for (PictureKind kind : {PictureKind::Puzzle, PictureKind::Answer}) {
    SCOPED_TRACE(kindName(kind));
    int runs = 1;  // the background
    for (int32_t y = 0; y < grid.rows(); ++y)
      for (int32_t x = 0; x < grid.cols(); ++x) {
        const uint32_t c = expectedColour(grid, x, y, kind);
        runs += c != background && (x == 0 || expectedColour(grid, x - 1, y, kind) != c);
      }
    const QByteArray svg = boardSvg(view, kind, 4);
    EXPECT_EQ(svg.count("<rect"), runs);
    EXPECT_TRUE(svg.contains("shape-rendering=\"crispEdges\""));
    EXPECT_TRUE(svg.contains("width=\"164\" height=\"100\" viewBox=\"0 0 41 25\""));
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, SvgTest, testing::ValuesIn(allMethods()), methodTestName);

}  // namespace
