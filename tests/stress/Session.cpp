#include "tests/stress/Session.h"

#include <algorithm>
#include <cstring>
#include <vector>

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
  if (run.phase() == Phase::Idle) return {};
  const maze::Method* method = run.method();
  if (method != &designed(0) && method != &designed(1) && method != &designed(2))
    return "a run under way of a method no button starts";
  const Grid& grid = run.grid();
  if (!grid.hasCells()) return "a run is under way on a grid without storage";
  if (!insideGrid(grid, run.cursor())) return "cursor " + at(run.cursor()) + " off the grid";
  if (!insideGrid(grid, run.goal())) return "goal " + at(run.goal()) + " off the grid";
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
  std::vector<uint32_t> cells;
  int32_t cellsRow = -1;
  for (int y = r.top; y < r.bottom; ++y) {
    const int32_t cy = cellRowAt(grid, layout, y);
    if (cy >= 0 && cy != cellsRow) {
      expectedRow(grid, layout, cy, r.left, r.right, cells);
      cellsRow = cy;
    }
    const std::vector<uint32_t>& want = cy >= 0 ? cells : background;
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
  controller_ = std::make_unique<app::RunController>(nullptr, &timer_);
  controller_->pinNumbers(seed_ + opened_++);
  // The window's first resize, at the board it opens with.
  controller_->resizeBoard(options_.openWidth, options_.openHeight);
  runTicks_ = 0;
}

std::string Session::apply(const Event& event) {
  switch (event.kind) {
    case EventKind::Tick: return tick();
    case EventKind::ClickBou: return start(0);
    case EventKind::ClickAna: return start(1);
    case EventKind::ClickKabe: return start(2);
    case EventKind::Speed: controller_->setPace(event.a); break;
    case EventKind::Resize: controller_->resizeBoard(event.a, event.b); break;
    case EventKind::Reopen: open(); break;
  }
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
  const int64_t bound = 16 + 2 * static_cast<int64_t>(run.grid().cols()) * run.grid().rows();
  if (++runTicks_ > bound) return "run still going after " + std::to_string(bound) + " ticks";
  return {};
}

std::string Session::start(size_t method) {
  controller_->startMethod(designed(method));
  runTicks_ = 0;
  if (!timer_.isActive()) return "timer off after a click";
  std::string fault = afterEvent();
  const maze::Run& run = controller_->run();
  if (fault.empty() && run.phase() == Phase::Idle && run.grid().hasCells()) fault = afterRun();
  return fault;
}

std::string Session::afterEvent() {
  const app::RunController& controller = *controller_;
  std::string fault = phaseFault(controller);
  if (!fault.empty()) return fault;
  if (controller.run().phase() != Phase::Idle && !timer_.isActive())
    return "a run under way with the timer off";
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

std::string Session::afterRun() {
  ++finishedRuns_;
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
    const int64_t bound = 16 + 2 * static_cast<int64_t>(run.grid().cols()) * run.grid().rows();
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
