#include "bench/Ratios.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "maze/Method.h"

namespace {

constexpr const char* kSmall = "600x375";
constexpr const char* kLarge = "7680x4295";

// The random walks cannot be as quick as a method that does useful work at every step.
double wholeRunTarget(std::string_view id) {
  return id == "aldous-broder" ? 20 : id == "wilson" ? 10 : 2;
}

}  // namespace

RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs)
    if (!run.error_occurred && run.run_type == Run::RT_Iteration) runs_[run.benchmark_name()] = run;
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  // By name, or by name followed by a "/..." suffix such as "/iterations:5".
  auto find = [this](const std::string& name) -> const Run* {
    auto it = runs_.lower_bound(name);
    if (it == runs_.end()) return nullptr;
    if (it->first == name || it->first.rfind(name + "/", 0) == 0) return &it->second;
    return nullptr;
  };
  auto counter = [](const Run* run, const char* name) {
    auto it = run->counters.find(name);
    return it == run->counters.end() ? 0.0 : static_cast<double>(it->second);
  };

  std::printf("\nComparisons (same run)\n");
  const Run* bou = find(std::string("WholeRun/bou/") + kLarge);
  for (const maze::Method& row : maze::methods()) {
    const char* method = row.id;
    const std::string m = method;
    const Run* large = find("WholeRun/" + m + "/" + kLarge);
    const Run* small = find("WholeRun/" + m + "/" + kSmall);
    const Run* floor = find("StartPattern/" + m + "/" + kLarge);
    if (large && bou)
      std::printf("  %-13s whole run on %s: %6.2f x bar-toppling (target <= %g)\n", method, kLarge,
                  large->GetAdjustedRealTime() / bou->GetAdjustedRealTime(), wholeRunTarget(m));
    if (large && floor)
      std::printf("  %-13s whole run on %s: %6.2f x painting its start pattern\n", method, kLarge,
                  large->GetAdjustedRealTime() / floor->GetAdjustedRealTime());
    if (large && small)
      std::printf("  %-13s time per cell, %s over %s: %6.2f (target <= 1.5)\n", method, kLarge,
                  kSmall, counter(large, "per_cell") / counter(small, "per_cell"));
    if (const Run* worst = find("WorstPhase/" + m + "/" + kLarge))
      std::printf(
          "  %-13s longest call on %s over %.0f calls (target <= 1 ms): step %.3f ms, "
          "start %.3f ms, solve %.3f ms\n",
          method, kLarge, counter(worst, "calls"), counter(worst, "step_ms"),
          counter(worst, "start_ms"), counter(worst, "solve_ms"));
  }
}
