/*
 * Prints finished mazes as text, one for each method the suite is given, and checks every
 * character against the grid cell it stands for, with and without the route.
 */
#include <gtest/gtest.h>

#include "pictures/BoardText.h"
#include "tests/pictures/Mazes.h"

namespace {

using maze::Cell;
using pictures::boardText;
using pictures::PictureKind;

class TextTest : public testing::TestWithParam<const maze::Method*> {};

// A line of cols characters per row: '#' wall, '*' the route in the answer, ' ' everything else.
TEST_P(TextTest, OneCharacterPerCellWithTheRouteInTheAnswerOnly) {
  auto painted = finishedMaze(*GetParam(), 23, 13, 5);
  const maze::Grid& grid = painted->run.grid();
  const QList<QByteArray> answer = boardText(grid, PictureKind::Answer).split('\n');
  const QList<QByteArray> puzzle = boardText(grid, PictureKind::Puzzle).split('\n');
  // Splitting after the last newline leaves an empty piece, so 13 rows give 14; the assert also
  // keeps the indexing below in range.
  ASSERT_EQ(answer.size(), 13 + 1);  // every line ends in a newline
  ASSERT_EQ(puzzle.size(), 13 + 1);
  EXPECT_TRUE(answer.back().isEmpty());
  int route = 0;
  for (int32_t y = 0; y < 13; ++y) {
    ASSERT_EQ(answer[y].size(), 23);
    for (int32_t x = 0; x < 23; ++x) {
      const Cell v = grid.at(x, y);
      const char want = v == Cell::Wall ? '#' : v == Cell::Route ? '*' : ' ';
      EXPECT_EQ(answer[y][x], want) << x << "," << y;
      EXPECT_EQ(puzzle[y][x], want == '*' ? ' ' : want) << x << "," << y;
      route += v == Cell::Route;
    }
  }
  // With no route cell the two texts would be alike and the '*' check would prove nothing.
  EXPECT_GT(route, 0);
}

INSTANTIATE_TEST_SUITE_P(Methods, TextTest, testing::ValuesIn(allMethods()), methodTestName);

}  // namespace
