#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "animation/FrameWriter.h"
#include "common/CommandLine.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Puzzle.h"
#include "maze/Solver.h"
#include "pictures/BoardPainter.h"
#include "pictures/PictureFile.h"

namespace cli {

// What mazegen was asked to do.
struct MazegenOptions {
  const maze::Method* method = nullptr;
  // The arrangement of rooms; Masked for a mask from a picture (maskPath) or a text (maskText).
  maze::Shape shape = maze::Shape::Square;
  QString maskPath;
  QString maskText;
  // Square: cells, odd, 7 .. kMaxSide. Hexagons, triangles and masks: rooms across and down,
  // kMinRooms .. kMaxRooms. Circle: rings in cols (kMinRings .. kMaxRings), rows 0.
  int32_t cols = 0;
  int32_t rows = 0;
  std::optional<uint64_t> number;  // drawn afresh when not given
  QString puzzlePath;              // "-" is standard output
  QString answerPath;
  int pitch = pictures::BoardLayout::kPitch;
  bool thinWalls = false;  // walls drawn as lines between the rooms; always, but on squares
  bool stats = false;      // the finished maze's statistics on standard output
  bool json = false;       // the statistics or the comparison as JSON
  // Mazes of each method to compare, numbered from number (1 when not given), instead of a maze.
  std::optional<int32_t> compare;
  // Loops, where the route runs and doors in the outer wall.
  maze::PuzzleOptions puzzle;
  bool givenEnds = false;  // --ends X1,Y1:X2,Y2, checked against the arrangement once made
  // The way the maze is solved; nullptr for the default.
  const maze::SolverKind* solver = nullptr;
  // Mazes to solve with every solver, numbered from number (1 when not given), instead of a maze.
  std::optional<int32_t> compareSolvers;
  // Numbers to try from number on, keeping the hardest maze.
  std::optional<int32_t> hardest;
  // A booklet of so many puzzles into puzzlePath (a PDF), numbered from number on, answers at
  // the back; per page, the paper and a title line.
  std::optional<int32_t> book;
  int perPage = 0;  // 0: not given (1)
  QString paper;    // empty: not given (A4)
  QString title;
  // The run kept as an animation (.gif, .webm, .mp4): its length, rate, a video's frame size
  // (empty: the picture's) and whether the route search is shown a move at a time.
  QString animatePath;
  double seconds = 0;  // 0: not given (10)
  int fps = 0;         // 0: not given (20)
  int frameWidth = 0;
  int frameHeight = 0;
  bool watchSearch = false;
  // The format of a file named without a known extension (/dev/stdout, a pipe): "png", "svg",
  // "pdf", "txt", "json", "gif", "webm" or "mp4"; empty when not given.
  QString format;

  static constexpr int32_t kMaxSide = 16383;
  // The least a grid holds is six cells a side: three rooms, or four rings (seven rows).
  static constexpr int32_t kMinRooms = 3;
  static constexpr int32_t kMaxRooms = 8191;  // a grid of 2 * 8191 + 1 cells at most
  static constexpr int32_t kMinRings = 4;
  static constexpr int32_t kMaxRings = 1000;
  static constexpr int kMaxPitch = 100;
  static constexpr int32_t kMaxCompare = 100000;
  static constexpr int32_t kCompareCols = 59;  // the designed window's grid
  static constexpr int32_t kCompareRows = 37;
  static constexpr int32_t kMaxHardest = 100000;
  static constexpr int32_t kMaxBook = 1000;
};

// The options, or a one-line reason why they are not usable.
struct ParsedOptions {
  MazegenOptions options;
  std::string error;
};

// The arrangement's name as --shape takes it ("mask" for a mask), and the size as -s gives it
// ("59x37", "12 rings").
const char* shapeName(maze::Shape shape);
std::string sizeText(const MazegenOptions& options);
// How a file of these options is written: by its name's extension where it has a known one,
// else as --format says. A picture's format, the graph (JSON) or an animation's format.
std::optional<pictures::PictureFormat> pictureFormatOf(const MazegenOptions& o,
                                                       const QString& path);
bool isJsonOutput(const MazegenOptions& o, const QString& path);
std::optional<animation::AnimationFormat> animationFormatOf(const MazegenOptions& o);

// Reads the arguments after the program's name. Each option is one row of a table, so a new one
// is a row and its handler.
ParsedOptions parseMazegenArgs(std::span<const std::string_view> args);

// --help and --version, the help listing the options of the same table.
std::unique_ptr<common::CommandLine> mazegenCommandLine();

}  // namespace cli
