#include "tests/stress/Session.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

#include "maze/Random.h"
#include "maze/Shapes.h"
#include "pictures/RoomFrame.h"
#include "tests/Support.h"
#include "tests/stress/Finished.h"

using maze::Cell;
using maze::Grid;
using maze::Phase;
using maze::Point;
using pictures::BoardLayout;
using pictures::Rect;

namespace {

// A full picture check costs one pass over the pixels; above this many the dirty rectangle is
// checked by sampling and the whole picture only when a run ends.
constexpr int64_t kFullCheckPixels = int64_t{1} << 16;
constexpr int kSamples = 256;

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::string at(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
std::string at(Point p) { return at(p.x, p.y); }

Rect clip(const pictures::Bitmap& picture, Rect r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, picture.width()),
          std::min(r.bottom, picture.height())};
}

Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The cell row whose squares picture row y crosses, or -1 where the row is all background.
int32_t cellRowAt(const Grid& grid, const BoardLayout& layout, int y) {
  const int ry = y - layout.originY;
  if (!grid.hasCells() || ry < 0 || ry % BoardLayout::kPitch >= BoardLayout::kFill) return -1;
  return ry / BoardLayout::kPitch < grid.rows() ? ry / BoardLayout::kPitch : -1;
}

// What a picture row crossing cell row cy (-1: none) must show from column left to right: each
// cell's colour in its square, background elsewhere. Built once for the rows of pixels of a cell
// row, so a check costs a comparison of memory rather than a sum per pixel.
void expectedRow(const Grid& grid, const BoardLayout& layout, int32_t cy, int left, int right,
                 std::vector<uint32_t>& row) {
  const pictures::Palette palette;
  row.assign(static_cast<size_t>(right - left), palette.floor);
  if (cy < 0) return;
  const int32_t first = std::max(floorDiv(left - layout.originX, BoardLayout::kPitch), 0);
  const int32_t last =
      std::min(floorDiv(right - 1 - layout.originX, BoardLayout::kPitch), grid.cols() - 1);
  for (int32_t cx = first; cx <= last; ++cx) {
    const int x0 = layout.originX + BoardLayout::kPitch * cx;
    const int from = std::max(x0, left);
    const int to = std::min(x0 + BoardLayout::kFill, right);
    if (from < to)
      std::fill(row.begin() + (from - left), row.begin() + (to - left),
                palette.colourOf(grid.at(cx, cy)));
  }
}

bool insideGrid(const Grid& grid, Point p) {
  return p.x >= 0 && p.x < grid.cols() && p.y >= 0 && p.y < grid.rows();
}

// The three methods the buttons start.
const maze::Method& designed(size_t row) { return maze::methods()[row]; }
bool isDesigned(const maze::Method* method) {
  return method == &designed(0) || method == &designed(1) || method == &designed(2);
}

// Steps a run may take before it counts as stuck. The buttons' methods take at most a step per
// cell, the loops one per dead end and a watched search a few per cell; the walks of the others
// (Aldous-Broder's above all) wander much longer through rooms already open.
int64_t stepBound(const maze::Run& run) {
  const int64_t size = static_cast<int64_t>(run.grid().cols()) * run.grid().rows();
  return isDesigned(run.method()) ? 16 + 6 * size : 1000 + 100 * size;
}

// A ring of rooms round a hole with an island in it, which the layout drops: a mask whose rooms
// stay whatever the board's size, as a picture's would if its file went away.
maze::Mask fixedMask() {
  const char* const rows[] = {"#######", "#.....#", "#.###.#", "#.....#", "#######"};
  maze::Mask mask{7, 5, {}};
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) mask.on.push_back(*c == '#');
  return mask;
}

// Blocks of rooms standing apart like the letters of a word, joined as a text's are, for as many
// square rooms as the board holds: made afresh at every size, as a picture or a text is. Like a
// text that draws nothing, none where the board is too small.
std::optional<maze::Mask> fittedMask(int width, int height) {
  const pictures::RoomCount fits = pictures::squareRoomsFitting(width, height);
  if (fits.across < 2 || fits.down < 2) return std::nullopt;
  maze::Mask mask{fits.across, fits.down, {}};
  for (int32_t j = 0; j < mask.rows; ++j)
    for (int32_t i = 0; i < mask.cols; ++i) mask.on.push_back(i % 6 < 4 && j % 4 < 3);
  return maze::joinPieces(mask);
}

}  // namespace

std::string cellFault(const app::RunController& controller, Rect pixels) {
  const Grid& grid = controller.run().grid();
  const BoardLayout& layout = controller.layout();
  if (!grid.hasCells()) return {};
  const int32_t left = std::max(floorDiv(pixels.left - layout.originX, BoardLayout::kPitch), 0);
  const int32_t top = std::max(floorDiv(pixels.top - layout.originY, BoardLayout::kPitch), 0);
  const int32_t right =
      std::min(floorDiv(pixels.right - 1 - layout.originX, BoardLayout::kPitch), grid.cols() - 1);
  const int32_t bottom =
      std::min(floorDiv(pixels.bottom - 1 - layout.originY, BoardLayout::kPitch), grid.rows() - 1);
  // Tried cells are a watched search's, gone again when it ends.
  const Cell most = controller.run().phase() == Phase::Solving ? Cell::Tried : Cell::Route;
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x) {
      const Cell v = grid.at(x, y);
      if (v > most) return "cell " + at(x, y) + " holds " + std::to_string(static_cast<int>(v));
    }
  return {};
}

std::string phaseFault(const app::RunController& controller) {
  const maze::Run& run = controller.run();
  if (run.phase() != Phase::Idle && !isDesigned(run.method()))
    return "a run under way of a method no button starts";
  return stateFault(controller);
}

std::string stateFault(const app::RunController& controller) {
  const maze::Run& run = controller.run();
  if (run.layout().shape() != controller.shape())
    return "the board's rooms are not of the shape chosen";
  if (run.phase() == Phase::Idle) return {};
  const maze::Method* method = run.method();
  if (!method) return "a run under way without a method";
  if (!method->worksOn(controller.shape()))
    return std::string(method->id) + " under way on rooms it does not work on";
  const Grid& grid = run.grid();
  if (!grid.hasCells()) return "a run is under way on a grid without storage";
  if (!insideGrid(grid, run.cursor())) return "cursor " + at(run.cursor()) + " off the grid";
  if (!insideGrid(grid, run.goal())) return "goal " + at(run.goal()) + " off the grid";
  if (run.phase() == Phase::Solving && run.goal() != run.ends().goal)
    return "searching for " + at(run.goal()) + " instead of " + at(run.ends().goal);
  return {};
}

std::string pictureFault(const app::RunController& controller, Rect r) {
  const Grid& grid = controller.run().grid();
  const BoardLayout& layout = controller.layout();
  const pictures::Bitmap& picture = controller.picture();
  if (picture.width() != std::max(layout.width, 0) ||
      picture.height() != std::max(layout.height, 0))
    return "picture is " + std::to_string(picture.width()) + "x" +
           std::to_string(picture.height()) + " on a board of " + std::to_string(layout.width) +
           "x" + std::to_string(layout.height);
  r = clip(picture, r);
  if (r.empty()) return {};
  std::vector<uint32_t> background;
  expectedRow(grid, layout, -1, r.left, r.right, background);
  std::vector<uint32_t> cellPixels;
  int32_t cellsRow = -1;
  for (int y = r.top; y < r.bottom; ++y) {
    const int32_t cy = cellRowAt(grid, layout, y);
    if (cy >= 0 && cy != cellsRow) {
      expectedRow(grid, layout, cy, r.left, r.right, cellPixels);
      cellsRow = cy;
    }
    const std::vector<uint32_t>& want = cy >= 0 ? cellPixels : background;
    const uint32_t* got = picture.bits() + static_cast<size_t>(y) * picture.width() + r.left;
    if (std::memcmp(got, want.data(), want.size() * sizeof(uint32_t)) == 0) continue;
    for (int x = r.left; x < r.right; ++x)
      if (got[x - r.left] != want[x - r.left])
        return "pixel " + at(x, y) + " shows " + std::to_string(got[x - r.left]) + " instead of " +
               std::to_string(want[x - r.left]);
  }
  return {};
}

std::string pictureSampleFault(const app::RunController& controller, Rect r, std::mt19937& sampler,
                               int samples) {
  r = clip(controller.picture(), r);
  if (r.empty()) return {};
  std::uniform_int_distribution<int> xs(r.left, r.right - 1);
  std::uniform_int_distribution<int> ys(r.top, r.bottom - 1);
  for (int i = 0; i < samples; ++i) {
    // A whole pitch around the sample, so every sample also covers gaps between cells.
    const int x0 = xs(sampler);
    const int y0 = ys(sampler);
    std::string fault =
        pictureFault(controller, {x0, y0, x0 + BoardLayout::kPitch, y0 + BoardLayout::kPitch});
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string finishedFault(const app::RunController& controller) {
  return finishedMazeFault(controller.run());
}

Session::Session(uint64_t seed, SessionOptions options) : seed_(seed), options_(options) { open(); }

void Session::open() {
  timer_ = MemoryTimer();
  writes_.clear();
  logging_ = false;
  controller_ = std::make_unique<app::RunController>(nullptr, &timer_);
  controller_->pinNumbers(seed_ + opened_++);
  mirror_.watch(controller_->run().grid());
  if (explainer_) explainer_->clear();
  checkedRun_ = -1;
  shape_ = ShapeChoice::Square;
  mask_ = {};
  started_ = nullptr;
  mappedBoard_ = -1;
  // The window's first resize, at the board it opens with.
  controller_->resizeBoard(options_.openWidth, options_.openHeight);
}

std::string Session::apply(const Event& event) {
  std::string fault = act(event);
  // End takes the rest of the run at once, as a run nobody watches does, whatever the pace.
  if (fault.empty()) fault = followRun(!controller_->noWait() && event.kind != EventKind::End);
  return fault;
}

std::string Session::act(const Event& event) {
  app::RunController& controller = *controller_;
  const maze::Run& run = controller.run();
  switch (event.kind) {
    case EventKind::Tick: return tick();
    case EventKind::ClickBou: return start(designed(0));
    case EventKind::ClickAna: return start(designed(1));
    case EventKind::ClickKabe: return start(designed(2));
    case EventKind::Start: return start(maze::methods()[static_cast<size_t>(event.a)]);
    case EventKind::Numbered: {
      // The dialog's OK stays disabled until the text is a maze number: nothing else starts.
      const maze::NumberReading read = maze::readMazeNumber(event.typed);
      if (read.number.has_value() != (event.b != 0) ||
          (read.number && *read.number != event.number))
        return "the dialog reads \"" + event.typed + "\" as " +
               (read.number ? std::to_string(*read.number) : std::string("no number"));
      if (!read.number) break;
      return start(maze::methods()[static_cast<size_t>(event.a)], &*read.number);
    }
    case EventKind::Shape: return choose(static_cast<ShapeChoice>(event.a));
    case EventKind::Speed: {
      const bool running = controller.standing() == app::Standing::Running;
      if (event.b)
        controller.setSpeed(event.a);
      else
        controller.setPace(event.a);
      if (controller.speedPosition() != event.a ||
          controller.noWait() != (app::speedInterval(event.a) == 0) ||
          (!controller.noWait() && timer_.interval() != app::speedInterval(event.a)))
        return "the pace is not the one set";
      // The bar moved to no-wait finishes a run under way there and then.
      if (event.b && running && controller.noWait() && !run.finished())
        return "no-wait on the bar left the run unfinished";
      break;
    }
    case EventKind::Resize:
      if (shape_ == ShapeChoice::FittedMask) {
        // As the controller refits it: afresh, or as it was where the board is too small.
        if (std::optional<maze::Mask> refitted = fittedMask(event.a, event.b))
          mask_ = std::move(*refitted);
      }
      controller.resizeBoard(event.a, event.b);
      return afterLayout();
    case EventKind::Reopen: open(); return afterLayout();
    case EventKind::Pause: {
      const app::Standing before = controller.standing();
      controller.pauseOrResume();
      const app::Standing after = controller.standing();
      const bool resumed = before == app::Standing::Paused;
      const app::Standing want = before == app::Standing::Running ? app::Standing::Paused
                                 : !resumed                       ? before
                                 : controller.noWait()            ? app::Standing::Finished
                                                                  : app::Standing::Running;
      if (after != want) return "pausing or resuming left the run standing otherwise";
      break;
    }
    case EventKind::Forward:
    case EventKind::Back:
    case EventKind::Home: return move(event.kind);
    case EventKind::End: {
      // A run already at its end is left as it is: the next tick stops the timer.
      const bool could = run.canForward();
      controller.end();
      if (could && (controller.standing() != app::Standing::Finished || timer_.isActive()))
        return "End left the run unfinished or its timer on";
      break;
    }
    case EventKind::Replay: {
      if (!run.hasRun()) {
        controller.replay();
        if (run.hasRun()) return "a replay without a run started one";
        break;
      }
      const int64_t serial = run.serial();
      const maze::Method* method = run.method();
      const uint64_t number = run.number();
      controller.replay();
      const maze::Run& replayed = controller.run();
      if (replayed.serial() != serial + 1 || replayed.method() != method ||
          replayed.number() != number)
        return "a replay started another maze";
      if (!timer_.isActive() || controller.paused()) return "a replay is not under way";
      if (controller.noWait() != run.finished()) return "a replay stands where no start would";
      break;
    }
    case EventKind::Watch: {
      const bool on = !controller.watchesSearch();
      controller.setWatchSearch(on);
      if (controller.watchesSearch() != on) return "the watched search did not turn";
      break;
    }
    case EventKind::Seek: return seek(event.a);
    case EventKind::Solver: {
      const maze::SolverKind* kind =
          event.a < 0 ? nullptr : &maze::solvers()[static_cast<size_t>(event.a)];
      const maze::SolverKind* made = run.solver();
      controller.setSolver(kind);
      if (controller.solver() != kind) return "another solver chosen than asked";
      if (controller.run().solver() != made) return "a new solver changed the maze on the board";
      break;
    }
    case EventKind::Puzzle: {
      const maze::PuzzleOptions made = run.puzzle();
      controller.setPuzzle(event.puzzle);
      if (!(controller.puzzle() == event.puzzle)) return "other options set than asked";
      if (!(controller.run().puzzle() == made)) return "new options changed the maze on the board";
      break;
    }
    case EventKind::Explain:
      // Made when first shown: a run of its own costs its setting up.
      if (explainer_)
        explainer_.reset();
      else
        explainer_ = std::make_unique<maze::Explainer>();
      break;
  }
  return afterEvent();
}

std::string Session::choose(ShapeChoice choice) {
  app::RunController& controller = *controller_;
  switch (choice) {
    case ShapeChoice::FixedMask:
      mask_ = fixedMask();
      controller.setMaskLayout(mask_);
      break;
    case ShapeChoice::FittedMask: {
      // A mask that cannot be made leaves the board as it was, as a text that draws nothing does.
      std::optional<maze::Mask> mask =
          fittedMask(controller.boardWidth(), controller.boardHeight());
      if (!mask) return afterEvent();
      mask_ = std::move(*mask);
      controller.setMaskLayout(mask_, fittedMask);
      break;
    }
    default: controller.setShape(shapeOf(choice)); break;
  }
  shape_ = choice;
  return afterLayout();
}

// After the board is laid out afresh: the run on it is gone and its rooms are those the shape
// chosen fits to the board.
std::string Session::afterLayout() {
  const app::RunController& controller = *controller_;
  const maze::Run& run = controller.run();
  started_ = nullptr;
  if (run.hasRun()) return "a run survived a new board";
  const int width = controller.boardWidth();
  const int height = controller.boardHeight();
  maze::Layout fitted;
  if (shape_ == ShapeChoice::Square) {
    const BoardLayout board = BoardLayout::fit(width, height);
    fitted = maze::Layout::square(board.cols, board.rows);
  } else if (shape_ == ShapeChoice::FixedMask || shape_ == ShapeChoice::FittedMask) {
    fitted = maze::Layout::masked(mask_);
  } else {
    fitted = pictures::fitLayout(shapeOf(shape_), width, height);
  }
  if (!(run.layout() == fitted))
    return "the rooms are " + std::to_string(run.layout().across()) + "x" +
           std::to_string(run.layout().down()) + " instead of " + std::to_string(fitted.across()) +
           "x" + std::to_string(fitted.down());
  return afterEvent();
}

std::string Session::tick() {
  if (!timer_.isActive()) return afterEvent();
  const maze::Run& run = controller_->run();
  const bool running = run.phase() != Phase::Idle;
  controller_->tick();
  ++ticks_;
  if (!running) return timer_.isActive() ? "timer still on after an idle tick" : afterEvent();
  std::string fault = afterEvent();
  if (!fault.empty()) return fault;
  const int64_t bound = stepBound(run);
  if (run.hasRun() && static_cast<int64_t>(run.history().phases()) > bound)
    return "run still going after " + std::to_string(bound) + " steps";
  return {};
}

std::string Session::start(const maze::Method& method, const uint64_t* number) {
  if (!method.worksOn(controller_->shape())) return refusedStart(method);
  if (number)
    controller_->startNumbered(method, *number);
  else
    controller_->startMethod(method);
  if (!timer_.isActive()) return "timer off after a start";
  const maze::Run& run = controller_->run();
  // A method that works on the board starts wherever the board holds its least maze.
  const Grid& grid = run.grid();
  const bool roomy = controller_->shape() == maze::Shape::Square
                         ? grid.canHoldMaze()
                         : grid.hasCells() && run.layout().roomCount() >= 2;
  if (run.hasRun() != roomy)
    return std::string(method.id) + (roomy ? " did not start" : " started on too small a board");
  if (run.hasRun() && run.method() != &method)
    return std::string(run.method()->id) + " started instead of " + method.id;
  if (run.hasRun() && number && run.number() != *number)
    return "maze number " + std::to_string(run.number()) + " started instead of " +
           std::to_string(*number);
  if (run.hasRun() && run.stepIndex() != 0 && !run.finished())
    return "a new run stands at step " + std::to_string(run.stepIndex());
  started_ = run.hasRun() ? &method : nullptr;
  return afterEvent();
}

// However it is asked for, a method that does not work on the board's rooms starts nothing: the
// run, its cells and the timer stay as they were.
std::string Session::refusedStart(const maze::Method& method) {
  ++refusedStarts_;
  const maze::Run& run = controller_->run();
  const auto standing = [&] {
    return std::tuple(run.serial(), run.method(), run.stepIndex(), run.phase(), run.cursor(),
                      run.goal(), timer_.isActive(), timer_.interval(),
                      std::vector<Cell>(run.grid().data(), run.grid().data() + run.grid().size()));
  };
  const auto before = standing();
  controller_->startMethod(method);
  if (standing() != before)
    return std::string(method.id) + ", refused on these rooms, changed the run or the timer";
  return afterEvent();
}

// A step forward or back, or Home: where the run can go that way, it goes, paused; where it
// cannot, nothing changes.
std::string Session::move(EventKind kind) {
  app::RunController& controller = *controller_;
  const maze::Run& run = controller.run();
  const bool can = kind == EventKind::Forward ? run.canForward() : run.canBack();
  const int64_t serial = run.serial();
  const int64_t from = run.hasRun() ? run.stepIndex() : 0;
  const app::Standing before = controller.standing();
  if (kind == EventKind::Forward)
    controller.forward();
  else if (kind == EventKind::Back)
    controller.back();
  else
    controller.home();
  const std::string what = kind == EventKind::Forward ? "forward"
                           : kind == EventKind::Back  ? "a step back"
                                                      : "Home";
  if (controller.run().serial() != serial) return what + " started another run";
  if (!can) {
    if (controller.standing() != before || (run.hasRun() && run.stepIndex() != from))
      return what + ", where the run cannot go, moved it";
  } else {
    const int64_t want = kind == EventKind::Forward ? from + 1
                         : kind == EventKind::Back  ? from - 1
                                                    : 0;
    if (run.stepIndex() != want)
      return what + " from step " + std::to_string(from) + " went to step " +
             std::to_string(run.stepIndex());
    if (!controller.paused() || timer_.isActive()) return what + " did not pause the run";
  }
  return afterEvent();
}

// The timeline's handle dropped at a place along it: the run stands at that recorded step,
// paused, or at the nearer end of the record for a place beyond it.
std::string Session::seek(int place) {
  app::RunController& controller = *controller_;
  const maze::Run& run = controller.run();
  const auto recorded = static_cast<int64_t>(run.history().phases());
  int64_t step = place;  // left of the start pattern
  if (place > kSeekSpan)
    step = recorded + (place - kSeekSpan);  // right of the newest step
  else if (place >= 0)
    step = place * recorded / kSeekSpan;
  const int64_t from = run.hasRun() ? run.stepIndex() : 0;
  controller.seek(step);
  if (run.hasRun()) {
    const int64_t want = std::clamp<int64_t>(step, 0, recorded);
    if (run.stepIndex() != want)
      return "a seek to step " + std::to_string(step) + " stands at step " +
             std::to_string(run.stepIndex());
    if (want != from && (!controller.paused() || timer_.isActive()))
      return "a seek did not pause the run";
  }
  return afterEvent();
}

std::string Session::afterEvent() {
  const app::RunController& controller = *controller_;
  std::string fault = stateFault(controller);
  if (!fault.empty()) return fault;
  const maze::Run& run = controller.run();
  if (run.phase() != Phase::Idle && run.method() != started_)
    return std::string(run.method()->id) + " under way, which nobody started";
  if (controller.standing() == app::Standing::Running && !timer_.isActive())
    return "a run under way with the timer off";
  if (controller.paused() && timer_.isActive()) return "a paused run with the timer on";
  if (controller.shape() != maze::Shape::Square) return roomsFault();
  if (logging_) {
    controller_->run().grid().unwatch(writes_);
    logging_ = false;
  }
  Rect dirty;
  for (const Rect& r : controller_->takeChanged()) dirty = unite(dirty, r);
  const pictures::Bitmap& picture = controller.picture();
  const int64_t area = static_cast<int64_t>(picture.width()) * picture.height();
  if (options_.wholePictureEachEvent && area <= kFullCheckPixels / 8) {
    fault = pictureFault(controller, {0, 0, picture.width(), picture.height()});
  } else if (static_cast<int64_t>(dirty.width()) * dirty.height() <= kFullCheckPixels) {
    fault = pictureFault(controller, dirty);
  } else {
    fault = pictureSampleFault(controller, dirty, sampler_, kSamples);
  }
  if (fault.empty() && !dirty.empty()) fault = cellFault(controller, dirty);
  return fault;
}

// A board of rooms other than squares: the board draws the rooms itself, so the cells' picture
// holds nothing; every room a write changed is among those the board is told to repaint; the
// cursor the board outlines while paused is on a room or the passage between two.
std::string Session::roomsFault() {
  const app::RunController& controller = *controller_;
  const maze::Run& run = controller.run();
  const Grid& grid = run.grid();
  if (controller.picture().width() != 0 || controller.picture().height() != 0)
    return "a picture of cells kept beside the rooms";
  if (!logging_) {
    controller_->run().grid().watch(writes_);
    logging_ = true;
  }
  const pictures::RoomWatch::Changes changes = controller_->takeChangedRooms();
  if (mappedBoard_ != controller.boardSerial()) {
    // A board laid out afresh is drawn whole, whatever was written on it before.
    mappedBoard_ = controller.boardSerial();
    firstRoom_.assign(grid.size(), -1);
    secondRoom_.assign(grid.size(), -1);
    repainted_.clear();
    writes_.clear();
    if (!grid.hasCells()) return {};
    const int32_t rooms = maze::withRooms(grid, run.layout(), [&](const auto& arrangement) {
      for (int32_t index = 0; index < arrangement.count(); ++index) {
        const auto room = arrangement.roomAt(index);
        const Point cell = arrangement.cellOf(room);
        firstRoom_[grid.indexOf(cell.x, cell.y)] = index;
        for (int k = 0; k < arrangement.edgeSlots(); ++k) {
          const int d = arrangement.edgeDirection(k);
          const auto next = arrangement.neighbour(room, d);
          if (!arrangement.exists(next)) continue;
          const Point passage = arrangement.passageCell(room, d);
          const size_t i = grid.indexOf(passage.x, passage.y);
          firstRoom_[i] = index;
          secondRoom_[i] = arrangement.index(next);
        }
      }
      return arrangement.count();
    });
    repainted_.assign(static_cast<size_t>(rooms), 0);
    return {};
  }
  if (writes_.stray != Cell::Open)
    return "a cell written " + std::to_string(static_cast<int>(writes_.stray));
  // Tried cells are a watched search's, gone again when it ends.
  if (run.phase() != Phase::Solving)
    for (const size_t cell : writes_.written)
      if (grid.at(cell) == Cell::Tried) return "a tried cell at " + at(grid.pointOf(cell));
  if (!changes.all) {
    for (const int32_t room : changes.rooms) {
      if (room < 0 || static_cast<size_t>(room) >= repainted_.size())
        return "repainting room " + std::to_string(room) + " of " +
               std::to_string(repainted_.size());
      if (repainted_[static_cast<size_t>(room)]++) return "room " + std::to_string(room) + " twice";
    }
    for (const size_t cell : writes_.written)
      for (const int32_t room : {firstRoom_[cell], secondRoom_[cell]})
        if (room >= 0 && !repainted_[static_cast<size_t>(room)])
          return "room " + std::to_string(room) + " changed at " + at(grid.pointOf(cell)) +
                 " but is not repainted";
    for (const int32_t room : changes.rooms) repainted_[static_cast<size_t>(room)] = 0;
  }
  writes_.clear();
  if (run.phase() != Phase::Idle && firstRoom_[grid.indexOf(run.cursor().x, run.cursor().y)] < 0)
    return "cursor " + at(run.cursor()) + " on no room";
  return {};
}

// After every event: the run at the step it stands at against a fresh run of it, the
// explanation's run beside it, and a run that has just finished as a whole. `shown` says whether
// the steps the event took were shown one at a time.
std::string Session::followRun(bool shown) {
  const maze::Run& run = controller_->run();
  std::string fault = mirror_.follow(run, shown);
  if (fault.empty() && explainer_) fault = explainerFault();
  if (fault.empty() && run.finished() && run.serial() != checkedRun_) fault = afterRun();
  return fault;
}

// The explanation keeps a run of its own and brings it to the step the board shows; it must
// stand where the board's run stands, in the same phase, and say the method's part or the
// search's as the board's run is in one or the other.
std::string Session::explainerFault() {
  const maze::Run& run = controller_->run();
  // Stepping back makes its run again from the start pattern, which a random walk on a large
  // board makes slow: those boards are left to the other checks.
  if (run.grid().size() > Mirror::kMostCells) {
    explainer_->clear();
    return {};
  }
  explainer_->follow(run);
  if (explainer_->following() != run.hasRun())
    return run.hasRun() ? "the explanation follows no run" : "the explanation follows a run gone";
  if (!run.hasRun()) return {};
  if (explainer_->phase() != run.phase())
    return "the explanation's run is in phase " +
           std::to_string(static_cast<int>(explainer_->phase())) + " at step " +
           std::to_string(run.stepIndex()) + ", the board's in " +
           std::to_string(static_cast<int>(run.phase()));
  const int64_t shown = run.stepIndex();
  const bool generating = run.generatedAt() < 0 || shown <= run.generatedAt();
  const bool searching = run.searchFrom() >= 0 && shown > run.searchFrom();
  if (explainer_->generating() != generating || explainer_->searching() != searching)
    return "the explanation speaks of another part of the run than the step shown";
  if (!run.history().atEnd()) return {};
  // At the newest step the board's run has its method's state too: the explanation's figures
  // are the same, and so is what it says the step did where the board showed the step (unshown,
  // a method leaves out what only a watcher reads).
  if (explainer_->figures() != run.figures() ||
      !(explainer_->searchReport() == run.solveReport()) ||
      (mirror_.newestShown() &&
       (!(explainer_->note() == run.note()) || !(explainer_->searchNote() == run.searchNote()))))
    return "the explanation's figures or notes are not those of the board's run";
  return {};
}

std::string Session::afterRun() {
  const maze::Run& run = controller_->run();
  checkedRun_ = run.serial();
  ++finishedRuns_;
  ++finishedOn_[static_cast<size_t>(controller_->shape())];
  withLoops_ += run.hasLoops();
  withSolver_ += run.solver() != nullptr;
  watched_ += run.searchWatchedSoFar();
  std::string fault;
  if (controller_->shape() == maze::Shape::Square) {
    const pictures::Bitmap& picture = controller_->picture();
    const Rect all{0, 0, picture.width(), picture.height()};
    fault = pictureFault(*controller_, all);
    if (fault.empty()) fault = cellFault(*controller_, all);
  }
  if (fault.empty()) fault = finishedFault(*controller_);
  if (!fresh_) fresh_ = std::make_unique<maze::Run>();
  if (fault.empty()) fault = freshRunFault(run, *fresh_);
  return fault;
}

std::string Session::finish() {
  const maze::Run& run = controller_->run();
  std::string fault;
  if (controller_->paused() && run.canForward()) fault = apply({EventKind::Pause});
  if (!fault.empty()) return fault;
  if (run.canForward()) {
    // Whatever the speed, the run must come to rest within its bound once nobody interferes.
    const int64_t bound =
        stepBound(run) + static_cast<int64_t>(run.history().phases() - run.history().position());
    for (int64_t i = 0; run.canForward(); ++i) {
      if (i > bound) return "run still going after " + std::to_string(bound) + " ticks";
      fault = apply({});
      if (!fault.empty()) return fault;
    }
  }
  const pictures::Bitmap& picture = controller_->picture();
  fault = pictureFault(*controller_, {0, 0, picture.width(), picture.height()});
  if (fault.empty()) fault = cellFault(*controller_, {0, 0, picture.width(), picture.height()});
  return fault;
}
