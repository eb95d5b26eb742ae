#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/CommandLine.h"
#include "maze/Method.h"
#include "pictures/BoardPainter.h"

namespace cli {

// What mazegen was asked to do.
struct MazegenOptions {
  const maze::Method* method = nullptr;
  int32_t cols = 0;  // odd, 7 .. kMaxSide
  int32_t rows = 0;
  std::optional<uint64_t> number;  // drawn afresh when not given
  QString puzzlePath;              // "-" is standard output
  QString answerPath;
  int pitch = pictures::BoardLayout::kPitch;
  bool stats = false;  // the finished maze's statistics on standard output
  bool json = false;   // the statistics or the comparison as JSON
  // Mazes of each method to compare, numbered from number (1 when not given), instead of a maze.
  std::optional<int32_t> compare;

  static constexpr int32_t kMaxSide = 16383;
  static constexpr int kMaxPitch = 100;
  static constexpr int32_t kMaxCompare = 100000;
  static constexpr int32_t kCompareCols = 59;  // the designed window's grid
  static constexpr int32_t kCompareRows = 37;
};

// The options, or a one-line reason why they are not usable.
struct ParsedOptions {
  MazegenOptions options;
  std::string error;
};

// Reads the arguments after the program's name. Each option is one row of a table, so a new one
// is a row and its handler.
ParsedOptions parseMazegenArgs(std::span<const std::string_view> args);

// --help and --version, the help listing the options of the same table.
std::unique_ptr<common::CommandLine> mazegenCommandLine();

}  // namespace cli
