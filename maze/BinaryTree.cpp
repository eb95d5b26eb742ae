// Binary tree: the rooms start open, and each room in reading order opens the wall towards its
// north or its west neighbour, at random where it has both; the top row can only open west, the
// left column only north, and the top-left room opens nothing. Every other room is joined to
// exactly one room before it in reading order, so the maze is a tree rooted at the top-left room.
#include "maze/CellWriter.h"
#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("部屋をすべて開け、左上から読む順に部屋を回る"),
    MAZE_TEXT("部屋ごとに:"),
    MAZE_TEXT("  北にも西にも部屋があれば、半々でどちらかとの間を開ける"),
    MAZE_TEXT("  一番上の行なら西と、左端の列なら北との間を開ける"),
    MAZE_TEXT("右下の部屋まで来れば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("部屋をすべて開けた")},
    {MAZE_TEXT("%1 から、くじで%3の %2 との間を開けた")},
    {MAZE_TEXT("%1 は一番上の行なので、%3の %2 との間を開けた")},
    {MAZE_TEXT("%1 は左端の列なので、%3の %2 との間を開けた")},
    {MAZE_TEXT("右下の %1 から%3の %2 との間を開けて、すべての部屋を回った")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("北へ開けた"), MAZE_TEXT("西へ開けた"),
                                    MAZE_TEXT("残りの部屋")};
constexpr LegendRow kLegend[] = {
    {Swatch::Open, MAZE_TEXT("部屋と開けた通路")},
    {Swatch::Wall, MAZE_TEXT("壁")},
    {Swatch::Cursor, MAZE_TEXT("いま開けた部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kBinaryTreeExplanation{kCode, kSayings, kFigures, kLegend};

class BinaryTree {
 public:
  void begin(RoomMaze<SquareRooms>& m) {
    m.cursorTo(last_);
    m.say(0, 0, last_);
  }

  void advance(RoomMaze<SquareRooms>& m) {
    SquareRooms::Room room = last_;
    if (++room.i == m.rooms.cols()) room = {0, room.j + 1};
    if (room.j >= m.rooms.rows()) {
      m.finish();
      return;
    }
    const int d = room.j == 0 ? kLeft : room.i == 0 ? kUp : m.draw(2) == 0 ? kUp : kLeft;
    m.rooms.setPassage(room, d, Cell::Open);
    ++(d == kUp ? north_ : west_);
    last_ = room;
    m.cursorTo(room);
    const bool end = room.i == m.rooms.cols() - 1 && room.j == m.rooms.rows() - 1;
    if (end) {
      m.finish();
      m.say(4, 4, room, m.rooms.neighbour(room, d), d);
      return;
    }
    const int line = room.j == 0 || room.i == 0 ? 3 : 2;
    m.sayShown(line, room.j == 0 ? 2 : room.i == 0 ? 3 : 1, room, m.rooms.neighbour(room, d), d);
  }

  // Unwatched, the rooms left row by row, each opening its passage cell straight: the draws, the
  // cells in their order and the counts of advance(), without the step around each room. The
  // coin picks the cell by arithmetic rather than a branch: half the branches on a coin would be
  // foreseen wrong, which costs more than the rest of the room.
  int64_t rest(RoomMaze<SquareRooms>& m) {
    Grid& grid = m.grid();
    const int32_t cols = m.rooms.cols();
    const int32_t rows = m.rooms.rows();
    const auto up = static_cast<size_t>(grid.cols());
    size_t back = 1;
    const int64_t steps = withCells(grid, [&](auto cells) {
      int64_t taken = 0;
      int64_t north = north_;
      for (int32_t j = last_.j, i = last_.i + 1; j < rows; ++j, i = 0) {
        const Point first = m.rooms.cellOf({0, j});
        const size_t row = grid.indexOf(first.x, first.y);
        for (; i < cols; ++i, ++taken) {
          const bool opensNorth = j > 0 && (i == 0 || m.draw(2) == 0);
          back = 1 + (up - 1) * static_cast<size_t>(opensNorth);
          cells.set(row + 2 * static_cast<size_t>(i) - back, Cell::Open);
          north += opensNorth;
        }
      }
      north_ = north;
      return taken;
    });
    west_ = m.rooms.count() - 1 - north_;
    last_ = {cols - 1, rows - 1};
    const int d = back == up ? kUp : kLeft;
    m.cursorTo(last_);
    m.finish();
    m.say(4, 4, last_, m.rooms.neighbour(last_, d), d);
    return steps;
  }

  Figures figures(const RoomMaze<SquareRooms>& m) const {
    return {north_, west_, m.rooms.count() - 1 - north_ - west_};
  }

 private:
  SquareRooms::Room last_;  // the room that opened last
  int64_t north_ = 0;       // rooms that opened north, and west
  int64_t west_ = 0;
};

std::unique_ptr<Generator> makeBinaryTree(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<BinaryTree>(grid, random, layout, StartPattern::RoomsOpen);
}

}  // namespace maze
