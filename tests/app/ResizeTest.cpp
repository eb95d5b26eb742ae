#include "tests/app/FormFixture.h"

namespace {

using TResizeTest = TFormTest;

TEST_F(TResizeTest, GridFollowsTheBoardAndEveryResizeClearsIt) {
  struct TCase {
    int width;
    int32_t cols;
  };
  // The column count stays odd: it changes by two every 20 pixels.
  const TCase cases[] = {{609, 59}, {610, 61}, {629, 61}, {630, 63}, {620, 61}};
  form.Sokudo->setValue(0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.width);
    form.Kabe->click();
    ASSERT_FALSE(boardClear());
    form.resize(c.width, 400);
    EXPECT_EQ(form.Board->width(), c.width);
    EXPECT_EQ(maze.mzCols, c.cols);
    EXPECT_EQ(maze.mzRows, 37);
    EXPECT_EQ(maze.Board.Picture.width(), c.width);
    EXPECT_TRUE(boardClear());
  }
}

TEST_F(TResizeTest, BoardBelowSeventyPixelsHasNoGridAndButtonsStartNothing) {
  struct TCase {
    int width, height;  // of the window; the board is 25 pixels lower
    bool grid;
  };
  const TCase cases[] = {{69, 400, false}, {600, 94, false}, {70, 95, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    form.resize(c.width, c.height);
    EXPECT_EQ(maze.mzCells != nullptr, c.grid);
    if (c.grid) continue;
    for (const TMethod& m : kMethods) {
      SCOPED_TRACE(m.name);
      (form.*m.button)->click();
      EXPECT_EQ(maze.mzMode, mmIdle);
      EXPECT_TRUE(boardClear());
      tick();
      EXPECT_FALSE(form.Timer1->isActive());
    }
  }
}

// A resize in the middle of a run, at each phase of each method, to a larger board or one too
// small for a grid.
struct TMidRun {
  TMethod method;
  TMzMode phase;  // the mode the run is in when the window is resized
  QSize size;
};

void PrintTo(const TMidRun& r, std::ostream* os) {
  *os << r.method.name << " mode " << int{r.phase} << " to " << r.size.width() << "x"
      << r.size.height();
}

class TMidRunResizeTest : public TFormTest, public ::testing::WithParamInterface<TMidRun> {};

TEST_P(TMidRunResizeTest, EndsTheRunAndLeavesTheBoardEmpty) {
  const TMidRun& r = GetParam();
  (form.*r.method.button)->click();
  if (r.phase == r.method.start) {
    maze.mzMode = r.method.start;
  } else if (r.phase == r.method.step) {
    for (int i = 0; i < 10; ++i) tick();
  } else {
    for (int i = 0; i < 100000 && maze.mzMode != mmSolve; ++i) tick();
  }
  ASSERT_EQ(maze.mzMode, r.phase);
  ASSERT_TRUE(form.Timer1->isActive());

  form.resize(r.size);
  EXPECT_EQ(maze.mzMode, mmIdle);
  EXPECT_TRUE(boardClear());

  // Even in no-wait mode the next tick only stops the timer.
  form.Sokudo->setValue(0);
  tick();
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_EQ(maze.mzMode, mmIdle);
  EXPECT_TRUE(boardClear());

  if (maze.mzCells) {
    (form.*r.method.button)->click();
    const TArea a = mazeArea(maze, r.method.start);
    EXPECT_EQ(perfectionFault(maze, a), "");
    EXPECT_EQ(routeFault(maze, a, a.left, a.top, a.right, a.bottom), "");
  }
}

std::vector<TMidRun> midRunCases() {
  std::vector<TMidRun> all;
  for (const TMethod& m : kMethods)
    for (TMzMode phase : {m.start, m.step, mmSolve})
      for (QSize size : {QSize(700, 500), QSize(300, 90)}) all.push_back({m, phase, size});
  return all;
}

std::string midRunName(const ::testing::TestParamInfo<TMidRun>& info) {
  const TMidRun& r = info.param;
  const char* phase = r.phase == r.method.start ? "Start" : r.phase == mmSolve ? "Solve" : "Step";
  return std::string(r.method.name) + phase + (r.size.width() > 600 ? "Grow" : "Shrink");
}

INSTANTIATE_TEST_SUITE_P(Phases, TMidRunResizeTest, ::testing::ValuesIn(midRunCases()), midRunName);

}  // namespace
