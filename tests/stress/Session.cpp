#include "tests/stress/Session.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

#include "maze/Shapes.h"
#include "pictures/RoomFrame.h"
#include "tests/Support.h"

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

constexpr int32_t kDx[4] = {1, 0, -1, 0};
constexpr int32_t kDy[4] = {0, 1, 0, -1};

// Cells reachable from start through cells that pass; the count of them.
template <class Pass>
int64_t reach(const Grid& grid, Point start, Pass pass) {
  std::vector<char> seen(static_cast<size_t>(grid.cols()) * grid.rows(), 0);
  std::vector<Point> todo{start};
  seen[grid.indexOf(start.x, start.y)] = 1;
  int64_t count = 0;
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    ++count;
    for (int d = 0; d < 4; ++d) {
      const Point n{p.x + kDx[d], p.y + kDy[d]};
      if (!pass(n.x, n.y)) continue;
      char& s = seen[grid.indexOf(n.x, n.y)];
      if (s) continue;
      s = 1;
      todo.push_back(n);
    }
  }
  return count;
}

// The three methods the buttons start.
const maze::Method& designed(size_t row) { return maze::methods()[row]; }
bool isDesigned(const maze::Method* method) {
  return method == &designed(0) || method == &designed(1) || method == &designed(2);
}

// Ticks a run may take before it counts as stuck. The buttons' methods take at most a step per
// cell, and the search one; the walks of the others (Aldous-Broder's above all) wander much longer
// through rooms already open.
int64_t tickBound(const maze::Run& run) {
  const int64_t size = static_cast<int64_t>(run.grid().cols()) * run.grid().rows();
  return isDesigned(run.method()) ? 16 + 2 * size : 1000 + 100 * size;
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
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x) {
      const Cell v = grid.at(x, y);
      if (v > Cell::Route)
        return "cell " + at(x, y) + " holds " + std::to_string(static_cast<int>(v));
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
  if (run.phase() == Phase::Solving) {
    const bool square = controller.shape() == maze::Shape::Square;
    const Point goal = square ? method->ends.goal(grid) : run.layout().goal();
    if (run.goal() != goal) return "searching for " + at(run.goal()) + " instead of " + at(goal);
  }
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
  const maze::Run& run = controller.run();
  const Grid& grid = run.grid();
  const maze::Layout& layout = run.layout();
  if (layout.shape() != maze::Shape::Square) {
    if (run.cursor() != layout.start() || run.goal() != layout.goal())
      return "route from " + at(run.cursor()) + " to " + at(run.goal());
    return shapeFault(grid, layout);
  }
  const Point s = run.method()->ends.start(grid);
  const Point g = run.method()->ends.goal(grid);
  if (run.cursor() != s || run.goal() != g)
    return "route from " + at(run.cursor()) + " to " + at(run.goal());
  auto inArea = [&](int32_t x, int32_t y) { return x >= s.x && y >= s.y && x <= g.x && y <= g.y; };
  int64_t floor = 0;
  int64_t joins = 0;
  int64_t route = 0;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const Cell v = grid.at(x, y);
      if (v == Cell::Growing) return "red wall left at " + at(x, y);
      if (v == Cell::Route) {
        if (!inArea(x, y)) return "route cell " + at(x, y) + " outside the maze";
        ++route;
        int neighbours = 0;
        for (int d = 0; d < 4; ++d) neighbours += grid.at(x + kDx[d], y + kDy[d]) == Cell::Route;
        const bool end = Point{x, y} == s || Point{x, y} == g;
        if (neighbours != (end ? 1 : 2)) return "route forks or breaks at " + at(x, y);
      }
      if (!inArea(x, y) || v == Cell::Wall) continue;
      ++floor;
      joins += (inArea(x + 1, y) && grid.at(x + 1, y) != Cell::Wall) +
               (inArea(x, y + 1) && grid.at(x, y + 1) != Cell::Wall);
    }
  if (joins != floor - 1) return "maze has loops or is cut apart";
  if (grid.at(s) != Cell::Route || grid.at(g) != Cell::Route)
    return "route does not reach both corners";
  const auto floorPass = [&](int32_t x, int32_t y) {
    return inArea(x, y) && grid.at(x, y) != Cell::Wall;
  };
  if (reach(grid, s, floorPass) != floor) return "maze is cut apart";
  const auto routePass = [&](int32_t x, int32_t y) { return grid.at(x, y) == Cell::Route; };
  if (reach(grid, s, routePass) != route) return "route is broken";
  return {};
}

Session::Session(uint64_t seed, SessionOptions options) : seed_(seed), options_(options) { open(); }

void Session::open() {
  timer_ = MemoryTimer();
  writes_.clear();
  logging_ = false;
  controller_ = std::make_unique<app::RunController>(nullptr, &timer_);
  controller_->pinNumbers(seed_ + opened_++);
  shape_ = ShapeChoice::Square;
  mask_ = {};
  started_ = nullptr;
  mappedBoard_ = -1;
  // The window's first resize, at the board it opens with.
  controller_->resizeBoard(options_.openWidth, options_.openHeight);
  runTicks_ = 0;
}

std::string Session::apply(const Event& event) {
  switch (event.kind) {
    case EventKind::Tick: return tick();
    case EventKind::ClickBou: return start(designed(0));
    case EventKind::ClickAna: return start(designed(1));
    case EventKind::ClickKabe: return start(designed(2));
    case EventKind::Start: return start(maze::methods()[static_cast<size_t>(event.a)]);
    case EventKind::Shape: return choose(static_cast<ShapeChoice>(event.a));
    case EventKind::Speed: controller_->setPace(event.a); break;
    case EventKind::Resize:
      if (shape_ == ShapeChoice::FittedMask) {
        // As the controller refits it: afresh, or as it was where the board is too small.
        if (std::optional<maze::Mask> refitted = fittedMask(event.a, event.b))
          mask_ = std::move(*refitted);
      }
      controller_->resizeBoard(event.a, event.b);
      return afterLayout();
    case EventKind::Reopen: open(); return afterLayout();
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
  if (run.phase() == Phase::Idle) return afterRun();
  const int64_t bound = tickBound(run);
  if (++runTicks_ > bound) return "run still going after " + std::to_string(bound) + " ticks";
  return {};
}

std::string Session::start(const maze::Method& method) {
  if (!method.worksOn(controller_->shape())) return refusedStart(method);
  controller_->startMethod(method);
  runTicks_ = 0;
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
  started_ = run.hasRun() ? &method : nullptr;
  std::string fault = afterEvent();
  if (fault.empty() && run.finished()) fault = afterRun();
  return fault;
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

std::string Session::afterEvent() {
  const app::RunController& controller = *controller_;
  std::string fault = stateFault(controller);
  if (!fault.empty()) return fault;
  const maze::Run& run = controller.run();
  if (run.phase() != Phase::Idle && run.method() != started_)
    return std::string(run.method()->id) + " under way, which nobody started";
  if (run.phase() != Phase::Idle && !timer_.isActive()) return "a run under way with the timer off";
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

std::string Session::afterRun() {
  ++finishedRuns_;
  ++finishedOn_[static_cast<size_t>(controller_->shape())];
  if (controller_->shape() != maze::Shape::Square) return finishedFault(*controller_);
  const pictures::Bitmap& picture = controller_->picture();
  const Rect all{0, 0, picture.width(), picture.height()};
  std::string fault = pictureFault(*controller_, all);
  if (fault.empty()) fault = cellFault(*controller_, all);
  if (fault.empty()) fault = finishedFault(*controller_);
  return fault;
}

std::string Session::finish() {
  const maze::Run& run = controller_->run();
  if (run.phase() != Phase::Idle) {
    // Whatever the speed, the run must come to rest within its bound once nobody interferes.
    const int64_t bound = tickBound(run);
    for (int64_t i = 0; run.phase() != Phase::Idle; ++i) {
      if (i > bound) return "run still going after " + std::to_string(bound) + " ticks";
      std::string fault = tick();
      if (!fault.empty()) return fault;
    }
  }
  const pictures::Bitmap& picture = controller_->picture();
  std::string fault = pictureFault(*controller_, {0, 0, picture.width(), picture.height()});
  if (fault.empty()) fault = cellFault(*controller_, {0, 0, picture.width(), picture.height()});
  return fault;
}
