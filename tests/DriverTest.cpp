#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

class DriverTest : public testing::Test {
 protected:
  void SetUp() override { maze->attachTimer(&timer); }

  std::unique_ptr<TMaze> maze = makeGrid(59, 37, 11);
  TRecordingTimer timer;
};

TEST_F(DriverTest, NoWaitClickRunsTheWholeMethodAndItsSolve) {
  maze->mzFast = true;
  maze->ClickBou();
  EXPECT_EQ(maze->mzMode, mmIdle);
  EXPECT_EQ(timer.log, (std::vector<std::string>{"off", "on"}));
  const TArea area = mazeArea(*maze, mmBouStart);
  EXPECT_EQ(perfectionFault(*maze, area), "");
  EXPECT_EQ(routeFault(*maze, area, 1, 1, 57, 35), "");
  const auto finished = cells(*maze);
  maze->mzMake();  // the tick after the run only stops the timer
  EXPECT_FALSE(timer.enabled);
  EXPECT_EQ(cells(*maze), finished);
}

TEST_F(DriverTest, AtNormalSpeedEachCallRunsOnePhase) {
  maze->ClickBou();
  EXPECT_EQ(timer.log, (std::vector<std::string>{"off", "on"}));
  EXPECT_EQ(maze->mzMode, mmBouStep) << "the start pattern shows at once";
  EXPECT_EQ(maze->mzGet(2, 2), ceWall);
  int steps = 0;
  while (maze->mzMode == mmBouStep) {
    maze->mzMake();
    ++steps;
  }
  EXPECT_EQ(steps, 28 * 17);
  EXPECT_EQ(maze->mzMode, mmSolve);
  EXPECT_TRUE(timer.enabled);
  maze->mzMake();
  EXPECT_EQ(maze->mzMode, mmIdle);
  EXPECT_EQ(maze->mzGet(1, 1), ceRoute);
  EXPECT_TRUE(timer.enabled) << "the solve itself leaves the timer to the next tick";
  maze->mzMake();
  EXPECT_FALSE(timer.enabled);
}

TEST_F(DriverTest, NoWaitSwitchedOnMidRunFinishesOnTheNextTick) {
  maze->ClickBou();
  for (int i = 0; i < 10; ++i) maze->mzMake();
  maze->mzSpeedChg(0);
  maze->mzMake();
  EXPECT_EQ(maze->mzMode, mmIdle);
  EXPECT_EQ(routeFault(*maze, mazeArea(*maze, mmBouStart), 1, 1, 57, 35), "");
}

TEST_F(DriverTest, ClickDuringARunStartsAfresh) {
  maze->ClickBou();
  for (int i = 0; i < 50; ++i) maze->mzMake();
  maze->ClickBou();
  EXPECT_EQ(maze->mzMode, mmBouStep);
  EXPECT_EQ(maze->mzX, 2);
  EXPECT_EQ(maze->mzY, 2);
  EXPECT_EQ(maze->mzGet(3, 2), ceOpen) << "the old run's bars are gone";
  EXPECT_EQ(maze->mzGet(2, 3), ceOpen);
}

TEST(DriverSmallTest, GridUnder7x7GoesIdleAndPaintsNothing) {
  auto maze = makeMaze(65, 375);
  TRecordingTimer timer;
  maze->attachTimer(&timer);
  maze->Board.Picture.takeDirty();
  maze->ClickBou();
  EXPECT_EQ(maze->mzMode, mmIdle);
  EXPECT_TRUE(maze->Board.Picture.takeDirty().empty());
  EXPECT_TRUE(timer.enabled);
  maze->mzMake();
  EXPECT_FALSE(timer.enabled);
}

TEST(SpeedTest, PositionsGiveTheTableIntervalOrNoWait) {
  TMaze maze;
  TRecordingTimer timer;
  maze.attachTimer(&timer);
  timer.enabled = true;
  const struct {
    int position;
    int interval;
    bool fast;
  } cases[] = {{20, 100, false}, {0, 100, true},   {3, 3, false},    {4, 3, false},
               {5, 4, false},    {6, 4, false},    {-7, 4, true},    {1, 1, false},
               {10, 10, false},  {29, 794, false}, {30, 1000, false}, {99, 1000, false}};
  for (auto c : cases) {
    maze.mzSpeedChg(c.position);
    EXPECT_EQ(timer.interval, c.interval) << c.position;
    EXPECT_EQ(maze.mzFast, c.fast) << c.position;
  }
  EXPECT_TRUE(timer.enabled) << "a running timer keeps running at the new pace";
  for (const auto& entry : timer.log) EXPECT_EQ(entry.rfind("interval", 0), 0u) << entry;
}

}  // namespace
