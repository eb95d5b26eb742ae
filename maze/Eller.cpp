// Eller's method builds the maze row by row and remembers only the current row: which of its
// rooms are already connected, through this row or the rows above, as sets. Within a row, walls
// between rooms of different sets open at random; then every set opens downwards at least once,
// at random places, which carries it into the next row. A wall is only ever opened between two
// sets, so no loop forms, and no set is left behind; the last row joins every set still apart.
#include <vector>

#include "maze/CellWriter.h"
#include "maze/DisjointSets.h"
#include "maze/RoomMethod.h"
#include "maze/Text.h"

namespace maze {

namespace {

constexpr const char* kCode[] = {
    MAZE_TEXT("すべてを壁にし、一番上の行から始める"),
    MAZE_TEXT("行ごとに、上から:"),
    MAZE_TEXT("  左から部屋を開け、西隣と組が違えば、半々で間を開けて組をまとめる"),
    MAZE_TEXT("  （最後の行では、組が違えば必ず開ける）"),
    MAZE_TEXT("  組ごとに一か所以上、でたらめに下へ開ける"),
    MAZE_TEXT("  下へ開けた部屋は上の組を引き継ぎ、ほかは新しい組になる"),
    MAZE_TEXT("最後の行の組がひとつになれば完成"),
};
constexpr Saying kSayings[] = {
    {MAZE_TEXT("すべてを壁にし、一番上の行から始めた")},
    {MAZE_TEXT("%1 を開け、行を始めた")},
    {MAZE_TEXT("%1 を開け、%3の %2 とは組が違うので、間を開けて組をまとめた")},
    {MAZE_TEXT("%1 を開け、%3の %2 とは組が違うが、間は開けなかった")},
    {MAZE_TEXT("%1 を開け、%3の %2 とは同じ組なので、間は開けなかった")},
    {MAZE_TEXT("最後の行なので、%1 と%3の %2 の組を必ずまとめた"), MAZE_TEXT("必ず開けた")},
    {MAZE_TEXT("%1 から%3の %2 へ開け、組を次の行へ引き継いだ")},
    {MAZE_TEXT("%1 は組の最後の部屋で、組はまだ下へ開けていないので、%3へ必ず開けた"),
     MAZE_TEXT("必ず開けた")},
    {MAZE_TEXT("%1 を開けて最後の行を終え、組がひとつになった")},
};
constexpr const char* kFigures[] = {MAZE_TEXT("終えた行"), MAZE_TEXT("この行の組"),
                                    MAZE_TEXT("この行で下へ開けた所")};
constexpr LegendRow kLegend[] = {
    {Swatch::Open, MAZE_TEXT("開けた部屋と通路")},
    {Swatch::Wall, MAZE_TEXT("壁・まだの部屋")},
    {Swatch::Cursor, MAZE_TEXT("いま決めている部屋")},
    {Swatch::Route, MAZE_TEXT("探索した経路")},
};

}  // namespace

extern const Explanation kEllerExplanation{kCode, kSayings, kFigures, kLegend};

class Eller {
 public:
  void begin(RoomMaze<SquareRooms>& m) {
    sets_.reset(m.rooms.cols());
    setsInRow_ = m.rooms.cols();
    m.cursorTo({0, 0});
    m.say(0, 0, {0, 0});
  }

  Figures figures(const RoomMaze<SquareRooms>& /*m*/) const {
    return {j_ + (finished_ ? 1 : 0), setsInRow_, downInRow_};
  }

  // One step joins one room along the row, or opens one room downwards; a row whose last rooms
  // all stay closed below goes on to the next row within the same step.
  void advance(RoomMaze<SquareRooms>& m) {
    if (down_) {
      if (carveStep(m)) return;
      beginRow(m.rooms);
    }
    joinStep(m);
  }

  // Unwatched, the rows left at once, their cells written straight: the draws, the cells in their
  // order, the sets and the counts of advance(), without the step around each room. A step is a
  // room joined or one opened downwards, as there.
  int64_t rest(RoomMaze<SquareRooms>& m) {
    Grid& grid = m.grid();
    const int32_t cols = m.rooms.cols();
    const auto down = static_cast<size_t>(grid.cols());
    return withCells(grid, [&](auto cells) {
      int64_t steps = 0;
      while (!finished_) {
        const Point first = m.rooms.cellOf({0, j_});
        const size_t row = grid.indexOf(first.x, first.y);
        if (down_) {
          bool forced = false;
          for (int32_t i = i_; i < cols; ++i) {
            if (!opensDown(m, i, forced)) continue;
            const size_t at = row + 2 * static_cast<size_t>(i);
            cells.set(at + down, Cell::Open);
            cells.set(at + 2 * down, Cell::Open);
            ++steps;
          }
          beginRow(m.rooms);
          continue;
        }
        const bool last = j_ == m.rooms.rows() - 1;
        bool apart = false;
        for (int32_t i = i_; i < cols; ++i, ++steps) {
          const size_t at = row + 2 * static_cast<size_t>(i);
          cells.ensure(at, Cell::Open);
          if (i > 0 && joinsWest(m, i, last, apart)) cells.set(at - 1, Cell::Open);
        }
        i_ = cols;
        m.cursorTo({cols - 1, j_});
        endRow(m);
      }
      return steps;
    });
  }

 private:
  void beginDown(const SquareRooms& rooms) {
    const auto cols = static_cast<size_t>(rooms.cols());
    i_ = 0;
    down_ = true;
    undecided_.assign(cols, 0);
    carried_.assign(cols, -1);
    below_.assign(cols, -1);
    for (int32_t c = 0; c < rooms.cols(); ++c) ++undecided_[static_cast<size_t>(sets_.find(c))];
  }

  // The next row's sets: the rooms opened from above keep their sets, the others start alone.
  void beginRow(const SquareRooms& rooms) {
    sets_.reset(rooms.cols());
    setsInRow_ = rooms.cols();
    // Which rooms were opened from above is a coin to the processor.
    for (int32_t c = 0; c < rooms.cols(); ++c) {
      const int32_t first = below_[static_cast<size_t>(c)];
      const bool carried = first >= 0 && first != c;
      sets_.attachIf(carried, c, first);
      setsInRow_ -= carried;
    }
    i_ = 0;
    ++j_;
    down_ = false;
    downInRow_ = 0;
  }

  // Opens the room at the cursor's column and decides the wall to its west.
  void joinStep(RoomMaze<SquareRooms>& m) {
    SquareRooms& rooms = m.rooms;
    const bool last = j_ == rooms.rows() - 1;
    m.cursorTo({i_, j_});
    if (rooms.room({i_, j_}) != Cell::Open) rooms.setRoom({i_, j_}, Cell::Open);
    if (i_ > 0) {
      bool apart = false;
      const bool joined = joinsWest(m, i_, last, apart);
      if (joined) rooms.setPassage({i_, j_}, kLeft, Cell::Open);
      // The last row's joins are forced, and marked.
      if (joined && last)
        m.say(3, 5, {i_, j_}, {i_ - 1, j_}, kLeft);
      else
        m.sayShown(2, joined ? 2 : apart ? 3 : 4, {i_, j_}, {i_ - 1, j_}, kLeft);
    } else {
      m.sayShown(2, 1, {i_, j_});
    }
    if (++i_ < rooms.cols()) return;
    endRow(m);
  }

  // Decides rooms from the cursor's column on until one opens downwards.
  bool carveStep(RoomMaze<SquareRooms>& m) {
    for (; i_ < m.rooms.cols(); ++i_) {
      bool forced = false;
      if (!opensDown(m, i_, forced)) continue;
      m.cursorTo({i_, j_});
      m.rooms.setPassage({i_, j_}, kDown, Cell::Open);
      m.rooms.setRoom({i_, j_ + 1}, Cell::Open);
      if (forced)
        m.say(4, 7, {i_, j_}, {i_, j_ + 1}, kDown);
      else
        m.sayShown(4, 6, {i_, j_}, {i_, j_ + 1}, kDown);
      ++i_;
      return true;
    }
    return false;
  }

  // Whether the room in column i joins its west neighbour: when they are of different sets
  // (apart), always on the last row, else on a coin. Joined, their sets are one. The column is
  // handed in, not read from i_: rest() keeps it in a register, which a member stored through
  // every write of an int could not be.
  bool joinsWest(RoomMaze<SquareRooms>& m, int32_t i, bool last, bool& apart) {
    const int32_t west = sets_.find(i - 1);
    const int32_t here = sets_.find(i);
    apart = west != here;
    const bool joined = apart && (last || m.draw(2) == 0);
    if (joined) {
      sets_.uniteRoots(west, here);
      --setsInRow_;
    }
    return joined;
  }

  // Whether the room in column i opens downwards: on a coin, or without one (forced) as its set's
  // last room when none of the set has. A set's first opening carries it down.
  bool opensDown(RoomMaze<SquareRooms>& m, int32_t i, bool& forced) {
    const auto set = static_cast<size_t>(sets_.find(i));
    forced = --undecided_[set] == 0 && carried_[set] < 0;
    if (!forced && m.draw(2) != 0) return false;
    if (carried_[set] < 0) carried_[set] = i;
    below_[static_cast<size_t>(i)] = carried_[set];
    ++downInRow_;
    return true;
  }

  // The row's rooms all joined or not: the maze is done on the last row, else the row opens down.
  void endRow(RoomMaze<SquareRooms>& m) {
    if (j_ == m.rooms.rows() - 1) {
      m.finish();
      finished_ = true;
      m.say(6, 8, {i_ - 1, j_});
    } else {
      beginDown(m.rooms);
    }
  }

  int32_t i_ = 0;
  int32_t j_ = 0;
  bool down_ = false;  // opening downwards, else joining along the row
  bool finished_ = false;
  int32_t setsInRow_ = 0;
  int32_t downInRow_ = 0;
  DisjointSets sets_;  // the row's rooms by column; a set is named by its root's column
  // By set: rooms whose opening downwards is still to be decided, and the column where the set
  // first opened downwards (-1 before). By column: that first column, for a room opened down.
  std::vector<int32_t> undecided_;
  std::vector<int32_t> carried_;
  std::vector<int32_t> below_;
};

std::unique_ptr<Generator> makeEller(Grid& grid, Random& random, const Layout& layout) {
  return onSquares<Eller>(grid, random, layout, StartPattern::AllWalls);
}

}  // namespace maze
