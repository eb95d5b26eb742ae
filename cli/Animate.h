#pragma once

#include <cstdint>

#include "cli/Options.h"
#include "maze/Layout.h"

namespace cli {

// Keeps the run of the options' method and number on the layout as the animation --animate
// names, with a bar on the terminal; Ctrl+C leaves nothing of it. The exit status.
int animate(const MazegenOptions& options, const maze::Layout& layout, uint64_t number);

}  // namespace cli
