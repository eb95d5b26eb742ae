// The real window: how many steps a second its timer achieves at the fastest speed
// positions, and how much memory it holds with a whole 8K board. Runs on Qt's offscreen platform
// unless another one is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <fstream>
#include <string>

#include "app/MainForm.h"
#include "app/RunController.h"
#include "bench/Main.h"

namespace {

// Phase calls per second while a run is under way, over at least two seconds. The board is large
// enough that the run does not end before the measurement does. Bar-toppling is used because its
// cursor tells how many pillars, and so how many step calls, are done. With panels, the
// explanation and the timeline are shown and follow every step, as in a classroom.
void pace(benchmark::State& state, int position, bool panels = false) {
  for (auto _ : state) {
    app::TmazeTest form;
    form.resize(1920, 1080);
    form.show();
    form.setExplanationsShown(panels);
    form.setTimelineShown(panels);
    QApplication::processEvents();
    form.findChild<QScrollBar*>("Sokudo")->setValue(position);
    long ticks = 0;
    const QTimer* timer = form.findChild<QTimer*>("Timer1");
    QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    form.findChild<QPushButton*>("Bou")->click();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(2500, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const maze::Run& run = form.controller().run();
    const maze::Point pillar = run.cursor();
    const long steps =
        static_cast<long>((pillar.y - 2) / 2) * ((run.grid().cols() - 3) / 2) + (pillar.x - 2) / 2;
    state.SetIterationTime(seconds);
    state.counters["calls_per_s"] = static_cast<double>(steps) / seconds;
    state.counters["ticks_per_s"] = static_cast<double>(ticks) / seconds;
    state.counters["interval_ms"] = timer->interval();
    state.counters["still_running"] = run.phase() == maze::Phase::Generating;
  }
}

// Peak resident memory in MiB since the last reset.
double peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

void memory8K(benchmark::State& state) {
  for (auto _ : state) {
    resetPeakResident();
    const double before = peakResidentMiB();
    app::TmazeTest form;
    form.resize(7680, 4320);
    form.show();
    QApplication::processEvents();
    form.findChild<QScrollBar*>("Sokudo")->setValue(0);
    form.findChild<QPushButton*>("Kabe")->click();
    QApplication::processEvents();
    const app::RunController& controller = form.controller();
    const pictures::Bitmap& picture = controller.picture();
    constexpr double kMiB = 1 << 20;
    state.counters["peak_MiB"] = peakResidentMiB();
    state.counters["before_MiB"] = before;
    state.counters["cells_MiB"] = static_cast<double>(controller.run().grid().heldBytes()) / kMiB;
    state.counters["bitmap_MiB"] =
        static_cast<double>(picture.width()) * picture.height() * sizeof(uint32_t) / kMiB;
    state.counters["held_MiB"] = static_cast<double>(controller.heldBytes()) / kMiB;
  }
}

}  // namespace

BENCHMARK_CAPTURE(pace, position1, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, position1_panels, 1, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, position10, 10)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memory8K)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return runBenchmarks(argc, argv);
}
