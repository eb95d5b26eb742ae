#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "maze/Cell.h"
#include "maze/Explain.h"
#include "maze/Generator.h"
#include "maze/Grid.h"
#include "maze/Layout.h"
#include "maze/Random.h"

namespace maze {

// Where the route of a finished square maze runs: from (inset, inset) to the opposite corner as
// far in. Other arrangements have their layout's ends.
struct RouteEnds {
  int32_t inset = 1;
  Point start(const Grid&) const { return {inset, inset}; }
  Point goal(const Grid& grid) const { return {grid.cols() - 1 - inset, grid.rows() - 1 - inset}; }
};

// A generation method as everything that lists the methods sees it: the run, the window's
// buttons and menu, the command line, the comparisons and the tests. Adding a method is writing
// its file, its row of the table in Methods.cpp and its line in CMakeLists.txt.
struct Method {
  const char* id = "";       // ASCII, as the command line takes it
  const char* name = "";     // the program's own Japanese name, shown translated (MAZE_TEXT)
  const char* english = "";  // the usual English name
  RouteEnds ends;
  uint32_t shapes = 0;  // the arrangements it works on, as shapeBit()s
  std::unique_ptr<Generator> (*make)(Grid& grid, Random& random, const Layout& layout) = nullptr;
  // What the explanation beside the board says of it; nullptr for none.
  const Explanation* explanation = nullptr;

  bool worksOn(Shape shape) const { return (shapes & shapeBit(shape)) != 0; }
};

std::span<const Method> methods();
// By ASCII id or Japanese name; nullptr when none matches.
const Method* methodNamed(std::string_view name);

}  // namespace maze
