#include "cli/Generate.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

#include "maze/Stats.h"
#include "pictures/PictureFile.h"

namespace cli {

std::unique_ptr<maze::Run> layOutRun(int32_t cols, int32_t rows) {
  auto run = std::make_unique<maze::Run>();
  run->setRecording(false);
  run->layOut(cols, rows);
  if (!run->grid().hasCells()) return nullptr;
  return run;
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

double pictureBytes(const QString& path, const MazegenOptions& o, double cells) {
  if (path.isEmpty() || path == QLatin1String("-")) return 0;
  switch (*pictures::formatOf(path)) {
    case pictures::PictureFormat::Png: return cells * o.pitch * o.pitch;  // one byte per pixel
    case pictures::PictureFormat::Pdf: return cells * kPdfBytesPerCell;
    case pictures::PictureFormat::Svg:
    case pictures::PictureFormat::Text: break;  // written as they are made
  }
  return 0;
}

}  // namespace

uint64_t bytesNeeded(const MazegenOptions& o) {
  const double cells = static_cast<double>(o.cols) * o.rows;
  if (o.compare) {
    // A maze and its statistics on every worker, and the statistics of every maze until the end.
    const double workers = std::max(1u, std::thread::hardware_concurrency());
    const double results = static_cast<double>(*o.compare) *
                           static_cast<double>(maze::methods().size()) * sizeof(maze::Statistics);
    return static_cast<uint64_t>(workers * cells * (kRunBytesPerCell + kStatsBytesPerCell) +
                                 results);
  }
  // The pictures are made one after the other; only the larger is held at any time.
  const double picture =
      std::max(pictureBytes(o.puzzlePath, o, cells), pictureBytes(o.answerPath, o, cells));
  const double stats = o.stats ? cells * kStatsBytesPerCell : 0;
  return static_cast<uint64_t>(cells * kRunBytesPerCell + std::max(picture, stats));
}

std::optional<uint64_t> memoryAvailable() {
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    try {
      return std::stoull(line.substr(13)) * 1024;  // in kB
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace cli
