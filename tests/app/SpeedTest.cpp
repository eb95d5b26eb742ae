#include "tests/app/FormFixture.h"

namespace {

// Milliseconds per step for each speed-bar position; 0 is no-wait.
constexpr int kIntervals[31] = {0,   1,   2,   3,   3,   4,   4,   5,   6,   8,   10,
                                12,  15,  19,  25,  31,  39,  50,  63,  79,  100, 125,
                                158, 199, 251, 316, 398, 501, 630, 794, 1000};

using TSpeedTest = TFormTest;

TEST_F(TSpeedTest, EveryPositionGivesItsInterval) {
  for (int position = 30; position >= 1; --position) {
    form.Sokudo->setValue(position);
    EXPECT_EQ(form.Timer1->interval(), kIntervals[position]) << "position " << position;
    EXPECT_FALSE(maze.mzFast) << "position " << position;
  }
}

TEST_F(TSpeedTest, NoWaitKeepsTheIntervalAndAnyOtherPositionEndsIt) {
  form.Sokudo->setValue(7);
  form.Sokudo->setValue(0);
  EXPECT_TRUE(maze.mzFast);
  EXPECT_EQ(form.Timer1->interval(), 5);
  form.Sokudo->setValue(4);
  EXPECT_FALSE(maze.mzFast);
  EXPECT_EQ(form.Timer1->interval(), 3);
}

TEST_F(TSpeedTest, PositionsOutsideTheTableAreClamped) {
  form.Sokudo->setRange(-10, 40);
  form.Sokudo->setValue(40);
  EXPECT_EQ(form.Timer1->interval(), 1000);
  EXPECT_FALSE(maze.mzFast);
  form.Sokudo->setValue(-10);
  EXPECT_TRUE(maze.mzFast);
  EXPECT_EQ(form.Timer1->interval(), 1000);
}

TEST_F(TSpeedTest, ChangingSpeedNeverStartsOrStopsTheTimer) {
  form.Sokudo->setValue(10);
  EXPECT_FALSE(form.Timer1->isActive());

  form.Bou->click();
  ASSERT_TRUE(form.Timer1->isActive());
  form.Sokudo->setValue(25);
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_EQ(form.Timer1->interval(), 316);
  form.Sokudo->setValue(0);
  EXPECT_TRUE(form.Timer1->isActive());
}

}  // namespace
