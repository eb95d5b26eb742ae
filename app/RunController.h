#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/TickTimer.h"
#include "maze/Method.h"
#include "maze/Random.h"
#include "maze/Run.h"
#include "pictures/BoardPainter.h"
#include "pictures/MazeView.h"

class QTimer;

namespace app {

class PacedTimer;

// Timer interval in ms for each speed-bar position; 0 is no-wait (the rest of a run at once).
inline constexpr std::array<int, 31> kSpeeds = {
    0,  1,  2,  3,  3,   4,   4,   5,   6,   8,   10,  12,  15,  19,  25,  31,
    39, 50, 63, 79, 100, 125, 158, 199, 251, 316, 398, 501, 630, 794, 1000};
// Out-of-range positions count as the nearest end.
int speedInterval(int position);

// Where the run on the board stands, as its menu's first line and the paused label show it.
enum class Standing { None, Running, Paused, Finished };

// The run on the board and everything that drives it: the board's picture, the step timer and its
// pace, pausing, the watched search. Every user action is one slot, after which changed() tells
// the board, the keys and the menu to catch up; the widgets hold no state of the run.
class RunController final : public QObject {
  Q_OBJECT

 public:
  // With the given timer (a test's), else a precise QTimer of its own, named Timer1.
  explicit RunController(QObject* parent = nullptr, TickTimer* timer = nullptr);
  ~RunController() override;

  const maze::Run& run() const { return run_; }
  // For a test or a tool that sets up cells by hand: the window changes the run through the
  // slots alone. Writes show at the next slot.
  maze::Run& run() { return run_; }
  const pictures::BoardLayout& layout() const { return painter_.layout(); }
  const pictures::Bitmap& picture() const { return painter_.picture(); }
  pictures::MazeView view() const { return pictures::MazeView::of(run_, painter_.palette()); }
  Standing standing() const;
  bool paused() const { return paused_; }
  bool noWait() const { return noWait_; }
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
  // Stepping and jumping pause first; a start, End or a resize ends the pause.
  void pauseOrResume();
  void forward();
  void back();
  void home();
  void end();
  // The run on the board again from its start pattern, with the same maze.
  void replay();
  void setWatchSearch(bool on);
  void toggleWatchSearch() { setWatchSearch(!watchesSearch()); }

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

  maze::Run run_;
  pictures::BoardPainter painter_{run_.grid()};
  maze::SeedSource numbers_;
  QTimer* qtimer_ = nullptr;
  std::unique_ptr<PacedTimer> paced_;
  TickTimer* timer_ = nullptr;
  bool paused_ = false;
  bool noWait_ = false;
};

}  // namespace app
