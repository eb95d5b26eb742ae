// Recursive division: an open field inside the border wall is cut into chambers, one straight wall
// per step along an even line, with one gap at a room. The longer side of a chamber is cut across
// (a square one either way); chambers one room wide or high are corridors and stay as they are.
// Each wall splits one connected chamber into two joined through exactly one gap, so the maze stays
// connected and gains no loop; every (even, even) cell ends on some chamber's wall.
#include <vector>

#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("外周だけを壁にし、中全体をひとつの区画にする"),
    MAZE_TEXT("区画が残っている間:"),
    MAZE_TEXT("  最後に残した区画を取り出す"),
    MAZE_TEXT("  横長なら縦に、縦長なら横に分ける（正方形はくじで）"),
    MAZE_TEXT("  そこに壁を一本立て、一か所だけ通り抜けを残す"),
    MAZE_TEXT("  分かれた区画のうち、縦横とも 2 部屋以上のものを残す"),
    MAZE_TEXT("区画が残らなければ完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("外周を壁にし、中をひとつの区画にした")},
    {MAZE_TEXT("縦に壁を立て、%1 と%3の %2 の間だけ通り抜けを残した")},
    {MAZE_TEXT("横に壁を立て、%1 と%3の %2 の間だけ通り抜けを残した")},
    {MAZE_TEXT("最後の壁を立て、%1 と%3の %2 の間だけ通り抜けを残した")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("残りの区画"), MAZE_TEXT("立てた壁"),
                                    MAZE_TEXT("分けた区画の幅"), MAZE_TEXT("分けた区画の高さ")};
constexpr LegendRow kLegend[] = {
    {Swatch::Wall, MAZE_TEXT("外周と立てた壁")},
    {Swatch::Open, MAZE_TEXT("区画の中と通り抜け")},
    {Swatch::Cursor, MAZE_TEXT("いま残した通り抜け")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kDivisionExplanation{kCode, kSayings, kFigures, kLegend};

class Division {
 public:
  void begin(RoomMaze<SquareRooms>& m) {
    chambers_.push_back({0, 0, m.rooms.cols(), m.rooms.rows()});
    m.cursorTo({0, 0});
    m.say(0, 0, {0, 0});
  }

  // One whole wall per step, dividing the chamber last put aside.
  void advance(RoomMaze<SquareRooms>& m) {
    const Chamber c = chambers_.back();
    chambers_.pop_back();
    divided_ = c;
    ++walls_;
    const bool across = c.w > c.h || (c.w == c.h && m.draw(2) == 0);
    const SquareRooms::Room gap = across ? divideAcross(m, c) : divideDown(m, c);
    const int way = across ? kRight : kDown;
    const SquareRooms::Room beyond = m.rooms.neighbour(gap, way);
    if (chambers_.empty()) {
      m.finish();
      m.say(6, 3, gap, beyond, way);
    } else {
      m.sayShown(4, across ? 1 : 2, gap, beyond, way);
    }
  }

  // The chamber the last wall divided, in rooms.
  Figures figures(const RoomMaze<SquareRooms>& /*m*/) const {
    return {static_cast<int64_t>(chambers_.size()), walls_, divided_.w, divided_.h};
  }

 private:
  // A rectangle of rooms still open inside, walled all round.
  struct Chamber {
    int32_t i, j;  // first room
    int32_t w, h;  // in rooms
  };

  void keep(Chamber c) {
    if (c.w > 1 && c.h > 1) chambers_.push_back(c);
  }

  // The wall between columns at and at + 1 of rooms, from the chamber's top to its bottom; the
  // room west of its gap.
  SquareRooms::Room divideAcross(RoomMaze<SquareRooms>& m, Chamber c) {
    const int32_t at = c.i + m.draw(c.w - 1);
    const int32_t gap = c.j + m.draw(c.h);
    const SquareRooms& rooms = m.rooms;
    const int32_t x = rooms.passageCell({at, 0}, kRight).x;
    for (int32_t y = rooms.cellOf({0, c.j}).y; y <= rooms.cellOf({0, c.j + c.h - 1}).y; ++y)
      if (y != rooms.cellOf({0, gap}).y) m.grid().set(x, y, Cell::Wall);
    m.cursorAt(rooms.passageCell({at, gap}, kRight));
    keep({at + 1, c.j, c.i + c.w - at - 1, c.h});
    keep({c.i, c.j, at - c.i + 1, c.h});
    return {at, gap};
  }

  // The wall between rows at and at + 1 of rooms, from the chamber's left to its right; the room
  // north of its gap.
  SquareRooms::Room divideDown(RoomMaze<SquareRooms>& m, Chamber c) {
    const int32_t at = c.j + m.draw(c.h - 1);
    const int32_t gap = c.i + m.draw(c.w);
    const SquareRooms& rooms = m.rooms;
    const int32_t y = rooms.passageCell({0, at}, kDown).y;
    for (int32_t x = rooms.cellOf({c.i, 0}).x; x <= rooms.cellOf({c.i + c.w - 1, 0}).x; ++x)
      if (x != rooms.cellOf({gap, 0}).x) m.grid().set(x, y, Cell::Wall);
    m.cursorAt(rooms.passageCell({gap, at}, kDown));
    keep({c.i, at + 1, c.w, c.j + c.h - at - 1});
    keep({c.i, c.j, c.w, at - c.j + 1});
    return {gap, at};
  }

  std::vector<Chamber> chambers_;  // waiting to be divided: each at least two rooms both ways
  Chamber divided_{0, 0, 0, 0};
  int64_t walls_ = 0;
};

std::unique_ptr<Generator> makeDivision(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<Division>(grid, random, layout, StartPattern::OpenField);
}

}  // namespace maze
