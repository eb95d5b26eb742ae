#include <gtest/gtest.h>

#include <array>

#include "maze/Stack3.h"
#include "tests/Support.h"

namespace {

TEST(Stack3Test, KeepsEveryEntryAcrossGrowth) {
  Stack3 stack;
  EXPECT_EQ(stack.capacity, 1000);
  for (int32_t i = 0; i < 2500; ++i) {
    stack.push(i, -i, i % 5, i % 3);
    const int32_t expected = i < 1000 ? 1000 : i < 2000 ? 2000 : 3000;
    ASSERT_EQ(stack.capacity, expected) << "after " << i + 1 << " pushes";
  }
  EXPECT_EQ(stack.count, 2500);
  for (int32_t i = 2499; i >= 0; --i) {
    int32_t x, y, dir, back;
    ASSERT_TRUE(stack.pop(x, y, dir, back));
    ASSERT_EQ((std::array{x, y, dir, back}), (std::array{i, -i, i % 5, i % 3}));
  }
  int32_t x = 11, y = 12, dir = 13, back = 14;
  EXPECT_FALSE(stack.pop(x, y, dir, back));
  EXPECT_EQ((std::array{x, y, dir, back}), (std::array{11, 12, 13, 14}));
}

TEST(Stack3Test, ConstructionReseedsTheSharedSequence) {
  TRandom a;
  TRandom b;
  a.pin(3);
  b.pin(3);
  { Stack3 reseeding(a); }
  EXPECT_NE(a.next(1 << 30), b.next(1 << 30));
}

// A hand-made 9x7 grid: open corridors, the goal walled off.
TEST(SolverTest, UnreachableGoalEndsIdleWithEveryCellOpenAgain) {
  auto maze = makeGrid(9, 7);
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 9; ++x)
      maze->mzSet(x, y, (x == 0 || y == 0 || x == 8 || y == 6 || x == 5) ? ceWall : ceOpen);
  const auto before = cells(*maze);
  maze->mzX = 1;
  maze->mzY = 1;
  maze->mzGoalX = 7;
  maze->mzGoalY = 5;
  maze->mzMode = mmSolve;
  maze->mzSolve();
  EXPECT_EQ(maze->mzMode, mmIdle);
  EXPECT_EQ(cells(*maze), before);
}

// The search tries right first and never leaves the grid through the border it walls.
TEST(SolverTest, PaintsTheRouteAndTheStartOfAnOpenField) {
  auto maze = makeGrid(7, 7);
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 7; ++x)
      maze->mzSet(x, y, (x == 0 || y == 0 || x == 6 || y == 6) ? ceWall : ceOpen);
  maze->mzX = 1;
  maze->mzY = 1;
  maze->mzGoalX = 5;
  maze->mzGoalY = 5;
  maze->mzSolve();
  EXPECT_EQ(maze->mzMode, mmIdle);
  // Right along the top row, then down the right column.
  for (int32_t y = 1; y <= 5; ++y) {
    for (int32_t x = 1; x <= 5; ++x) {
      const bool route = y == 1 || x == 5;
      EXPECT_EQ(maze->mzGet(x, y), route ? ceRoute : ceOpen) << x << "," << y;
    }
  }
}

}  // namespace
