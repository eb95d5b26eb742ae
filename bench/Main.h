#pragma once

#include <benchmark/benchmark.h>

// What every benchmark program's main does once its benchmarks are registered: reads Google
// Benchmark's flags, runs what they select through the reporter (the console's without one) and
// gives main its exit code.
inline int runBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (reporter)
    benchmark::RunSpecifiedBenchmarks(reporter);
  else
    benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
