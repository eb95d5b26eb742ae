// The distances tinted over a finished maze (D, and the tinted answer saved) start at the route's
// start: the corner as always, or the room the maze maker chose, marked S.
#include <gtest/gtest.h>

#include <vector>

#include "maze/Geometry.h"
#include "maze/Run.h"
#include "pictures/DistanceTint.h"
#include "pictures/RoomFrame.h"
#include "pictures/RoomPicture.h"

namespace {

using maze::Layout;
using maze::Point;

// Moves from a room to every other through open passages, as the pictures draw the sides.
std::vector<int32_t> movesFrom(const maze::Run& run, const maze::Geometry& geometry, int32_t from) {
  std::vector<int32_t> moves(static_cast<size_t>(geometry.count()), -1);
  std::vector<int32_t> queue{from};
  moves[static_cast<size_t>(from)] = 0;
  for (size_t head = 0; head < queue.size(); ++head)
    for (const maze::Side& s : geometry.sides(queue[head])) {
      if (s.neighbour < 0 || run.grid().at(s.passage) == maze::Cell::Wall ||
          moves[static_cast<size_t>(s.neighbour)] >= 0)
        continue;
      moves[static_cast<size_t>(s.neighbour)] = moves[static_cast<size_t>(queue[head])] + 1;
      queue.push_back(s.neighbour);
    }
  return moves;
}

struct TintCase {
  const char* name;
  Layout layout;
  maze::RoomSpot start;
};
void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }

class TintTest : public testing::TestWithParam<TintCase> {};

// The tint's palest colour is at the start, and its darkest at a room as far from the start as
// any: with the start given in the middle of the maze, not the corner's.
TEST_P(TintTest, StartsAtTheRouteStartTheMakerChose) {
  const TintCase& c = GetParam();
  maze::Run run;
  run.setRecording(false);
  run.setAnimated(false);
  run.layOut(c.layout);
  maze::PuzzleOptions options;
  options.ends = maze::EndsChoice::Given;
  options.start = c.start;
  run.setPuzzle(options);
  ASSERT_TRUE(run.start(*maze::methodNamed("backtracker"), 11));
  run.end();
  const pictures::MazeView view = pictures::MazeView::of(run);
  const maze::Geometry geometry = pictures::geometryOf(view);
  const int32_t start = geometry.roomAtCell(run.ends().start);
  ASSERT_GT(start, 0) << "the start is not the corner";
  const std::vector<int32_t> moves = movesFrom(run, geometry, start);
  int32_t farthest = 0;
  for (const int32_t m : moves) farthest = std::max(farthest, m);

  pictures::DistanceTint tint;
  if (view.drawsRooms()) {
    const pictures::RoomFrame frame = pictures::fitFrame(geometry, 400, 300);
    tint = pictures::makeRoomDistanceTint(view, frame, {400, 300});
  } else {
    tint = pictures::makeDistanceTint(
        view, pictures::BoardLayout::around(run.grid().cols(), run.grid().rows()));
    const Point s = run.ends().start;
    EXPECT_EQ(tint.cells.pixel(s.x, s.y), pictures::distanceColour(0).rgba());
    EXPECT_EQ(tint.farthest, 2 * farthest);
  }
  ASSERT_FALSE(tint.isNull());
  const int32_t darkest = geometry.roomAtCell({tint.farthestX, tint.farthestY});
  ASSERT_GE(darkest, 0);
  EXPECT_EQ(moves[static_cast<size_t>(darkest)], farthest);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TintTest,
                         testing::Values(TintCase{"square", Layout::square(21, 15), {5, 3}},
                                         TintCase{"hex", Layout::hex(9, 7), {4, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
