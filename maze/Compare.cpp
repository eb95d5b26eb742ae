#include "maze/Compare.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <thread>

#include "maze/Run.h"

namespace maze {

namespace {

// A cancel is seen within this many steps; checking is a relaxed load, far cheaper than a step.
constexpr int64_t kStepsBetweenChecks = 4096;

// The mazes of a comparison, shared out one at a time so that workers finish together; each
// result has its own slot, so the reduction sees them in the same order whoever ran them.
class Jobs {
 public:
  Jobs(const CompareRequest& request, std::span<const Method* const> methods,
       const std::atomic<bool>& cancel)
      : request_(request),
        methods_(methods),
        layout_(request.arrangement()),
        cancel_(cancel),
        total_(static_cast<int64_t>(methods.size()) * request.count),
        results_(static_cast<size_t>(total_)) {}

  int64_t total() const { return total_; }
  int64_t done() const { return done_.load(); }
  bool stopped() const { return cancel_.load(std::memory_order_relaxed) || failed_.load(); }
  const std::vector<Statistics>& results() const { return results_; }

  // Runs mazes until none is left or the comparison stops; report follows each of them. An
  // exception stops every worker and is kept for the caller.
  void work(std::exception_ptr& error, const std::function<void()>& report) noexcept {
    try {
      Run run;
      for (int64_t job = next_++; job < total_ && !stopped(); job = next_++) {
        const auto method = static_cast<size_t>(job / request_.count);
        const auto index = static_cast<uint64_t>(job % request_.count);
        const auto stats =
            compareOne(run, *methods_[method], layout_, request_.firstNumber + index, cancel_);
        if (!stats) return;
        results_[static_cast<size_t>(job)] = *stats;
        ++done_;
        if (report) report();
      }
    } catch (...) {
      error = std::current_exception();
      failed_ = true;
    }
  }

 private:
  const CompareRequest& request_;
  std::span<const Method* const> methods_;
  const Layout layout_;
  const std::atomic<bool>& cancel_;
  const int64_t total_;
  std::vector<Statistics> results_;
  std::atomic<int64_t> next_{0};
  std::atomic<int64_t> done_{0};
  std::atomic<bool> failed_{false};
};

int32_t workerCount(const CompareRequest& request, int64_t total) {
  int64_t n = request.workers > 0 ? request.workers : std::thread::hardware_concurrency();
  return static_cast<int32_t>(std::clamp<int64_t>(n, 1, std::max<int64_t>(total, 1)));
}

}  // namespace

std::optional<Statistics> compareOne(Run& run, const Method& method, int32_t cols, int32_t rows,
                                     uint64_t number, const std::atomic<bool>& cancel) {
  return compareOne(run, method, Layout::square(cols, rows), number, cancel);
}

std::optional<Statistics> compareOne(Run& run, const Method& method, const Layout& layout,
                                     uint64_t number, const std::atomic<bool>& cancel) {
  if (!method.worksOn(layout.shape())) return Statistics{};
  run.setRecording(false);
  // A fresh grid each time: a maze must not depend on whatever the one before it left.
  run.layOut(layout);
  // One step at a time, as the timer takes them, so that a cancel is seen mid-run; the cells and
  // the steps are the same as an instant run's.
  run.setAnimated(true);
  run.start(method, number);
  // The start pattern was the first step.
  for (int64_t step = 2; run.phase() != Phase::Idle; ++step) {
    if (step % kStepsBetweenChecks == 0 && cancel.load(std::memory_order_relaxed))
      return std::nullopt;
    run.step();
  }
  return statistics(run.grid(), layout, method, run.calls());
}

MethodSummary summarize(const Method& method, std::span<const Statistics> mazes, Shape shape) {
  MethodSummary summary{&method, {}};
  const auto n = static_cast<double>(mazes.size());
  for (const Statistic& statistic : statisticList(shape)) {
    Summary s;
    if (!mazes.empty()) {
      s.min = s.max = statistic.value(mazes.front());
      double sum = 0;
      for (const Statistics& m : mazes) {
        const double v = statistic.value(m);
        sum += v;
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
      }
      s.mean = sum / n;
      double squares = 0;
      for (const Statistics& m : mazes) squares += std::pow(statistic.value(m) - s.mean, 2);
      s.sd = mazes.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    }
    summary.figures.push_back(s);
  }
  return summary;
}

Comparison compare(const CompareRequest& request, const std::atomic<bool>& cancel,
                   const CompareProgress& progress) {
  Comparison table;
  table.shape = request.arrangement().shape();
  std::vector<const Method*> runnable;
  for (const Method& m : request.methods) {
    if (m.worksOn(table.shape))
      runnable.push_back(&m);
    else
      table.skipped.push_back(&m);
  }
  if (request.count <= 0) {
    table.complete = true;
    for (const Method* m : runnable) table.methods.push_back(summarize(*m, {}, table.shape));
    return table;
  }
  Jobs jobs(request, runnable, cancel);
  const auto report = [&] {
    if (progress) progress(jobs.done(), jobs.total());
  };
  const auto workers = static_cast<size_t>(workerCount(request, jobs.total()));
  std::vector<std::exception_ptr> errors(workers);
  std::vector<std::thread> helpers;
  try {
    for (size_t i = 1; i < workers; ++i)
      helpers.emplace_back([&jobs, &error = errors[i]] { jobs.work(error, {}); });
  } catch (const std::system_error&) {
    // No thread to be had: the workers already running share the mazes.
  }
  jobs.work(errors[0], report);
  for (std::thread& t : helpers) t.join();
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
  if (jobs.stopped() || jobs.done() != jobs.total()) return table;
  report();
  const auto& all = jobs.results();
  const auto count = static_cast<size_t>(request.count);
  for (size_t m = 0; m < runnable.size(); ++m)
    table.methods.push_back(
        summarize(*runnable[m], std::span(all).subspan(m * count, count), table.shape));
  table.complete = true;
  return table;
}

}  // namespace maze
