/*
 * Checks how the speed bar sets the timer's interval, and how position 0, no-wait, acts on runs
 * that are going or paused. The expected paces stand in kIntervals, indexed by bar position, and
 * the tests drive the bar and read Timer1 and the controller.
 */
#include <QToolTip>

#include "tests/app/FormFixture.h"

namespace {

// Milliseconds per step for each speed-bar position; 0 is no-wait.
constexpr int kIntervals[31] = {0,   1,   2,   3,   3,   4,   4,   5,   6,   8,   10,
                                12,  15,  19,  25,  31,  39,  50,  63,  79,  100, 125,
                                158, 199, 251, 316, 398, 501, 630, 794, 1000};

using TSpeedTest = TFormTest;

TEST_F(TSpeedTest, EveryPositionGivesItsInterval) {
  for (int position = 30; position >= 1; --position) {
    Sokudo->setValue(position);
    EXPECT_EQ(Timer1->interval(), kIntervals[position]) << "position " << position;
    EXPECT_FALSE(controller.noWait()) << "position " << position;
  }
}

// Position 0 has no interval of its own: the 5 ms of position 7 stay until position 4 sets 3 ms.
TEST_F(TSpeedTest, NoWaitKeepsTheIntervalAndAnyOtherPositionEndsIt) {
  Sokudo->setValue(7);
  Sokudo->setValue(0);
  EXPECT_TRUE(controller.noWait());
  EXPECT_EQ(Timer1->interval(), 5);
  Sokudo->setValue(4);
  EXPECT_FALSE(controller.noWait());
  EXPECT_EQ(Timer1->interval(), 3);
}

TEST_F(TSpeedTest, PositionsOutsideTheTableAreClamped) {
  // The bar holds values to its own range, so without widening it 40 and -10 would never reach the
  // code that clamps them to 30 and 0.
  Sokudo->setRange(-10, 40);
  Sokudo->setValue(40);
  EXPECT_EQ(Timer1->interval(), 1000);
  EXPECT_FALSE(controller.noWait());
  Sokudo->setValue(-10);
  EXPECT_TRUE(controller.noWait());
  EXPECT_EQ(Timer1->interval(), 1000);
}

TEST_F(TSpeedTest, ChangingSpeedNeverStartsOrStopsTheTimer) {
  Sokudo->setValue(10);
  EXPECT_FALSE(Timer1->isActive());

  Bou->click();
  ASSERT_TRUE(Timer1->isActive());
  Sokudo->setValue(25);
  EXPECT_TRUE(Timer1->isActive());
  EXPECT_EQ(Timer1->interval(), 316);
  // This finishes the run at once, but the timer stays on until a later tick.
  Sokudo->setValue(0);
  EXPECT_TRUE(Timer1->isActive());
}

// Moving the bar to no-wait while a run is under way means the rest of it now, before any tick;
// a paused run stays where it is until it is resumed.
TEST_F(TSpeedTest, NoWaitDuringARunFinishesItAtOnce) {
  for (const TMethod& m : kMethods) {
    SCOPED_TRACE(m.name);
    Sokudo->setValue(20);
    m.button(form)->click();
    for (int i = 0; i < 10; ++i) tick();
    Sokudo->setValue(0);
    EXPECT_EQ(run().phase(), maze::Phase::Idle);
    EXPECT_EQ(cells(controller), cells(*bareAfter(-1)));

    // The bar must leave 0 before the click, or the new run would be over before it could be
    // paused.
    Sokudo->setValue(20);
    m.button(form)->click();
    for (int i = 0; i < 10; ++i) tick();
    controller.pauseOrResume();
    Sokudo->setValue(0);
    EXPECT_EQ(run().phase(), maze::Phase::Generating);
    // Ten ticks made ten steps, and no-wait added none while paused.
    EXPECT_EQ(run().stepIndex(), 10);
    controller.pauseOrResume();
    EXPECT_EQ(run().phase(), maze::Phase::Idle) << "resumed at no-wait";
    EXPECT_EQ(cells(controller), cells(*bareAfter(-1)));
  }
}

TEST_F(TSpeedTest, DraggedBarShowsItsPaceBesideTheHandle) {
  struct TCase {
    int position;
    const char* tip;
  };
  // The last two lie outside the table and read as its ends: -5 as 0, 31 as 30.
  const TCase cases[] = {{0, "待ちなし"},    {1, "1 ms/手"},   {4, "3 ms/手"},    {20, "100 ms/手"},
                         {30, "1000 ms/手"}, {-5, "待ちなし"}, {31, "1000 ms/手"}};
  for (const TCase& c : cases)
    EXPECT_EQ(app::speedTip(c.position), QString::fromUtf8(c.tip)) << c.position;

  // Holding the slider down makes the move count as a drag, which brings up the tip.
  Sokudo->setSliderDown(true);
  Sokudo->setSliderPosition(10);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("10 ms/手"));
  EXPECT_EQ(Timer1->interval(), 10);
  Sokudo->setSliderDown(false);
  // Qt hides a tip after a short delay, so its going is waited for.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  EXPECT_EQ(Sokudo->toolTip(), QStringLiteral("迷路の生成速度（10 ms/手）"));
}

}  // namespace
