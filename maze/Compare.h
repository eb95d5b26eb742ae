#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "maze/Method.h"
#include "maze/Stats.h"

namespace maze {

class Run;

// What to compare: the methods, count mazes each on a grid of cols x rows, with the maze numbers
// firstNumber, firstNumber + 1, ... for every method alike.
struct CompareRequest {
  int32_t cols = 59;
  int32_t rows = 37;
  int32_t count = 100;
  uint64_t firstNumber = 1;
  int32_t workers = 1;  // threads that run mazes, the calling one included; 0: one per core
  std::span<const Method> methods = maze::methods();  // rows of the table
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
  std::vector<Summary> figures;  // one per entry of statisticList(), in its order
  bool operator==(const MethodSummary&) const = default;
};

struct Comparison {
  bool complete = false;               // false when cancelled, and then without figures
  std::vector<MethodSummary> methods;  // in the order of the request's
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

// The summaries of one method's mazes, summed in their order.
MethodSummary summarize(const Method& method, std::span<const Statistics> mazes);

}  // namespace maze
