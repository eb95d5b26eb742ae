/*
 * Drives one run at a chosen pace and keeps the run, its painter and the room drawing on the same
 * layout. Timer ticks and moves by hand both change run_, and then showChanges() flushes the
 * painter and tells the listeners. paused_, noWait_ and the timer's state belong together: a new
 * start or layout clears the pause, and a move by hand sets it before it acts. Whatever changes
 * the board's size, zoom or shape goes through layOutBoard().
 */
#include "app/RunController.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/PacedTimer.h"
#include "pictures/RoomFrame.h"

namespace app {

// A position outside the table takes the nearest end. An interval of 0 stands for no-wait.
int speedInterval(int position) {
  return kSpeeds[static_cast<size_t>(
      std::clamp(position, 0, static_cast<int>(kSpeeds.size()) - 1))];
}

QString paceText(int position) {
  const int interval = speedInterval(position);
  return interval == 0
             ? QCoreApplication::translate("app::RunController", "待ちなし")
             : QCoreApplication::translate("app::RunController", "%1 ms/手").arg(interval);
}

// A timer passed in is used but not owned, and its user must call tick(). Without one the
// controller makes its own QTimer; onTimeout() is connected only then, so it can count on paced_
// being there.
RunController::RunController(QObject* parent, TickTimer* timer) : QObject(parent), timer_(timer) {
  if (!timer_) {
    qtimer_ = new QTimer(this);
    qtimer_->setObjectName(QStringLiteral("Timer1"));
    qtimer_->setTimerType(Qt::PreciseTimer);
    qtimer_->setInterval(100);
    paced_ = std::make_unique<PacedTimer>(*qtimer_);
    timer_ = paced_.get();
    connect(qtimer_, &QTimer::timeout, this, &RunController::onTimeout);
  }
}

RunController::~RunController() = default;

// The order matters: a run with no step left is Finished even if paused_ is set.
Standing RunController::standing() const {
  if (!run_.hasRun()) return Standing::None;
  if (!run_.canForward()) return Standing::Finished;
  return paused_ ? Standing::Paused : Standing::Running;
}

std::vector<pictures::Rect> RunController::takeChanged() {
  return painter_.picture().takeDirtyRects();
}

// Stopping the timer takes a tick of its own: with one step left, this tick takes it and the next
// one finds nothing to do and stops the timer.
void RunController::make() {
  if (!run_.canForward()) {
    timer_->setActive(false);
  } else if (noWait_) {
    run_.end();
  } else {
    run_.step();
  }
}

// Flushed before the signal, so listeners find the picture up to date.
void RunController::showChanges() {
  painter_.flush();
  emit changed();
}

void RunController::tick() {
  make();
  showChanges();
}

void RunController::onTimeout() {
  // Only the timer's own ticks keep the pace; a direct tick is exactly one.
  const bool extra = paced_->owesExtraTick();
  make();
  // The first step may have been the last, so the run is asked again. Both steps are shown by one
  // showChanges().
  if (extra && run_.canForward()) make();
  showChanges();
}

void RunController::setPace(int position) {
  speedPosition_ = position;
  const int interval = speedInterval(position);
  // No-wait leaves the timer at its former interval.
  if (interval != 0) timer_->setInterval(interval);
  noWait_ = interval == 0;
  run_.setAnimated(!noWait_);
}

void RunController::setSpeed(int position) {
  setPace(position);
  finishIfNoWait();
  showChanges();
}

void RunController::finishIfNoWait() {
  // No-wait means the rest of the run now, not at the old interval's next tick.
  if (noWait_ && !paused_ && run_.canForward()) make();
}

void RunController::startMethod(const maze::Method& method) {
  startNumbered(method, freshNumber());
}

void RunController::startNumbered(const maze::Method& method, uint64_t number) {
  // A method greyed out for the board's shape starts nothing, however it was asked for.
  if (!canStart(method)) {
    showChanges();
    return;
  }
  // Stopping the timer and starting it again begins a fresh interval. At no-wait the run is
  // already at its end by then, and the first tick merely stops the timer.
  paused_ = false;
  timer_->setActive(false);
  refused_ = !run_.start(method, number);
  if (noWait_) run_.end();
  // Started afresh, so the first step comes one whole interval after the start.
  timer_->setActive(true);
  showChanges();
}

void RunController::resizeBoard(int width, int height) {
  boardWidth_ = width;
  boardHeight_ = height;
  // Before the layout, which reads mask_.
  refitMask();
  layOutBoard();
}

void RunController::setCellSize(int pixels) {
  pixels = std::clamp(pixels, pictures::BoardLayout::kMinPitch, pictures::BoardLayout::kMaxPitch);
  // Compared after clamping, so asking for more at the limit does not lay the board out again.
  if (pixels == cellSize_) return;
  cellSize_ = pixels;
  refitMask();
  layOutBoard();
}

void RunController::setGridSize(int32_t cols, int32_t rows) {
  // Odd, as the board's grids always are; none below the least grid that holds a maze.
  const auto odd = [](int32_t n) { return n <= 0 ? 0 : std::max(n - (n % 2 == 0 ? 1 : 0), 7); };
  // 20 becomes 19, 4 becomes 7, and 0 or less becomes 0. If either side is 0 both are cleared, and
  // the grid is fitted to the board again.
  gridCols_ = odd(cols);
  gridRows_ = odd(rows);
  if (gridCols_ == 0 || gridRows_ == 0) gridCols_ = gridRows_ = 0;
  layOutBoard();
}

// Rooms of other shapes are fitted as on a board of the designed cell size: zoomed in, the
// board holds fewer of them, each as much larger as the cells are.
QSize RunController::unzoomedBoard() const {
  constexpr int designed = pictures::BoardLayout::kPitch;
  // Multiplied in 64 bits before dividing, so a large board cannot overflow. At twice the designed
  // cell size, 800 pixels count as 400.
  return {static_cast<int>(int64_t{boardWidth_} * designed / cellSize_),
          static_cast<int>(int64_t{boardHeight_} * designed / cellSize_)};
}

void RunController::refitMask() {
  if (shape_ != maze::Shape::Masked || !maskSource_) return;
  const QSize board = unzoomedBoard();
  // If the source gives nothing for this size, the former mask stays.
  if (std::optional<maze::Mask> refitted = maskSource_(board.width(), board.height()))
    mask_ = std::move(*refitted);
}

void RunController::layOutBoard() {
  if (shape_ == maze::Shape::Square) {
    const pictures::BoardLayout fitted =
        gridCols_ == 0 ? pictures::BoardLayout::fit(boardWidth_, boardHeight_, cellSize_)
                       : pictures::BoardLayout::holding(boardWidth_, boardHeight_, gridCols_,
                                                        gridRows_, cellSize_);
    run_.layOut(fitted.cols, fitted.rows);
    painter_.layOut(fitted);
  } else {
    const QSize board = unzoomedBoard();
    run_.layOut(shape_ == maze::Shape::Masked
                    ? maze::Layout::masked(mask_)
                    : pictures::fitLayout(shape_, board.width(), board.height()));
    // The board draws the rooms itself; the cells' picture stays empty.
    painter_.layOut({});
  }
  // Taken from the run, so it must follow run_.layOut().
  rooms_.layOut(run_.layout());
  ++boardSerial_;
  paused_ = false;
  refused_ = false;
  showChanges();
}

void RunController::setShape(maze::Shape shape) {
  // A masked board needs a mask, which only setMaskLayout() brings.
  if (shape == maze::Shape::Masked) return;
  shape_ = shape;
  mask_ = {};
  maskSource_ = {};
  layOutBoard();
}

void RunController::setMaskLayout(maze::Mask mask, MaskSource source) {
  shape_ = maze::Shape::Masked;
  mask_ = std::move(mask);
  maskSource_ = std::move(source);
  // Made for the board at the designed cell size: a zoomed board holds fewer, larger rooms.
  if (cellSize_ != pictures::BoardLayout::kPitch) refitMask();
  layOutBoard();
}

void RunController::setThinWalls(bool on) {
  thinWalls_ = on;
  showChanges();
}

void RunController::setPuzzle(const maze::PuzzleOptions& options) {
  run_.setPuzzle(options);
  showChanges();
}

void RunController::setSolver(const maze::SolverKind* solver) {
  run_.setSolver(solver);
  showChanges();
}

// Emits nothing itself; callers show the change once they are done.
void RunController::pause() {
  if (!run_.hasRun()) return;
  timer_->setActive(false);
  paused_ = true;
}

// False when no step is left, and the pause then stays as it was.
bool RunController::resume() {
  if (!run_.canForward()) return false;
  paused_ = false;
  timer_->setActive(true);
  return true;
}

void RunController::pauseOrResume() {
  if (!paused_)
    pause();
  else if (resume())
    finishIfNoWait();
  showChanges();
}

template <class Move>
void RunController::pausedMove(bool can, Move move) {
  // Paused before the move, so the timer adds no step of its own. When the move cannot be made,
  // the run is not paused either.
  if (can) {
    pause();
    move();
  }
  showChanges();
}

void RunController::forward() {
  pausedMove(run_.canForward(), [this] { run_.step(); });
}

void RunController::back() {
  pausedMove(run_.canBack(), [this] { run_.back(); });
}

void RunController::home() {
  pausedMove(run_.canBack(), [this] { run_.home(); });
}

void RunController::seek(int64_t step) {
  const auto last = static_cast<int64_t>(run_.history().phases());
  step = std::clamp<int64_t>(step, 0, last);
  // From step 5 to step 2 this goes back three times and shows the result once. Each loop also
  // ends if the run refuses a move, so it cannot hang.
  pausedMove(run_.hasRun() && step != run_.stepIndex(), [&] {
    while (run_.stepIndex() > step && run_.back()) {
    }
    while (run_.stepIndex() < step && run_.step()) {
    }
  });
}

void RunController::end() {
  if (run_.canForward()) {
    paused_ = false;
    run_.end();
    timer_->setActive(false);
  }
  showChanges();
}

void RunController::replay() {
  // The same method and number go through startNumbered(), so its shape check applies here too.
  if (run_.hasRun())
    startNumbered(*run_.method(), run_.number());
  else
    showChanges();
}

void RunController::setWatchSearch(bool on) {
  run_.setWatchedSearch(on);
  showChanges();
}

}  // namespace app
