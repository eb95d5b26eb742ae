// The run on the board, driven by its controller, side by side with the literal rules in
// TReferenceMaze from the same seed: after every driver call (a click, a tick, a speed change, a
// resize) both must hold the same cells, cursor, goal, phase, timer and picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>

#include "app/RunController.h"
#include "tests/reference/Reference.h"

namespace {

using maze::Phase;

// The literal modes by what the next step does.
Phase phaseOf(int8_t mode) {
  switch (mode) {
    case mmIdle: return Phase::Idle;
    case mmSolve: return Phase::Solving;
    default: return Phase::Generating;
  }
}

// The button of each literal start mode: the rows of the method table.
const maze::Method& methodOf(TMzMode start) {
  return maze::methods()[start == mmBouStart ? 0 : start == mmAnaStart ? 1 : 2];
}

// Whole pictures are compared after every call on boards up to this many pixels. On the large
// board a whole comparison takes milliseconds and a stepwise run makes over ten thousand calls, so
// there a tick compares the squares of the cells whose value it changed, and the whole picture
// is compared every kWholeEvery calls, whenever the mode changes (so at the end of every phase
// kind), when the timer stops, and after every click, speed change, resize or forced state.
constexpr size_t kWholeEveryCall = 1'000'000;
constexpr int kWholeEvery = 500;

const char* methodName(int8_t mode) {
  switch (mode) {
    case mmBouStart: return "Bou";
    case mmAnaStart: return "Ana";
    case mmKabeStart: return "Kabe";
    default: return "?";
  }
}

class TSideBySide {
 public:
  TSideBySide(int width, int height, uint64_t seed) : seed_(seed) {
    core.resizeBoard(width, height);
    ref.mzResize(width, height);
    core.pinNumbers(seed);
    check("layout", true);
  }

  // Each click gives the run a maze number, which seeds the random sequence; the rules' own
  // sequence is seeded with the same number.
  void click(TMzMode start) {
    if (failed_) return;
    core.startMethod(methodOf(start));
    ref.mzRng.pin(core.run().number());
    switch (start) {
      case mmBouStart: ref.ClickBou(); break;
      case mmAnaStart: ref.ClickAna(); break;
      default: ref.ClickKabe(); break;
    }
    check(std::string("Click") + methodName(start), true);
  }

  void tick() {
    if (failed_) return;
    core.tick();
    ref.mzMake();
    check("tick", false);
  }

  void speed(int position) {
    if (failed_) return;
    core.setPace(position);
    ref.speedChg(position);
    check("speed " + std::to_string(position), true);
  }

  void resize(int width, int height) {
    if (failed_) return;
    core.resizeBoard(width, height);
    ref.mzResize(width, height);
    check("resize " + std::to_string(width) + "x" + std::to_string(height), true);
  }

  // The same search on both sides, asked for from outside the driver.
  void forceSearch(maze::Point start, maze::Point goal) {
    if (failed_) return;
    core.run().solveFrom(start, goal);
    ref.mzMode = mmSolve;
    ref.mzX = start.x;
    ref.mzY = start.y;
    ref.mzGoalX = goal.x;
    ref.mzGoalY = goal.y;
    check("forced search", true);
  }

  void ticks(int n) {
    for (int i = 0; i < n && !failed_; ++i) tick();
  }

  void tickUntilSearch() {
    for (int64_t i = 0; !failed_ && core.run().phase() != Phase::Solving; ++i) {
      if (i > bound()) return fail("the search never came");
      tick();
    }
  }

  // Ticks, as the window's timer would, until the timer stops.
  void runOut() {
    for (int64_t i = 0; !failed_ && coreTimer.active; ++i) {
      if (i > bound()) return fail("the run did not end");
      tick();
    }
  }

  bool failed() const { return failed_; }

  RecordingTimer coreTimer;
  app::RunController core{nullptr, &coreTimer};
  TReferenceMaze ref;

 private:
  const maze::Grid& grid() const { return core.run().grid(); }
  int64_t bound() const { return 1000 + 100LL * grid().cols() * grid().rows(); }

  void fail(const std::string& what) {
    failed_ = true;
    ADD_FAILURE() << "board " << ref.BoardWidth << "x" << ref.BoardHeight << ", seed " << seed_
                  << ", maze number " << core.run().number() << ", call " << calls_ << " (" << last_
                  << "), mode " << int{ref.mzMode} << ": " << what;
  }

  void check(const std::string& what, bool whole) {
    ++calls_;
    last_ = what;
    whole = whole || core.run().phase() != phaseBefore_ || !coreTimer.active ||
            calls_ % kWholeEvery == 0 || ref.Picture.size() <= kWholeEveryCall ||
            before_.size() != ref.mzCells.size();
    const std::string difference = firstDifference(whole);
    if (!difference.empty()) return fail(difference);
    phaseBefore_ = core.run().phase();
    before_ = ref.mzCells;
  }

  std::string firstDifference(bool whole) const {
    std::ostringstream out;
    const auto field = [&out](const char* name, auto mine, auto literal) {
      if (mine != literal && out.tellp() == 0)
        out << name << ": core " << +mine << ", reference " << +literal;
    };
    const maze::Run& run = core.run();
    field("cols", grid().cols(), ref.mzCols);
    field("rows", grid().rows(), ref.mzRows);
    field("origin x", core.layout().originX, ref.mzOrgX);
    field("origin y", core.layout().originY, ref.mzOrgY);
    field("phase", static_cast<int>(run.phase()), static_cast<int>(phaseOf(ref.mzMode)));
    field("cursor x", run.cursor().x, ref.mzX);
    field("cursor y", run.cursor().y, ref.mzY);
    field("goal x", run.goal().x, ref.mzGoalX);
    field("goal y", run.goal().y, ref.mzGoalY);
    field("no-wait", core.noWait(), ref.mzFast);
    field("timer enabled", coreTimer.active, ref.Timer1.active);
    field("timer interval", coreTimer.period, ref.Timer1.period);
    field("timer changes", coreTimer.log.size(), ref.Timer1.log.size());
    if (out.tellp() != 0) return out.str();
    if (coreTimer.log != ref.Timer1.log) return "the timer was started and stopped differently";

    if (grid().hasCells() != !ref.mzCells.empty()) return "storage differs";
    for (size_t i = 0; i < ref.mzCells.size(); ++i) {
      const auto mine = static_cast<int32_t>(grid().at(i));
      if (mine == ref.mzCells[i]) continue;
      out << "cell (" << i % ref.mzCols << ", " << i / ref.mzCols << "): core " << mine
          << ", reference " << ref.mzCells[i];
      return out.str();
    }
    return pictureDifference(whole);
  }

  std::string pictureDifference(bool whole) const {
    const pictures::Bitmap& picture = core.picture();
    if (picture.width() != ref.PictureWidth || picture.height() != ref.PictureHeight)
      return "picture size differs";
    const auto differs = [&](int left, int top, int right, int bottom) -> std::string {
      for (int y = top; y < bottom; ++y) {
        const uint32_t* mine = picture.bits() + static_cast<size_t>(y) * ref.PictureWidth;
        const uint32_t* literal = ref.Picture.data() + static_cast<size_t>(y) * ref.PictureWidth;
        if (std::equal(literal + left, literal + right, mine + left)) continue;
        const auto at = std::mismatch(literal + left, literal + right, mine + left);
        const auto x = static_cast<int>(at.first - literal);
        char text[120];
        std::snprintf(text, sizeof text,
                      "pixel (%d, %d) of cell (%d, %d): core %08X, reference %08X", x, y,
                      (x - ref.mzOrgX) / 10, (y - ref.mzOrgY) / 10, *at.second, *at.first);
        return text;
      }
      return {};
    };
    if (whole) {
      if (std::equal(ref.Picture.begin(), ref.Picture.end(), picture.bits())) return {};
      return differs(0, 0, ref.PictureWidth, ref.PictureHeight);
    }
    for (size_t i = 0; i < ref.mzCells.size(); ++i) {
      if (ref.mzCells[i] == before_[i]) continue;
      const int left = ref.mzOrgX + 10 * static_cast<int>(i % ref.mzCols);
      const int top = ref.mzOrgY + 10 * static_cast<int>(i / ref.mzCols);
      std::string difference = differs(left, top, left + 9, top + 9);
      if (!difference.empty()) return difference;
    }
    return {};
  }

  uint64_t seed_;
  bool failed_ = false;
  int calls_ = 0;
  std::string last_;
  Phase phaseBefore_ = Phase::Idle;
  std::vector<int32_t> before_;  // the cells at the last check
};

constexpr TMzMode kMethods[] = {mmBouStart, mmAnaStart, mmKabeStart};

struct TBoardCase {
  int width, height;
  uint64_t seeds;
};

// Pixel sizes: the smallest board with a grid (7x7), odd and even sizes with and without margins,
// the window as designed, a board some hundreds of cells wide, and one too narrow for any grid.
constexpr TBoardCase kBoards[] = {
    {70, 70, 16}, {95, 83, 16}, {130, 71, 16}, {600, 375, 4}, {3017, 1219, 1}, {69, 400, 1},
};

using TRunCase = std::tuple<TBoardCase, TMzMode, bool>;

class ReferenceRunTest : public testing::TestWithParam<TRunCase> {};

// A run started the way the window starts one: the speed bar, the button, then the timer's ticks.
TEST_P(ReferenceRunTest, EveryCallMatchesTheRules) {
  const auto [board, method, noWait] = GetParam();
  for (uint64_t seed = 1; seed <= board.seeds; ++seed) {
    TSideBySide pair(board.width, board.height, seed);
    pair.speed(noWait ? 0 : 1 + static_cast<int>(seed * 7 % 30));
    pair.click(method);
    pair.runOut();
    if (pair.failed()) return;
  }
}

std::string runName(const testing::TestParamInfo<TRunCase>& info) {
  const auto& [board, method, noWait] = info.param;
  return std::to_string(board.width) + "x" + std::to_string(board.height) + "_" +
         methodName(method) + (noWait ? "_NoWait" : "_Stepwise");
}

INSTANTIATE_TEST_SUITE_P(Boards, ReferenceRunTest,
                         testing::Combine(testing::ValuesIn(kBoards), testing::ValuesIn(kMethods),
                                          testing::Bool()),
                         runName);

// A click abandons the run under way, whatever phase it is in: at once, after some steps, or with
// the solve due.
TEST(ReferenceTest, ClickDuringARunStartsTheOtherMethod) {
  uint64_t seed = 100;
  for (TMzMode first : kMethods)
    for (TMzMode second : kMethods)
      for (int stepsBefore : {0, 7, -1}) {
        TSideBySide pair(130, 71, ++seed);
        pair.speed(4);
        pair.click(first);
        if (stepsBefore < 0)
          pair.tickUntilSearch();
        else
          pair.ticks(stepsBefore);
        pair.click(second);
        pair.runOut();
        if (pair.failed()) return;
      }
}

// A resize ends the run; the next click starts afresh on the new grid.
TEST(ReferenceTest, ResizeDuringARunEndsIt) {
  struct TResize {
    int fromWidth, fromHeight, toWidth, toHeight;
  };
  constexpr TResize kResizes[] = {
      {600, 375, 95, 83}, {95, 83, 600, 375}, {600, 375, 50, 50}, {130, 71, 131, 79}};
  uint64_t seed = 200;
  for (TMzMode method : kMethods)
    for (const TResize& r : kResizes)
      for (bool solveDue : {false, true}) {
        TSideBySide pair(r.fromWidth, r.fromHeight, ++seed);
        pair.speed(10);
        pair.click(method);
        if (solveDue)
          pair.tickUntilSearch();
        else
          pair.ticks(9);
        pair.resize(r.toWidth, r.toHeight);
        pair.runOut();
        pair.click(method);
        pair.runOut();
        if (pair.failed()) return;
      }
}

// Moving the speed bar during a run changes the pace of the ticks that follow (a position past the
// end counts as the last); its no-wait end finishes the run, solve included, at the next tick.
TEST(ReferenceTest, SpeedChangesDuringARun) {
  uint64_t seed = 300;
  for (TMzMode method : kMethods) {
    TSideBySide pair(600, 375, ++seed);
    pair.speed(20);
    pair.click(method);
    pair.ticks(5);
    pair.speed(99);
    pair.ticks(5);
    pair.speed(0);
    pair.tick();
    EXPECT_EQ(pair.core.run().phase(), Phase::Idle) << methodName(method);
    pair.runOut();
    if (pair.failed()) return;
  }
}

// The finished mazes have a single route, so the order in which the solver tries directions and
// the way back it skips leave no trace on them. A start pattern full of loops shows both, with the
// goal reachable or not (a wall cell). Dead ends are reopened as the search retreats, so it tries
// every path without a loop: the boards are kept small, the open field of the wall-extending
// start smallest.
TEST(ReferenceTest, SolverOnGridsWithLoops) {
  struct TLoops {
    TMzMode method;
    int width, height;
  };
  constexpr TLoops kGrids[] = {
      {mmBouStart, 70, 70}, {mmBouStart, 95, 83}, {mmBouStart, 130, 71}, {mmKabeStart, 70, 70}};
  for (const auto& [method, width, height] : kGrids)
    for (bool reachable : {true, false}) {
      TSideBySide pair(width, height, reachable ? 400 : 401);
      pair.speed(20);
      pair.click(method);
      const maze::Point goal =
          reachable ? maze::Point{pair.ref.mzCols - 2, pair.ref.mzRows - 2} : maze::Point{0, 0};
      pair.forceSearch({1, 1}, goal);
      pair.runOut();
      if (pair.failed()) return;
    }
}

}  // namespace
