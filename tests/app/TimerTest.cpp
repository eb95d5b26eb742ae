#include <QThread>
#include <cstdint>

#include "maze/Stats.h"
#include "tests/app/FormFixture.h"
#include "tests/app/TickWatch.h"

namespace {

// The window's own timer on the real event loop, on a board small enough for a run to take a
// handful of ticks. Nothing here calls the controller's tick: only Timer1 does.
class TTimerTest : public TFormTest {
 protected:
  // A window whose board holds exactly cols x rows cells.
  void fitGrid(int32_t cols, int32_t rows) {
    constexpr int pitch = pictures::BoardLayout::kPitch;
    form.resize(pitch * cols + 5, 25 + pitch * rows + 5);
    QApplication::processEvents();
    ASSERT_EQ(run().grid().cols(), cols);
    ASSERT_EQ(run().grid().rows(), rows);
  }

  // Enough ticks for any run on the grid to end; a run that does not is stopped here.
  void runUntilStopped() {
    const maze::Grid& grid = run().grid();
    watch.runUntilStopped(16 + 2 * static_cast<size_t>(grid.cols()) * grid.rows(), 10000);
  }

  TTickWatch watch{form};
};

class TTimerPhaseTest : public TTimerTest, public ::testing::WithParamInterface<TMethod> {};

// Each tick must take the one step a run without a window takes per call, so the window's picture
// after the n-th tick is that run's after its n-th step; then the search, then one tick that finds
// the run over and stops the timer.
TEST_P(TTimerPhaseTest, EachTickRunsExactlyOnePhaseUntilTheTickAfterTheSolveStopsTheTimer) {
  const TMethod& m = GetParam();
  fitGrid(9, 9);
  Sokudo->setValue(7);  // 5 ms
  std::unique_ptr<PaintedRun> bare;
  std::vector<bool> matchesBare;
  watch.onTick = [&](const TTick& tick) {
    if (tick.before.phase != maze::Phase::Idle) bare->step();
    matchesBare.push_back(cells(controller) == cells(*bare) && run().phase() == bare->run.phase());
  };

  m.button(form)->click();
  bare = bareAfterStart();
  ASSERT_EQ(run().phase(), maze::Phase::Generating);
  ASSERT_EQ(cells(controller), cells(*bare));
  ASSERT_TRUE(Timer1->isActive());
  runUntilStopped();

  const std::vector<TTick>& ticks = watch.ticks;
  ASSERT_GE(ticks.size(), 3u) << "a run takes steps, a solve and a stopping tick";
  for (size_t i = 0; i < ticks.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "tick " << i << " of " << ticks.size());
    ASSERT_TRUE(matchesBare[i]) << "not one step from phase "
                                << static_cast<int>(ticks[i].before.phase);
    const size_t left = ticks.size() - 1 - i;
    const maze::Phase expected = left == 0   ? maze::Phase::Idle
                                 : left == 1 ? maze::Phase::Solving
                                             : maze::Phase::Generating;
    EXPECT_EQ(ticks[i].before.phase, expected);
    EXPECT_EQ(ticks[i].activeAfter, left != 0);
  }
  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  const maze::Grid& grid = run().grid();
  const maze::Area a = maze::areaOf(grid, m.method());
  EXPECT_EQ(perfectionFault(grid, a), "");
  EXPECT_EQ(routeFault(grid, a, {a.left, a.top}, {a.right, a.bottom}), "");

  // Stopped means no more ticks.
  int late = 0;
  watch.onTick = [&late](const TTick&) { ++late; };
  runEventLoopFor(50);
  EXPECT_EQ(late, 0);
}

INSTANTIATE_TEST_SUITE_P(Methods, TTimerPhaseTest, ::testing::ValuesIn(kMethods), methodName);

// How far a bar-toppling run has got, in steps after its start: its cursor moves on by one
// pillar per step, in reading order.
int64_t bouProgress(const maze::Grid& grid, const TCoreState& s) {
  const int32_t pillarCols = (grid.cols() - 3) / 2;
  const int32_t pillars = pillarCols * ((grid.rows() - 3) / 2);
  if (s.phase == maze::Phase::Generating)
    return (s.cursor.y - 2) / 2 * pillarCols + (s.cursor.x - 2) / 2;
  if (s.phase == maze::Phase::Solving) return pillars;
  return pillars + 1;  // idle: solved
}

TEST_F(TTimerTest, BarTopplingTakesOneStepPerPillarOnePerTick) {
  fitGrid(9, 9);
  Sokudo->setValue(7);
  Bou->click();
  runUntilStopped();

  const std::vector<TTick>& ticks = watch.ticks;
  const size_t steps = size_t{(9 - 3) / 2} * ((9 - 3) / 2);
  ASSERT_EQ(ticks.size(), steps + 2) << "steps, the solve and the stopping tick";
  for (size_t i = 0; i < ticks.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(bouProgress(run().grid(), ticks[i].before), static_cast<int64_t>(i));
  }
  EXPECT_FALSE(Timer1->isActive());
}

// At 1 ms the pace keeping may add one step to a tick that finds a whole interval missing, and
// never more, even right after the loop was held up for many intervals.
TEST_F(TTimerTest, FastestPositionRunsAtMostOneCatchUpPhasePerTick) {
  fitGrid(29, 29);
  Sokudo->setValue(1);
  size_t afterStall = SIZE_MAX;
  QTimer stall;
  startAlarm(stall, 15, &form, [&] {
    QThread::msleep(30);
    afterStall = watch.ticks.size();
  });
  Bou->click();
  runUntilStopped();

  const std::vector<TTick>& ticks = watch.ticks;
  const maze::Grid& grid = run().grid();
  ASSERT_FALSE(ticks.empty());
  ASSERT_EQ(ticks.back().after.phase, maze::Phase::Idle);
  EXPECT_FALSE(Timer1->isActive());
  for (size_t i = 0; i < ticks.size(); ++i) {
    SCOPED_TRACE(i);
    const int64_t phases = bouProgress(grid, ticks[i].after) - bouProgress(grid, ticks[i].before);
    if (ticks[i].before.phase == maze::Phase::Idle) {
      ASSERT_EQ(phases, 0);
    } else {
      ASSERT_GE(phases, 1);
      ASSERT_LE(phases, 2);
    }
  }
  // Thirty missed intervals are owed one step, not thirty.
  ASSERT_LT(afterStall, ticks.size()) << "the run ended before the stall";
  if (ticks[afterStall].before.phase != maze::Phase::Idle) {
    EXPECT_EQ(
        bouProgress(grid, ticks[afterStall].after) - bouProgress(grid, ticks[afterStall].before),
        2);
  }
}

}  // namespace
