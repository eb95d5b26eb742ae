#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Console output as usual, and afterwards the comparisons that matter, computed from figures of
// this same run: whole-run cost against bar-toppling, growth of the cost per cell with the board,
// and the worst single step.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that saved figures stay plain text.
  RatioReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, Run> runs_;
};
