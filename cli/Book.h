#pragma once

#include "cli/Options.h"

namespace cli {

// mazegen --book: the booklet of puzzles the options ask for, written to their PDF with the
// answers at its back; the exit status as runMazegen gives it.
int book(const MazegenOptions& options);

}  // namespace cli
