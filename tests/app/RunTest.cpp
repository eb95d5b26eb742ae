/*
 * Puts each method in kMethods through three starts from its own button: at no-wait, at a
 * one-second pace, and on top of a run already under way. The no-wait start is judged by the
 * finished maze and the pixels on the board. The other two are held against a bare run stepped
 * without the form, in cells and bitmap hash.
 */
#include "maze/Stats.h"
#include "tests/app/FormFixture.h"

namespace {

class TRunTest : public TFormTest, public ::testing::WithParamInterface<TMethod> {};

TEST_P(TRunTest, NoWaitClickPaintsPerfectMazeAndRouteBeforeReturning) {
  const TMethod& m = GetParam();
  Sokudo->setValue(0);
  m.button(form)->click();

  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  const maze::Grid& grid = run().grid();
  const maze::Area a = maze::areaOf(grid, m.method());
  const maze::Point start{a.left, a.top};
  const maze::Point goal{a.right, a.bottom};
  EXPECT_EQ(perfectionFault(grid, a), "");
  EXPECT_EQ(routeFault(grid, a, start, goal), "");

  // The run is already idle, yet the click leaves the timer on; the first tick finds nothing to
  // step and stops it.
  ASSERT_TRUE(Timer1->isActive());
  tick();
  EXPECT_FALSE(Timer1->isActive());

  QApplication::processEvents();
  const QImage shown = Board->grab().toImage();
  const auto colorAt = [&](maze::Point p) {
    return shown.pixel(cellRect(p.x, p.y).center()) | 0xFF000000u;
  };
  const pictures::Palette palette;
  EXPECT_EQ(colorAt(start), palette.red);
  EXPECT_EQ(colorAt(goal), palette.red);
  // Whether (1, 1) is wall depends on the maze, so colour and cell need only agree.
  EXPECT_EQ(colorAt({1, 1}) == palette.wall, grid.at(1, 1) == maze::Cell::Wall);
}

TEST_P(TRunTest, NormalSpeedShowsStartPatternAtOnceAndStepsOnTheNextTick) {
  const TMethod& m = GetParam();
  Sokudo->setValue(30);

  m.button(form)->click();
  auto bare = bareAfterStart();
  EXPECT_EQ(run().phase(), maze::Phase::Generating);
  EXPECT_EQ(cells(controller), cells(*bare));
  ASSERT_TRUE(Timer1->isActive());
  EXPECT_EQ(Timer1->interval(), 1000);
  // Started afresh by the click, so the first step is a whole interval away.
  EXPECT_GT(Timer1->remainingTime(), 500);

  // One tick must equal exactly one step of the bare run.
  bare->step();
  tick();
  EXPECT_EQ(cells(controller), cells(*bare));
  EXPECT_EQ(hashBitmap(controller), hashBitmap(*bare));
}

TEST_P(TRunTest, ClickDuringRunStartsAfresh) {
  const TMethod& m = GetParam();
  Kabe->click();
  for (int i = 0; i < 20; ++i) tick();

  m.button(form)->click();
  auto bare = bareAfterStart();
  EXPECT_EQ(run().phase(), maze::Phase::Generating);
  EXPECT_EQ(cells(controller), cells(*bare));
  EXPECT_EQ(hashBitmap(controller), hashBitmap(*bare));
}

INSTANTIATE_TEST_SUITE_P(Methods, TRunTest, ::testing::ValuesIn(kMethods), methodName);

}  // namespace
