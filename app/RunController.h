#pragma once

#include <QObject>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/TickTimer.h"
#include "maze/Method.h"
#include "maze/Random.h"
#include "maze/Run.h"
#include "pictures/BoardPainter.h"
#include "pictures/MazeView.h"
#include "pictures/RoomWatch.h"

class QTimer;

namespace app {

class PacedTimer;

// Timer interval in ms for each speed-bar position; 0 is no-wait (the rest of a run at once).
inline constexpr std::array<int, 31> kSpeeds = {
    0,  1,  2,  3,  3,   4,   4,   5,   6,   8,   10,  12,  15,  19,  25,  31,
    39, 50, 63, 79, 100, 125, 158, 199, 251, 316, 398, 501, 630, 794, 1000};
// Out-of-range positions count as the nearest end.
int speedInterval(int position);
// The pace at the position, as the bar and the menu say it: "100 ms/手", or "待ちなし".
QString paceText(int position);

// Where the run on the board stands, as its menu's first line and the paused label show it.
enum class Standing { None, Running, Paused, Finished };

// The run on the board and everything that drives it: the board's picture, the step timer and its
// pace, pausing, the watched search. Every user action is one slot, after which changed() tells
// the board, the keys and the menu to catch up; the widgets hold no state of the run.
class RunController final : public QObject {
  Q_OBJECT

 public:
  // Makes a mask for a board of the given size in pixels: the same picture or text, fitted.
  using MaskSource = std::function<std::optional<maze::Mask>(int width, int height)>;

  // With the given timer (a test's), else a precise QTimer of its own, named Timer1.
  explicit RunController(QObject* parent = nullptr, TickTimer* timer = nullptr);
  ~RunController() override;

  const maze::Run& run() const { return run_; }
  // For a test or a tool that sets up cells by hand: the window changes the run through the
  // slots alone. Writes show at the next slot.
  maze::Run& run() { return run_; }
  // The square board's cells; with rooms of another shape the board holds no cells and the
  // picture is empty (the board draws the rooms, see takeChangedRooms()).
  const pictures::BoardLayout& layout() const { return painter_.layout(); }
  const pictures::Bitmap& picture() const { return painter_.picture(); }
  // The maze for its pictures: walls as lines in saved pictures and print when so chosen.
  pictures::MazeView view() const {
    pictures::MazeView view = pictures::MazeView::of(run_, painter_.palette());
    view.thinWalls = thinWalls_;
    return view;
  }
  const pictures::Palette& palette() const { return painter_.palette(); }
  // The shape the board lays its rooms out in, and its size in pixels.
  maze::Shape shape() const { return shape_; }
  int boardWidth() const { return boardWidth_; }
  int boardHeight() const { return boardHeight_; }
  // Counts the grids laid out on the board: a new one (a resize, another shape) must be drawn
  // afresh.
  int64_t boardSerial() const { return boardSerial_; }
  // The rooms the run wrote since this was last asked, with rooms of a shape other than square.
  pictures::RoomWatch::Changes takeChangedRooms() { return rooms_.take(); }
  // Whether the method can be started on the board: not every method works on every shape.
  bool canStart(const maze::Method& method) const { return method.worksOn(shape_); }
  bool thinWalls() const { return thinWalls_; }
  // What the next maze will be made with.
  const maze::PuzzleOptions& puzzle() const { return run_.nextPuzzle(); }
  const maze::SolverKind* solver() const { return run_.nextSolver(); }
  Standing standing() const;
  bool paused() const { return paused_; }
  // The last start found no room for a maze on the board (a window made small, rooms of a shape
  // that need more room); until the board is laid out again or a run starts.
  bool refused() const { return refused_; }
  bool noWait() const { return noWait_; }
  // The speed bar's position the pace was last set from (20, 100 ms, as designed).
  int speedPosition() const { return speedPosition_; }
  bool watchesSearch() const { return run_.watchedSearch(); }
  const TickTimer& timer() const { return *timer_; }
  // What the picture painted since this was last asked, in a few rectangles.
  std::vector<pictures::Rect> takeChanged();
  // Memory held for the grid, the history and the picture.
  size_t heldBytes() const { return run_.heldBytes() + painter_.heldBytes(); }

  // A new maze number: unpredictable, unless pinned (tests, benchmarks, screenshots).
  uint64_t freshNumber() { return maze::freshMazeNumber(numbers_); }
  void pinNumbers(uint64_t seed) { numbers_.pin(seed); }

 public slots:
  // One tick of the timer: the next step, or at no-wait every step left. A tick that finds
  // nothing to do stops the timer.
  void tick();
  // The pace of the ticks to come.
  void setPace(int position);
  // The speed bar: the pace, and at no-wait the rest of a run under way at once.
  void setSpeed(int position);
  // A new run of the method, started at once, with a fresh number or the given one.
  void startMethod(const maze::Method& method);
  void startNumbered(const maze::Method& method, uint64_t number);
  // The board at its new size: a grid that fits it. Every method relies on the walls its own
  // start laid, so a run under way ends here.
  void resizeBoard(int width, int height);
  // Pixels a cell on the board (BoardLayout's zoom range; 10 as designed). Like a resize, a new
  // size lays the board out afresh, ending a run under way; rooms of other shapes grow with it.
  void setCellSize(int pixels);
  int cellSize() const { return cellSize_; }
  // The square board's grid: at most cols x rows cells (odd), whatever the board's size, or with
  // 0 x 0 as many as fit, as designed. Laid out afresh as a resize does.
  void setGridSize(int32_t cols, int32_t rows);
  int32_t gridCols() const { return gridCols_; }
  int32_t gridRows() const { return gridRows_; }
  // Stepping and jumping pause first; a start, End or a resize ends the pause.
  void pauseOrResume();
  void forward();
  void back();
  void home();
  void end();
  // Paused at the recorded step, as far as the run has gone: where a timeline was dragged to.
  void seek(int64_t step);
  // The run on the board again from its start pattern, with the same maze.
  void replay();
  void setWatchSearch(bool on);
  void toggleWatchSearch() { setWatchSearch(!watchesSearch()); }
  // The rooms of the board in another shape (not Masked: that takes a mask), fitted to the board
  // at its size. Like a resize, it ends the run and leaves the board empty; the next run uses it.
  void setShape(maze::Shape shape);
  // The square rooms of a mask, scaled to fit the board, as above. With a source, a resize makes
  // the mask afresh at the board's new size, as the other shapes refit; without one, or when the
  // source fails (a picture since deleted), the mask keeps its rooms.
  void setMaskLayout(maze::Mask mask, MaskSource source = {});
  // Walls as cells or as thin lines in saved pictures and print; the board keeps its cells.
  void setThinWalls(bool on);
  // Loops, ends and doors for the mazes started from now on; the one on the board stays as made.
  void setPuzzle(const maze::PuzzleOptions& options);
  // The way the mazes started from now on are solved; nullptr for the default.
  void setSolver(const maze::SolverKind* solver);

 signals:
  void changed();

 private:
  void onTimeout();
  // What one tick takes: the next step, or every step left at no-wait, without telling anyone.
  void make();
  void pause();
  bool resume();
  // Stepping and jumping: only where the run can go that way, and paused first.
  template <class Move>
  void pausedMove(bool can, Move move);
  void finishIfNoWait();
  void showChanges();
  // A fresh grid for the shape at the board's size.
  void layOutBoard();
  void refitMask();
  QSize unzoomedBoard() const;

  maze::Run run_;
  pictures::BoardPainter painter_{run_.grid()};
  pictures::RoomWatch rooms_{run_.grid()};
  maze::SeedSource numbers_;
  QTimer* qtimer_ = nullptr;
  std::unique_ptr<PacedTimer> paced_;
  TickTimer* timer_ = nullptr;
  bool paused_ = false;
  bool refused_ = false;
  bool noWait_ = false;
  int speedPosition_ = 20;
  maze::Shape shape_ = maze::Shape::Square;
  maze::Mask mask_;
  MaskSource maskSource_;
  int boardWidth_ = 0;
  int boardHeight_ = 0;
  int cellSize_ = pictures::BoardLayout::kPitch;
  int32_t gridCols_ = 0;  // 0: as many as fit
  int32_t gridRows_ = 0;
  int64_t boardSerial_ = 0;
  bool thinWalls_ = false;
};

}  // namespace app
