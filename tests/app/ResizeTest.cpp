
#include "maze/Stats.h"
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
  Sokudo->setValue(0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.width);
    Kabe->click();
    ASSERT_FALSE(boardClear());
    form.resize(c.width, 400);
    EXPECT_EQ(Board->width(), c.width);
    EXPECT_EQ(run().grid().cols(), c.cols);
    EXPECT_EQ(run().grid().rows(), 37);
    EXPECT_EQ(controller.picture().width(), c.width);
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
    EXPECT_EQ(run().grid().hasCells(), c.grid);
    if (c.grid) continue;
    for (const TMethod& m : kMethods) {
      SCOPED_TRACE(m.name);
      m.button(form)->click();
      EXPECT_EQ(run().phase(), maze::Phase::Idle);
      EXPECT_TRUE(boardClear());
      tick();
      EXPECT_FALSE(Timer1->isActive());
    }
  }
}

// Where a run stands when the window is resized: just started by the click (its start pattern
// laid), some steps in, or searching for the route.
enum class TMoment { Start, Step, Solve };

// A resize in the middle of a run, at each moment of each method, to a larger board or one too
// small for a grid.
struct TMidRun {
  TMethod method;
  TMoment moment;
  QSize size;
};

const char* momentName(TMoment moment) {
  return moment == TMoment::Start ? "Start" : moment == TMoment::Solve ? "Solve" : "Step";
}

void PrintTo(const TMidRun& r, std::ostream* os) {
  *os << r.method.name << " " << momentName(r.moment) << " to " << r.size.width() << "x"
      << r.size.height();
}

class TMidRunResizeTest : public TFormTest, public ::testing::WithParamInterface<TMidRun> {};

TEST_P(TMidRunResizeTest, EndsTheRunAndLeavesTheBoardEmpty) {
  const TMidRun& r = GetParam();
  r.method.button(form)->click();
  if (r.moment == TMoment::Step) {
    for (int i = 0; i < 10; ++i) tick();
  } else if (r.moment == TMoment::Solve) {
    for (int i = 0; i < 100000 && run().phase() != maze::Phase::Solving; ++i) tick();
  }
  ASSERT_EQ(run().phase(),
            r.moment == TMoment::Solve ? maze::Phase::Solving : maze::Phase::Generating);
  ASSERT_EQ(run().stepIndex() == 0, r.moment == TMoment::Start);
  ASSERT_TRUE(Timer1->isActive());

  form.resize(r.size);
  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  EXPECT_TRUE(boardClear());

  // Even in no-wait mode the next tick only stops the timer.
  Sokudo->setValue(0);
  tick();
  EXPECT_FALSE(Timer1->isActive());
  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  EXPECT_TRUE(boardClear());

  if (run().grid().hasCells()) {
    r.method.button(form)->click();
    const maze::Grid& grid = run().grid();
    const maze::Area a = maze::areaOf(grid, r.method.method());
    EXPECT_EQ(perfectionFault(grid, a), "");
    EXPECT_EQ(routeFault(grid, a, {a.left, a.top}, {a.right, a.bottom}), "");
  }
}

std::vector<TMidRun> midRunCases() {
  std::vector<TMidRun> all;
  for (const TMethod& m : kMethods)
    for (TMoment moment : {TMoment::Start, TMoment::Step, TMoment::Solve})
      for (QSize size : {QSize(700, 500), QSize(300, 90)}) all.push_back({m, moment, size});
  return all;
}

std::string midRunName(const ::testing::TestParamInfo<TMidRun>& info) {
  const TMidRun& r = info.param;
  return std::string(r.method.name) + momentName(r.moment) +
         (r.size.width() > 600 ? "Grow" : "Shrink");
}

INSTANTIATE_TEST_SUITE_P(Phases, TMidRunResizeTest, ::testing::ValuesIn(midRunCases()), midRunName);

// The window, as a user has it, goes no smaller than its three buttons, a usable speed bar and a
// board that holds the smallest maze, 7x7 cells; the designed window is well above that.
TEST(TMinimumSizeTest, ButtonsBarAndTheSmallestMazeStayUsable) {
  app::TmazeTest form;
  form.show();
  QApplication::processEvents();
  app::RunController& controller = form.controller();
  auto* Sokudo = form.findChild<QScrollBar*>(QStringLiteral("Sokudo"));
  for (const QSize asked : {QSize(300, 150), QSize(120, 80), QSize(0, 0), QSize(600, 400)}) {
    SCOPED_TRACE(::testing::Message() << asked.width() << "x" << asked.height());
    form.resize(asked);
    QApplication::processEvents();
    EXPECT_GE(form.width(), asked.width());
    EXPECT_GE(form.height(), asked.height());
    for (int i = 0; i < 3; ++i) {
      const TMethod& m = kMethods[i];
      EXPECT_EQ(m.button(form)->geometry(), QRect(100 * i, 0, 100, 25)) << m.name;
      EXPECT_TRUE(m.button(form)->isVisible()) << m.name;
    }
    EXPECT_EQ(Sokudo->geometry().topLeft(), QPoint(300, 0));
    EXPECT_GE(Sokudo->width(), std::max(100, Sokudo->minimumSizeHint().width()));
    EXPECT_GE(controller.run().grid().cols(), 7);
    EXPECT_GE(controller.run().grid().rows(), 7);
    kMethods[0].button(form)->click();
    EXPECT_TRUE(controller.run().hasRun());
  }
  EXPECT_EQ(form.size(), QSize(600, 400));
}

// Where the board holds no maze of the method (a board smaller than a user can make, or rings
// that a low window has no room for), starting one starts nothing and the board says so across
// its middle, without a box to dismiss; with room, it starts and says nothing. A resize clears
// the word with the board.
TEST_F(TResizeTest, StartingOnABoardWithoutRoomForAMazeSaysSo) {
  struct TCase {
    const char* name;
    QSize window;
    maze::Shape shape;
    bool room;
  };
  const TCase cases[] = {
      {"square, too small", {60, 60}, maze::Shape::Square, false},
      {"rings, low window", {400, 95}, maze::Shape::Circle, false},
      {"square, smallest window", {400, 95}, maze::Shape::Square, true},
      {"rings, designed window", {600, 400}, maze::Shape::Circle, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    form.resize(c.window);
    controller.setShape(c.shape);
    controller.startMethod(*maze::methodNamed("backtracker"));
    EXPECT_EQ(run().hasRun(), c.room);
    EXPECT_EQ(controller.refused(), !c.room);
    EXPECT_EQ(Board->refusalRect().isNull(), c.room);
    if (!c.room) {
      EXPECT_TRUE(Board->rect().contains(Board->refusalRect()));
      form.resize(600, 400);
      EXPECT_TRUE(Board->refusalRect().isNull());
    }
  }
  EXPECT_EQ(app::boardTooSmallText(),
            QStringLiteral("盤が小さすぎて迷路を作れません。ウィンドウを大きくしてください。"));
}

}  // namespace
