#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cli/Options.h"
#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Run.h"

namespace cli {

// A run laid out on exactly this grid, without a history; nullptr when there is no memory for
// its cells.
std::unique_ptr<maze::Run> layOutRun(int32_t cols, int32_t rows);
// The same for the layout's arrangement.
std::unique_ptr<maze::Run> layOutRun(const maze::Layout& layout);

// The arrangement the options ask for. A mask is read from its picture or drawn from its text,
// which needs a QGuiApplication for the fonts.
struct Arrangement {
  std::optional<maze::Layout> layout;  // nothing when the mask could not be made
  std::string error;                   // why not, as mazegen says it
  int32_t pieces = 1;                  // of a mask: the pieces its dark parts fell into
};
Arrangement arrangementOf(const MazegenOptions& options);
// The same, its mask's reason or pieces said; nothing when it cannot be made or a mask keeps one
// room only.
std::optional<maze::Layout> arrange(const MazegenOptions& options);
// Runs the method with the number to its end at once, as the window does at the speed bar's
// left end: the same maze the window shows for that number on a board of this grid.
void runToEnd(maze::Run& run, const maze::Method& method, uint64_t number);
// Both; nullptr when there is no memory.
std::unique_ptr<maze::Run> generateMaze(const maze::Method& method, int32_t cols, int32_t rows,
                                        uint64_t number);

// Cells of the grid the options' arrangement lies on.
double gridCells(const MazegenOptions& options);

// What a run and its pictures need at most, in bytes, beyond the program itself.
uint64_t bytesNeeded(const MazegenOptions& options);

// The least of what the machine has free (MemAvailable), what the address-space limit leaves
// (ulimit -v) and what the control groups' memory limits leave (a container's); nullopt where
// none of them says.
struct MemorySources {
  std::string proc = "/proc";
  std::string groups = "/sys/fs/cgroup";  // the control groups' own file system
};
std::optional<uint64_t> memoryAvailable(const MemorySources& from = {});
// False, with the reason said, when the work would need more memory than the machine has.
bool memoryFor(const MazegenOptions& options);

}  // namespace cli
