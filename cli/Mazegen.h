#pragma once

#include <span>
#include <string_view>

namespace cli {

// The whole program after start-up: reads the arguments (without the program's name), makes the
// maze, writes its pictures; the exit status. 0 done, 1 a file or the memory failed, 2 a usage
// error. Messages go to standard error, one line each.
int runMazegen(std::span<const std::string_view> args);

}  // namespace cli
