// Without a picture and without a history the run takes shortcuts: start patterns written a row
// at a time, an unanimated run's steps in a loop of their own. The maze, its route and the count
// of steps must stay those of a watched run.
#include <gtest/gtest.h>

#include "tests/Support.h"

namespace {

class UnwatchedTest : public testing::TestWithParam<const maze::Method*> {};

TEST_P(UnwatchedTest, SameMazeAndStepsAsAWatchedRun) {
  const maze::Method& method = *GetParam();
  for (const GridSize g : {GridSize{7, 7}, GridSize{9, 31}, GridSize{59, 37}, GridSize{201, 121}}) {
    for (const uint64_t number : {uint64_t{0}, uint64_t{2}, uint64_t{3141592653}}) {
      SCOPED_TRACE(std::to_string(g.cols) + "x" + std::to_string(g.rows) + " number " +
                   std::to_string(number));
      auto watched = paintedGrid(g.cols, g.rows);
      watched->run.setAnimated(false);
      watched->start(method, number);
      watched->run.end();
      // Recorded, an instant run still steps back one step at a time.
      EXPECT_EQ(static_cast<int64_t>(watched->run.history().phases()), watched->run.calls() - 1);

      auto fast = bareRun(g.cols, g.rows);
      fast->setAnimated(false);
      fast->start(method, number);
      fast->end();
      EXPECT_EQ(fast->phase(), maze::Phase::Idle);
      EXPECT_EQ(fast->calls(), watched->run.calls());
      EXPECT_EQ(cells(fast->grid()), cells(watched->run.grid()));

      // One step at a time, as the timer would take them.
      auto stepped = bareRun(g.cols, g.rows);
      stepped->start(method, number);
      runOut(*stepped);
      EXPECT_EQ(stepped->calls(), watched->run.calls());
      EXPECT_EQ(cells(stepped->grid()), cells(watched->run.grid()));
      // What the explanation says of the finished method: its last step and its figures.
      EXPECT_EQ(fast->note(), stepped->note());
      EXPECT_EQ(fast->figures(), stepped->figures());

      // Shown for a while, then the rest at once: the method goes on from where it stands.
      for (const int64_t shown : {int64_t{2}, watched->run.calls() / 2}) {
        auto half = bareRun(g.cols, g.rows);
        half->start(method, number);
        for (int64_t k = 1; k < shown && half->phase() == maze::Phase::Generating; ++k)
          half->step();
        half->setAnimated(false);
        half->end();
        EXPECT_EQ(half->calls(), watched->run.calls()) << "shown for " << shown;
        EXPECT_EQ(cells(half->grid()), cells(watched->run.grid())) << "shown for " << shown;
        EXPECT_EQ(half->figures(), stepped->figures()) << "shown for " << shown;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, UnwatchedTest, testing::ValuesIn(allMethods()), methodTestName);

}  // namespace
