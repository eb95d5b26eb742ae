#include "cli/Generate.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "animation/Animation.h"
#include "cli/Console.h"
#include "common/Language.h"
#include "masks/Mask.h"
#include "maze/Stats.h"
#include "pictures/Booklet.h"
#include "pictures/PictureFile.h"

namespace cli {

std::unique_ptr<maze::Run> layOutRun(int32_t cols, int32_t rows) {
  return layOutRun(maze::Layout::square(cols, rows));
}

std::unique_ptr<maze::Run> layOutRun(const maze::Layout& layout) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->layOut(layout);
  if (!run->grid().hasCells()) return nullptr;
  return run;
}

Arrangement arrangementOf(const MazegenOptions& o) {
  Arrangement a;
  switch (o.shape) {
    case maze::Shape::Square: a.layout = maze::Layout::square(o.cols, o.rows); return a;
    case maze::Shape::Hex: a.layout = maze::Layout::hex(o.cols, o.rows); return a;
    case maze::Shape::Triangle: a.layout = maze::Layout::triangle(o.cols, o.rows); return a;
    case maze::Shape::Circle: a.layout = maze::Layout::circle(o.cols); return a;
    case maze::Shape::Masked: break;
  }
  masks::MaskFailure failure;
  const auto mask = o.maskPath.isEmpty()
                        ? masks::maskFromText(o.maskText, o.cols, o.rows, nullptr, &failure)
                        : masks::maskFromPicture(o.maskPath, o.cols, o.rows, nullptr, &failure);
  if (!mask) {
    const std::string size = sizeText(o);
    if (!o.maskPath.isEmpty()) {
      a.error =
          (failure.kind == masks::MaskError::Unreadable
               ? common::translate("mazegen", "cannot read %1: %2").arg(o.maskPath, failure.reason)
               : common::translate("mazegen", "%1 has nothing dark to make rooms of at %2")
                     .arg(o.maskPath, QString::fromStdString(size)))
              .toStdString();
    } else {
      a.error = common::translate("mazegen", "text \"%1\" draws no rooms at %2")
                    .arg(o.maskText, QString::fromStdString(size))
                    .toStdString();
    }
    return a;
  }
  a.pieces = mask->pieces;
  a.layout = maze::Layout::masked(mask->mask);
  return a;
}

std::optional<maze::Layout> arrange(const MazegenOptions& o) {
  const Arrangement arranged = arrangementOf(o);
  if (!arranged.layout) {
    say(arranged.error);
    return std::nullopt;
  }
  const int32_t rooms = arranged.layout->roomCount();
  if (o.shape == maze::Shape::Masked && rooms < 2) {
    say(common::translate("mazegen", "the mask keeps one room only at %1; a maze needs two")
            .arg(QString::fromStdString(sizeText(o))));
    return std::nullopt;
  }
  if (arranged.pieces > 1)
    say(common::translate("mazegen",
                          "the mask falls into %1 pieces; the largest, of %2 rooms, is used")
            .arg(QString::number(arranged.pieces), QString::number(rooms)));
  return arranged.layout;
}

void runToEnd(maze::Run& run, const maze::Method& method, uint64_t number) {
  run.setAnimated(false);
  if (run.start(method, number)) run.end();
}

std::unique_ptr<maze::Run> generateMaze(const maze::Method& method, int32_t cols, int32_t rows,
                                        uint64_t number) {
  auto run = layOutRun(cols, rows);
  if (run) runToEnd(*run, method, number);
  return run;
}

namespace {

// Measured peaks per cell over the methods on large grids, rounded up: the cells (a byte each),
// the lattice bits, and a method's list or the search's trail at its deepest (3 bytes a cell for
// the backtracker on 4095x4095, the program included).
constexpr double kRunBytesPerCell = 4;
// A PDF holds its pages' content until it ends: 25 bytes per cell measured on 2047x2047.
constexpr double kPdfBytesPerCell = 32;
// The statistics' ways and marks of the rooms, a byte each, and their search's queue of rooms
// at eight bytes, a room to four cells: 3.4 bytes a cell measured on 4095x4095.
constexpr double kStatsBytesPerCell = 4;
constexpr double kPuzzleBytesPerCell = 5;
// An animation's frame: the board image (a byte a pixel, four when marked or of rooms), and the
// GIF's colours of the frame before and of this one (four each) with the changed rectangle's
// places (one). The video encoders keep frames of their own: 120 bytes a pixel of the frame
// measured for VP9 and 94 for H.264 on 4090x4090.
constexpr double kAnimationBytesPerPixel = 14;
constexpr double kVideoBytesPerPixel = 128;

double pictureBytes(const QString& path, const MazegenOptions& o, double cells) {
  // The graph is written as it is made.
  if (path.isEmpty() || path == QLatin1String("-") || isJsonOutput(o, path)) return 0;
  switch (*pictureFormatOf(o, path)) {
    case pictures::PictureFormat::Png: return cells * o.pitch * o.pitch;  // one byte per pixel
    case pictures::PictureFormat::Pdf: return cells * kPdfBytesPerCell;
    case pictures::PictureFormat::Svg:
    case pictures::PictureFormat::Text: break;  // written as they are made
  }
  return 0;
}

}  // namespace

double gridCells(const MazegenOptions& o) {
  const auto cols = static_cast<double>(o.cols);
  const auto rows = static_cast<double>(o.rows);
  switch (o.shape) {
    case maze::Shape::Square: return cols * rows;
    case maze::Shape::Hex:
    case maze::Shape::Triangle: return 4 * cols * rows;
    case maze::Shape::Masked: return (2 * cols + 1) * (2 * rows + 1);
    case maze::Shape::Circle: break;
  }
  const std::vector<int32_t> rings = maze::ringCounts(o.cols);
  return rings.empty() ? 0.0 : 2.0 * rings.back() * (2 * cols - 1);
}

uint64_t bytesNeeded(const MazegenOptions& o) {
  const double cells = gridCells(o);
  if (o.compare) {
    // A maze and its statistics on every worker, and the statistics of every maze until the end.
    const double workers = std::max(1u, std::thread::hardware_concurrency());
    const double results = static_cast<double>(*o.compare) *
                           static_cast<double>(maze::methods().size()) * sizeof(maze::Statistics);
    return static_cast<uint64_t>(workers * cells * (kRunBytesPerCell + kStatsBytesPerCell) +
                                 results);
  }
  // Loops are solved breadth-first, with a direction back for every cell and a queue of the cells
  // reached, and chosen ends take a count of steps for every room: 3.8 bytes a cell measured on
  // 4095x4095 with --braid 100 --ends farthest.
  double puzzle = o.puzzle.braid > 0 || o.puzzle.ends != maze::EndsChoice::Corners
                      ? cells * kPuzzleBytesPerCell
                      : 0;
  // A booklet makes its mazes one at a time, and its PDF holds the page under way.
  if (o.book) {
    const int onPage = std::max(o.perPage, pictures::answersPerPage(o.perPage));
    return static_cast<uint64_t>(cells * (kRunBytesPerCell + onPage * kPdfBytesPerCell) + puzzle);
  }
  // The search for the hardest keeps one maze at a time, and counts its statistics.
  if (o.hardest) puzzle += cells * kStatsBytesPerCell;
  // The pictures are made one after the other; only the larger is held at any time.
  const double picture =
      std::max(pictureBytes(o.puzzlePath, o, cells), pictureBytes(o.answerPath, o, cells));
  const double stats = o.stats ? cells * kStatsBytesPerCell : 0;
  // An animation comes after the pictures, from a run of its own beside the maze's.
  double animation = 0;
  if (!o.animatePath.isEmpty()) {
    const double pixels = cells * o.pitch * o.pitch;
    const bool video = animationFormatOf(o) != animation::AnimationFormat::Gif;
    const double frame =
        o.frameWidth != 0 ? static_cast<double>(o.frameWidth) * o.frameHeight : pixels;
    animation = cells * kRunBytesPerCell + pixels * kAnimationBytesPerPixel +
                (video ? frame * kVideoBytesPerPixel : 0);
  }
  return static_cast<uint64_t>(cells * kRunBytesPerCell + std::max({picture, stats, animation}) +
                               puzzle);
}

namespace {

// The first number of a line of a /proc or /sys file that begins with key, times unit; nullopt
// where there is none.
std::optional<uint64_t> readNumber(const std::string& path, const std::string& key,
                                   uint64_t unit = 1) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(key, 0) != 0) continue;
    try {
      return std::stoull(line.substr(key.size())) * unit;
    } catch (const std::exception&) {
      return std::nullopt;  // "max", or a file that says something else
    }
  }
  return std::nullopt;
}

// What the process may still map under its address-space limit (ulimit -v).
std::optional<uint64_t> addressSpaceLeft(const std::string& proc) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const uint64_t mapped = readNumber(proc + "/self/status", "VmSize:", 1024).value_or(0);
  return limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
}

// What the process's control group and every group above it may still use: a container's
// limit is set there, where MemAvailable does not see it.
std::optional<uint64_t> controlGroupLeft(const std::string& proc, const std::string& groups) {
  std::ifstream self(proc + "/self/cgroup");
  std::string group;
  for (std::string line; std::getline(self, line);)
    if (line.rfind("0::", 0) == 0) group = line.substr(3);
  if (group.empty()) return std::nullopt;
  std::optional<uint64_t> least;
  for (;;) {
    const std::string dir = groups + (group == "/" ? std::string() : group);
    const auto max = readNumber(dir + "/memory.max", "");
    const auto used = readNumber(dir + "/memory.current", "");
    if (max && used) {
      const uint64_t left = *max > *used ? *max - *used : 0;
      least = least ? std::min(*least, left) : left;
    }
    if (group == "/" || group.empty()) break;
    const size_t slash = group.rfind('/');
    group = slash == 0 || slash == std::string::npos ? "/" : group.substr(0, slash);
  }
  return least;
}

}  // namespace

std::optional<uint64_t> memoryAvailable(const MemorySources& from) {
  std::optional<uint64_t> least;
  for (const auto& limit : {readNumber(from.proc + "/meminfo", "MemAvailable:", 1024),
                            addressSpaceLeft(from.proc), controlGroupLeft(from.proc, from.groups)})
    if (limit) least = least ? std::min(*least, *limit) : *limit;
  return least;
}

namespace {

QString gib(uint64_t bytes) {
  return common::translate("mazegen", "%1 GiB")
      .arg(static_cast<double>(bytes) / (1 << 30), 0, 'f', 1);
}

}  // namespace

bool memoryFor(const MazegenOptions& o) {
  const uint64_t needed = bytesNeeded(o);
  const auto available = memoryAvailable();
  if (!available || needed <= *available) return true;
  QString line = common::translate("mazegen", "%1 needs about %2 of memory, and %3 is available")
                     .arg(QString::fromStdString(sizeText(o)), gib(needed), gib(*available));
  // Pictures and frames grow with the square of the pixels a cell: when they are most of it, the
  // way out is fewer pixels, not a smaller maze.
  MazegenOptions onePixel = o;
  onePixel.pitch = 1;
  const uint64_t fewer = bytesNeeded(onePixel);
  if (o.pitch > 1 && fewer < needed / 2)
    line +=
        (o.animatePath.isEmpty()
             ? common::translate("mazegen",
                                 "; most of it is the pictures at %1 pixels a cell (with --cell 1 "
                                 "about %2)")
             : common::translate("mazegen",
                                 "; most of it is the animation's frames at %1 pixels a cell (with "
                                 "--cell 1 about %2)"))
            .arg(QString::number(o.pitch), gib(fewer));
  say(line);
  return false;
}

}  // namespace cli
