// Sidewinder: the top row of rooms is one corridor. In every later row a run of rooms grows east
// from its first room, and at random (always at the row's end) closes by opening north from one
// random room of the run. Each run is one path joined to the rows above exactly once, so the maze
// is connected and free of loops.
#include "maze/CellWriter.h"
#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、一番上の行から始める"),
    MAZE_TEXT("一番上の行は、部屋を開けて西とつなぎ、一本の通路にする"),
    MAZE_TEXT("ほかの行では、左から部屋ごとに:"),
    MAZE_TEXT("  部屋を開けてひと続きに加え、半々で東へ開ける"),
    MAZE_TEXT("  東へ開けないとき（行の東端でも）、ひと続きのどれかから北へ開けて閉じる"),
    MAZE_TEXT("右下の部屋まで来れば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、一番上の行から始めた")},
    {MAZE_TEXT("%1 を開けて、一番上の通路を始めた")},
    {MAZE_TEXT("%1 を開けて、%3の %2 とつないだ")},
    {MAZE_TEXT("%1 を開けて、%3の %2 へひと続きを伸ばした")},
    {MAZE_TEXT("ひと続きを閉じ、その中の %1 から%3の %2 へ開けた")},
    {MAZE_TEXT("最後のひと続きを閉じ、%1 から%3の %2 へ開けて完成した")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("ひと続きの部屋"), MAZE_TEXT("閉じたひと続き"),
                                    MAZE_TEXT("終えた行")};
constexpr LegendRow kLegend[] = {
    {Swatch::Open, MAZE_TEXT("開けた部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだの部屋")},
    {Swatch::Cursor, MAZE_TEXT("いま開けた部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kSidewinderExplanation{kCode, kSayings, kFigures, kLegend};

class Sidewinder {
 public:
  void begin(RoomMaze<SquareRooms>& m) {
    m.cursorTo({0, 0});
    m.say(0, 0, {0, 0});
  }

  // One room per step, in reading order.
  void advance(RoomMaze<SquareRooms>& m) {
    m.cursorTo({i_, j_});
    m.rooms.setRoom({i_, j_}, Cell::Open);
    if (j_ == 0) {
      if (i_ > 0) {
        m.rooms.setPassage({i_ - 1, 0}, kRight, Cell::Open);
        m.sayShown(1, 2, {i_, 0}, {i_ - 1, 0}, kLeft);
      } else {
        m.sayShown(1, 1, {0, 0});
      }
    } else {
      extendOrClose(m);
    }
    if (++i_ < m.rooms.cols()) return;
    i_ = 0;
    runStart_ = 0;
    if (++j_ == m.rooms.rows()) m.finish();
  }

  // Unwatched, the rooms left a row at a time, their cells written straight: the draws, the cells
  // in their order and the counts of advance(), without the step around each room. The loop keeps
  // its place in locals: a cell is a byte, and a store of one may change any member, which would
  // then be read again for every room.
  int64_t rest(RoomMaze<SquareRooms>& m) {
    Grid& grid = m.grid();
    const int32_t cols = m.rooms.cols();
    const int32_t rows = m.rooms.rows();
    const auto up = static_cast<size_t>(grid.cols());
    int32_t north = 0;
    const int64_t steps = withCells(grid, [&](auto cells) {
      int64_t taken = 0;
      int32_t i = i_;
      int32_t run = runStart_;
      int64_t closed = closed_;
      for (int32_t j = j_; j < rows; ++j, i = 0, run = 0) {
        const Point first = m.rooms.cellOf({0, j});
        const size_t row = grid.indexOf(first.x, first.y);
        for (; i < cols; ++i, ++taken) {
          const size_t at = row + 2 * static_cast<size_t>(i);
          cells.set(at, Cell::Open);
          if (j == 0) {
            if (i > 0) cells.set(at - 1, Cell::Open);
          } else if (i + 1 < cols && m.draw(2) == 0) {
            cells.set(at + 1, Cell::Open);
          } else {
            north = run + m.draw(i - run + 1);
            cells.set(row + 2 * static_cast<size_t>(north) - up, Cell::Open);
            run = i + 1;
            ++closed;
          }
        }
      }
      closed_ = closed;
      return taken;
    });
    i_ = 0;
    j_ = rows;
    runStart_ = 0;
    m.cursorTo({cols - 1, rows - 1});
    m.finish();
    m.say(5, 5, {north, rows - 1}, {north, rows - 2}, kUp);
    return steps;
  }

  // The run is the top row's corridor so far, or the rooms of this row since the last closing.
  Figures figures(const RoomMaze<SquareRooms>& /*m*/) const {
    return {i_ - runStart_, closed_, j_};
  }

 private:
  // A room of a later row: the run goes on east, or closes with one opening north.
  void extendOrClose(RoomMaze<SquareRooms>& m) {
    if (i_ + 1 < m.rooms.cols() && m.draw(2) == 0) {
      m.rooms.setPassage({i_, j_}, kRight, Cell::Open);
      m.sayShown(3, 3, {i_, j_}, {i_ + 1, j_}, kRight);
      return;
    }
    const int32_t north = runStart_ + m.draw(i_ - runStart_ + 1);
    m.rooms.setPassage({north, j_}, kUp, Cell::Open);
    runStart_ = i_ + 1;
    ++closed_;
    const bool end = j_ == m.rooms.rows() - 1 && i_ == m.rooms.cols() - 1;
    if (end)
      m.say(5, 5, {north, j_}, {north, j_ - 1}, kUp);
    else
      m.sayShown(4, 4, {north, j_}, {north, j_ - 1}, kUp);
  }

  int32_t i_ = 0;
  int32_t j_ = 0;
  int32_t runStart_ = 0;  // column of the run's first room
  int64_t closed_ = 0;    // runs
};

std::unique_ptr<Generator> makeSidewinder(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<Sidewinder>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
