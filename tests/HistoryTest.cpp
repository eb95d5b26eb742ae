// Maze numbers, and stepping a run back and forth: what a user sees after every step must be
// exactly what was shown at that step before.
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "maze/Stats.h"
#include "tests/Support.h"

namespace {

using maze::Phase;

struct TShown {
  uint64_t cells, bitmap;
  maze::RunState state;
  bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& s, std::ostream* os) {
  *os << "phase " << static_cast<int>(s.state.phase) << " at (" << s.state.cursor.x << ","
      << s.state.cursor.y << ")";
}

// Eight independent lanes of shifts, xors and adds, which the compiler runs side by side: taken
// after every step of every run, some of which take tens of thousands of steps, so it must be
// quick. Each word's step is one-to-one in the lane and in the word, so a single differing word
// always changes the result.
uint64_t quickHash(const auto* words, size_t count) {
  uint32_t lane[8] = {static_cast<uint32_t>(count), 1, 2, 3, 4, 5, 6, 7};
  size_t i = 0;
  for (; i + 8 <= count; i += 8)
    for (size_t k = 0; k < 8; ++k)
      lane[k] = std::rotl(lane[k] ^ static_cast<uint32_t>(words[i + k]), 13) * 5 + 0xE6546B64;
  for (; i < count; ++i)
    lane[0] = std::rotl(lane[0] ^ static_cast<uint32_t>(words[i]), 13) * 5 + 0xE6546B64;
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (uint32_t l : lane) hash = (hash ^ l) * 0x100000001B3ULL;
  return hash;
}

TShown shown(const PaintedRun& painted) {
  const pictures::Bitmap& p = painted.painter.picture();
  const maze::Grid& grid = painted.run.grid();
  return {quickHash(grid.data(), grid.size()),
          quickHash(p.bits(), static_cast<size_t>(p.width()) * p.height()), painted.run.state()};
}

struct TCase {
  int32_t cols, rows;
  uint64_t number;
  bool watch;
};

class RunHistoryTest : public testing::TestWithParam<std::tuple<const maze::Method*, TCase>> {};

TEST_P(RunHistoryTest, StepsBackAndForwardThroughExactlyWhatWasShown) {
  const auto [method, c] = GetParam();
  SCOPED_TRACE(std::string(method->id) + " number " + std::to_string(c.number));
  auto painted = paintedGrid(c.cols, c.rows);
  maze::Run& run = painted->run;
  const auto back = [&] {
    run.back();
    painted->painter.flush();
  };
  const auto end = [&] {
    run.end();
    painted->painter.flush();
  };
  run.setWatchedSearch(c.watch);
  painted->start(*method, c.number);
  std::vector<TShown> seen{shown(*painted)};
  const int64_t bound = 100LL * c.cols * c.rows;
  while (run.canForward()) {
    ASSERT_LT(static_cast<int64_t>(seen.size()), bound) << "run does not end";
    painted->step();
    seen.push_back(shown(*painted));
  }
  EXPECT_EQ(run.phase(), Phase::Idle);
  EXPECT_EQ(run.stepIndex(), static_cast<int64_t>(seen.size()) - 1);
  const maze::Area area = maze::areaOf(run.grid(), *method);
  EXPECT_EQ(routeFault(run.grid(), area, {area.left, area.top}, {area.right, area.bottom}), "");

  for (size_t i = seen.size() - 1; i > 0; --i) {
    ASSERT_TRUE(run.canBack());
    back();
    ASSERT_EQ(shown(*painted), seen[i - 1]) << "back to step " << i - 1;
  }
  EXPECT_FALSE(run.canBack()) << "the start pattern is as far back as a run goes";
  for (size_t i = 1; i < seen.size(); ++i) {
    painted->step();
    ASSERT_EQ(shown(*painted), seen[i]) << "forward again to step " << i;
  }
  EXPECT_FALSE(run.canForward());

  // Home and End jump the same way, and End also finishes a run whose end was never reached.
  run.home();
  painted->painter.flush();
  EXPECT_EQ(shown(*painted), seen.front());
  end();
  EXPECT_EQ(shown(*painted), seen.back());
  painted->start(*method, c.number);
  for (int i = 0; i < 5 && run.canForward(); ++i) painted->step();
  end();
  EXPECT_EQ(shown(*painted), seen.back());
}

const TCase kCases[] = {
    {7, 7, 1, false}, {21, 15, 2, false}, {59, 37, 3141592653, false},
    {9, 13, 4, true}, {31, 21, 5, true},
};

INSTANTIATE_TEST_SUITE_P(All, RunHistoryTest,
                         testing::Combine(testing::ValuesIn(allMethods()),
                                          testing::ValuesIn(kCases)));

// A run after stepping back goes on from where the grid stands, at once too.
TEST(RunHistoryTest, StepsAfterSteppingBackReplayThenGoOnLive) {
  for (bool atOnce : {false, true}) {
    auto reference = paintedGrid(21, 15);
    reference->run.setAnimated(false);
    reference->start(*maze::methodNamed("kabe"), 77);
    reference->run.end();
    reference->painter.flush();
    auto painted = paintedGrid(21, 15);
    painted->start(*maze::methodNamed("kabe"), 77);
    for (int i = 0; i < 30; ++i) painted->step();
    for (int i = 0; i < 10; ++i) painted->run.back();
    if (atOnce) {
      painted->run.end();
      painted->painter.flush();
    } else {
      runOut(*painted);
    }
    EXPECT_EQ(shown(*painted), shown(*reference)) << (atOnce ? "at once" : "stepwise");
  }
}

// One count of steps whether the search is watched or not, recorded or not: the start pattern,
// each step of the method and of the braiding, and the search as one. The step shown follows it,
// the start pattern being the first, with a watched search's moves beside it, back and forth.
TEST(StepCountTest, TheSearchIsOneStepWatchedOrNotAndTheStepShownAgrees) {
  struct TCase {
    const char* method;
    maze::Layout layout;
    uint64_t number;
    int braid;
    int64_t calls;  // 0: not pinned here
  };
  const TCase cases[] = {
      {"kabe", maze::Layout::square(59, 37), 6198683211, 0, 513},
      {"bou", maze::Layout::square(21, 15), 7, 0, 0},
      {"backtracker", maze::Layout::square(31, 21), 5, 50, 0},
      {"wilson", maze::Layout::hex(9, 7), 3, 25, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " number " + std::to_string(c.number));
    const maze::Method& method = *maze::methodNamed(c.method);
    const auto made = [&](bool recorded, bool watched) {
      auto run = std::make_unique<maze::Run>();
      run->setRecording(recorded);
      run->setWatchedSearch(watched);
      maze::PuzzleOptions puzzle;
      puzzle.braid = c.braid;
      run->setPuzzle(puzzle);
      run->layOut(c.layout);
      EXPECT_TRUE(run->start(method, c.number));
      return run;
    };
    // As mazegen makes it: at once, without a history.
    auto bare = made(false, false);
    bare->setAnimated(false);
    bare->end();
    if (c.calls > 0) {
      EXPECT_EQ(bare->calls(), c.calls);
    }

    for (const bool watched : {false, true}) {
      SCOPED_TRACE(watched ? "watched" : "not watched");
      auto run = made(true, watched);
      struct TShownStep {
        int64_t step, moves;
        bool operator==(const TShownStep&) const = default;
      };
      const auto now = [&] { return TShownStep{run->shownStep(), run->shownSearchMoves()}; };
      std::vector<TShownStep> seen{now()};
      EXPECT_EQ(seen.front(), (TShownStep{1, 0})) << "the start pattern is the first step";
      while (run->canForward()) {
        const bool searching = run->phase() == Phase::Solving;
        run->step();
        const TShownStep before = seen.back();
        seen.push_back(now());
        if (!searching)
          EXPECT_EQ(seen.back(), (TShownStep{before.step + 1, 0}));
        else if (watched && before.moves > 0)
          EXPECT_EQ(seen.back(), (TShownStep{before.step, before.moves + 1}));
        else
          EXPECT_EQ(seen.back(), (TShownStep{before.step + 1, watched ? 1 : 0}));
      }
      EXPECT_EQ(run->calls(), bare->calls());
      EXPECT_EQ(maze::statistics(*run).calls, bare->calls());
      EXPECT_EQ(seen.back().step, run->calls());
      EXPECT_EQ(seen.back().moves, watched ? run->solveReport().moves : 0);
      for (size_t i = seen.size() - 1; i > 0; --i) {
        run->back();
        ASSERT_EQ(now(), seen[i - 1]) << "back to step " << i - 1;
      }
      run->end();
      EXPECT_EQ(now(), seen.back());
      EXPECT_EQ(run->calls(), bare->calls());
    }
  }
}

TEST(MazeNumberTest, SameMethodSizeAndNumberGiveTheSameMazeWithOrWithoutAPicture) {
  for (const maze::Method& method : maze::methods()) {
    auto first = paintedGrid(41, 29);
    first->run.setAnimated(false);
    first->start(method, 9999999999);
    first->run.end();
    auto bare = bareRun(41, 29);
    bare->setAnimated(false);
    bare->start(method, 9999999999);
    bare->end();
    EXPECT_EQ(cells(bare->grid()), cells(first->run.grid())) << method.id;
    EXPECT_EQ(bare->calls(), first->run.calls()) << method.id;

    const auto finished = cells(first->run.grid());
    first->start(*first->run.method(), first->run.number());
    first->run.end();
    EXPECT_EQ(cells(first->run.grid()), finished) << method.id << ": again";
    EXPECT_EQ(first->run.number(), 9999999999u);
  }
}

TEST(MazeNumberTest, FreshNumbersHaveAtMostTenDigitsAndDiffer) {
  maze::SeedSource numbers;  // unpinned, as in the window
  std::set<uint64_t> drawn;
  for (int i = 0; i < 50; ++i) {
    const uint64_t number = maze::freshMazeNumber(numbers);
    EXPECT_LE(number, maze::kMaxMazeNumber);
    drawn.insert(number);
  }
  EXPECT_EQ(drawn.size(), 50u);
}

// Steps with no run, or with a grid too small for a maze, change nothing.
TEST(RunControlTest, WithoutARunTheStepsDoNothing) {
  for (int width : {600, 65}) {
    auto painted = paintedOnBoard(width, 375);
    maze::Run& run = painted->run;
    if (width == 65) {
      EXPECT_FALSE(painted->start(*maze::methodNamed("bou"), 1));  // too small
    }
    const TShown before = shown(*painted);
    EXPECT_FALSE(run.hasRun());
    EXPECT_FALSE(painted->step());
    EXPECT_FALSE(run.back());
    run.home();
    run.end();
    painted->painter.flush();
    EXPECT_EQ(shown(*painted), before);
  }
}

TEST(RunControlTest, ALayoutEndsTheRunAndItsHistory) {
  auto painted = paintedGrid(21, 15);
  maze::Run& run = painted->run;
  painted->start(*maze::methodNamed("bou"), 1);
  for (int i = 0; i < 20; ++i) painted->step();
  run.back();
  painted->layOut(pictures::BoardLayout::fit(300, 200));
  EXPECT_FALSE(run.hasRun());
  EXPECT_FALSE(run.canBack());
  EXPECT_FALSE(run.canForward());
  EXPECT_EQ(run.history().phases(), 0u);
  EXPECT_EQ(run.state(), maze::RunState{});
}

}  // namespace
