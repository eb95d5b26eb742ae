#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "maze/Layout.h"
#include "maze/Method.h"
#include "maze/Stats.h"

namespace maze {

class Run;

// What to compare: the methods, count mazes each on a grid of cols x rows, with the maze numbers
// firstNumber, firstNumber + 1, ... for every method alike; or, given a layout, on its
// arrangement instead, cols and rows then unused.
struct CompareRequest {
  int32_t cols = 59;
  int32_t rows = 37;
  int32_t count = 100;
  uint64_t firstNumber = 1;
  int32_t workers = 1;  // threads that run mazes, the calling one included; 0: one per core
  std::span<const Method> methods = maze::methods();  // rows of the table
  std::optional<Layout> layout = std::nullopt;

  // What the mazes are laid out on: the layout, or square cols x rows.
  Layout arrangement() const { return layout ? *layout : Layout::square(cols, rows); }
};

// One statistic over a method's mazes; sd is the sample standard deviation (0 below two mazes).
struct Summary {
  double mean = 0;
  double sd = 0;
  double min = 0;
  double max = 0;
  bool operator==(const Summary&) const = default;
};

struct MethodSummary {
  const Method* method = nullptr;
  std::vector<Summary> figures;  // one per entry of statisticList(shape), in its order
  bool operator==(const MethodSummary&) const = default;
};

// The methods of the request that do not work on its arrangement have no row: they are listed
// apart, so that a table of hexagons says which methods it leaves out rather than showing figures
// of mazes that were never made.
struct Comparison {
  bool complete = false;               // false when cancelled, and then without figures
  std::vector<MethodSummary> methods;  // in the order of the request's
  std::vector<const Method*> skipped;  // the request's methods that do not run on its arrangement
  Shape shape = Shape::Square;         // the arrangement compared, whose figures the rows hold
  bool operator==(const Comparison&) const = default;
};

// Mazes done of all; called on the thread that called compare(), after each maze that thread
// ran and once at the end.
using CompareProgress = std::function<void(int64_t done, int64_t total)>;

// Runs the comparison and reduces it in a fixed order, so the same request gives the same figures
// however many workers share the mazes. Setting cancel stops it within a few thousand phases.
Comparison compare(const CompareRequest& request, const std::atomic<bool>& cancel,
                   const CompareProgress& progress = {});

// One maze of a comparison, on a fresh grid of the run's, unrecorded; nothing when cancelled
// during the run.
std::optional<Statistics> compareOne(Run& run, const Method& method, int32_t cols, int32_t rows,
                                     uint64_t number, const std::atomic<bool>& cancel);
// The same on the layout's arrangement; all zero when the method does not run on it.
std::optional<Statistics> compareOne(Run& run, const Method& method, const Layout& layout,
                                     uint64_t number, const std::atomic<bool>& cancel);

// The summaries of one method's mazes, summed in their order, of the arrangement's figures.
MethodSummary summarize(const Method& method, std::span<const Statistics> mazes,
                        Shape shape = Shape::Square);

}  // namespace maze
