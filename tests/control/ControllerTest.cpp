// The controller that drives the run on the board: the timer it starts and stops, the pace, the
// no-wait end of the speed bar, starts and resizes, with a timer that records what it was asked.
#include <gtest/gtest.h>

#include "app/RunController.h"
#include "tests/Support.h"
#include "tests/control/RecordingTimer.h"

namespace {

using maze::Cell;
using maze::Phase;

const maze::Method& method(const char* id) { return *maze::methodNamed(id); }

class ControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    controller.pinNumbers(11);
    controller.resizeBoard(590, 370);  // 59 x 37 cells
  }

  const maze::Run& run() const { return controller.run(); }
  const maze::Grid& grid() const { return controller.run().grid(); }

  RecordingTimer timer;
  app::RunController controller{nullptr, &timer};
};

TEST_F(ControllerTest, NoWaitStartRunsTheWholeMethodAndItsSearch) {
  controller.setPace(0);
  controller.startMethod(method("bou"));
  EXPECT_EQ(run().phase(), Phase::Idle);
  EXPECT_EQ(timer.log, (std::vector<std::string>{"off", "on"}));
  const maze::Area area = maze::areaOf(grid(), method("bou"));
  EXPECT_EQ(perfectionFault(grid(), area), "");
  EXPECT_EQ(routeFault(grid(), area, {1, 1}, {57, 35}), "");
  const auto finished = cells(grid());
  controller.tick();  // the tick after the run only stops the timer
  EXPECT_FALSE(timer.active);
  EXPECT_EQ(cells(grid()), finished);
}

TEST_F(ControllerTest, AtNormalSpeedEachTickTakesOneStep) {
  controller.startMethod(method("bou"));
  EXPECT_EQ(timer.log, (std::vector<std::string>{"off", "on"}));
  EXPECT_EQ(run().phase(), Phase::Generating) << "the start pattern shows at once";
  EXPECT_EQ(grid().at(2, 2), Cell::Wall);
  int steps = 0;
  while (run().phase() == Phase::Generating) {
    controller.tick();
    ++steps;
  }
  EXPECT_EQ(steps, 28 * 17);
  EXPECT_EQ(run().phase(), Phase::Solving);
  EXPECT_TRUE(timer.active);
  controller.tick();
  EXPECT_EQ(run().phase(), Phase::Idle);
  EXPECT_EQ(grid().at(1, 1), Cell::Route);
  EXPECT_TRUE(timer.active) << "the search itself leaves the timer to the next tick";
  controller.tick();
  EXPECT_FALSE(timer.active);
}

// What a method shows only while it is watched (a walker, a red walk, a frontier) is gone when the
// rest of its run goes at no-wait, and the maze is the one a whole no-wait run gives.
TEST_F(ControllerTest, NoWaitSwitchedOnMidRunFinishesOnTheNextTick) {
  for (const maze::Method& m : maze::methods()) {
    SCOPED_TRACE(m.id);
    auto whole = paintedGrid(59, 37);
    whole->run.setAnimated(false);
    whole->start(m, 11);
    whole->run.end();
    controller.setPace(20);
    controller.startNumbered(m, 11);
    for (int i = 0; i < 10; ++i) controller.tick();
    controller.setPace(0);
    controller.tick();
    EXPECT_EQ(run().phase(), Phase::Idle);
    const maze::Area area = maze::areaOf(grid(), m);
    EXPECT_EQ(routeFault(grid(), area, {area.left, area.top}, {area.right, area.bottom}), "");
    EXPECT_EQ(cells(grid()), cells(whole->run.grid()));
  }
}

TEST_F(ControllerTest, StartDuringARunStartsAfresh) {
  controller.startMethod(method("bou"));
  for (int i = 0; i < 50; ++i) controller.tick();
  controller.startMethod(method("bou"));
  EXPECT_EQ(run().phase(), Phase::Generating);
  EXPECT_EQ(run().cursor(), (maze::Point{2, 2}));
  EXPECT_EQ(grid().at(3, 2), Cell::Open) << "the old run's bars are gone";
  EXPECT_EQ(grid().at(2, 3), Cell::Open);
}

TEST_F(ControllerTest, GridUnder7x7HasNoRunAndPaintsNothing) {
  controller.resizeBoard(65, 375);
  controller.takeChanged();
  controller.startMethod(method("bou"));
  EXPECT_FALSE(run().hasRun());
  EXPECT_TRUE(controller.takeChanged().empty());
  EXPECT_TRUE(timer.active);
  controller.tick();
  EXPECT_FALSE(timer.active);
}

TEST_F(ControllerTest, PositionsGiveTheTableIntervalOrNoWait) {
  timer.active = true;
  timer.log.clear();
  const struct {
    int position;
    int interval;
    bool noWait;
  } cases[] = {{20, 100, false}, {0, 100, true},   {3, 3, false},     {4, 3, false},
               {5, 4, false},    {6, 4, false},    {-7, 4, true},     {1, 1, false},
               {10, 10, false},  {29, 794, false}, {30, 1000, false}, {99, 1000, false}};
  for (auto c : cases) {
    controller.setPace(c.position);
    EXPECT_EQ(timer.period, c.interval) << c.position;
    EXPECT_EQ(controller.noWait(), c.noWait) << c.position;
  }
  EXPECT_TRUE(timer.active) << "a running timer keeps running at the new pace";
  for (const auto& entry : timer.log) EXPECT_EQ(entry.rfind("interval", 0), 0u) << entry;
}

// A resize clears the walls every step relies on; whatever phase a run is in, it must end there
// and leave the cleared board alone until the next start.
TEST_F(ControllerTest, ResizeEndsARunInAnyPhase) {
  const int sizes[][2] = {{600, 375}, {210, 90}, {65, 375}, {5, 5}};
  for (const char* id : {"bou", "ana", "kabe"}) {
    for (int ticks : {0, 7, -1}) {  // after the start pattern, mid-steps, with the search pending
      for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::string(id) + " ticks " + std::to_string(ticks) + " to " +
                     std::to_string(w) + "x" + std::to_string(h));
        controller.resizeBoard(590, 370);
        controller.setPace(20);
        controller.startNumbered(method(id), 3);
        for (int i = 0; ticks < 0 ? run().phase() != Phase::Solving : i < ticks; ++i)
          controller.tick();
        controller.resizeBoard(w, h);
        EXPECT_EQ(run().phase(), Phase::Idle);
        EXPECT_FALSE(run().hasRun());
        controller.setPace(0);
        timer.active = true;
        controller.takeChanged();
        controller.tick();
        EXPECT_FALSE(timer.active);
        EXPECT_TRUE(controller.takeChanged().empty()) << "the cleared board stays empty";
        controller.setPace(20);
        controller.startNumbered(method(id), 3);
        if (grid().hasCells()) {
          for (int i = 0; run().phase() != Phase::Idle; ++i) {
            ASSERT_LT(i, 100000);
            controller.tick();
          }
          EXPECT_TRUE(run().finished());
        } else {
          EXPECT_FALSE(run().hasRun());
        }
      }
    }
  }
}

// Stepping back pauses; going on replays the steps taken, then the run goes on live as if it
// had never stepped back, at either pace.
TEST_F(ControllerTest, AfterSteppingBackTheRunReplaysThenGoesOnLive) {
  for (bool noWait : {false, true}) {
    SCOPED_TRACE(noWait ? "no-wait" : "stepwise");
    auto reference = paintedGrid(59, 37);
    reference->run.setAnimated(false);
    reference->start(method("kabe"), 77);
    reference->run.end();
    controller.setPace(20);
    controller.startNumbered(method("kabe"), 77);
    for (int i = 0; i < 30; ++i) controller.tick();
    for (int i = 0; i < 10; ++i) controller.back();
    EXPECT_TRUE(controller.paused());
    EXPECT_FALSE(timer.active);
    controller.pauseOrResume();
    EXPECT_FALSE(controller.paused());
    EXPECT_TRUE(timer.active);
    controller.setPace(noWait ? 0 : 20);
    for (int i = 0; i < 10000 && run().phase() != Phase::Idle; ++i) controller.tick();
    EXPECT_EQ(cells(grid()), cells(reference->run.grid()));
    EXPECT_EQ(run().state(), reference->run.state());
  }
}

}  // namespace
