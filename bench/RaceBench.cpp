// The race window with four boards at its fastest paced speed (1 ms): how many steps a second
// each board makes while one timer steps them all and every board repaints what its step changed.
// Runs on Qt's offscreen platform with a 1600x1000 screen, on which the race takes the main
// window's designed 59x37 grid, unless another platform is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <string>

#include "app/MainForm.h"
#include "app/RaceWindow.h"
#include "app/RunController.h"
#include "bench/Main.h"
#include "maze/Method.h"

namespace {

// Maze 2026 on 59x37 takes Aldous–Broder some 6200 steps and Wilson some 3600: neither ends
// within the measurement.
constexpr const char* kMethods[] = {"aldous-broder", "wilson", "aldous-broder", "wilson"};
constexpr uint64_t kNumber = 2026;
constexpr int kMilliseconds = 2500;

void race(benchmark::State& state) {
  for (auto _ : state) {
    app::TmazeTest form;
    form.show();
    QApplication::processEvents();
    auto* sokudo = form.findChild<QScrollBar*>("Sokudo");
    sokudo->setValue(0);
    form.controller().startNumbered(*maze::methodNamed("kabe"), kNumber);
    // The race opens at the main window's pace and with its maze number.
    sokudo->setValue(1);
    app::showRaceWindow(form, form.controller());
    auto* window = form.findChild<app::RaceWindow*>();
    window->findChild<QComboBox*>("mode")->setCurrentIndex(0);
    window->findChild<QSpinBox*>("count")->setValue(4);
    for (int i = 0; i < 4; ++i) {
      auto* box = window->findChild<QComboBox*>(QStringLiteral("choice%1").arg(i));
      box->setCurrentIndex(box->findText(QString::fromUtf8(maze::methodNamed(kMethods[i])->name)));
    }
    long ticks = 0;
    const QTimer* timer = window->findChild<QTimer*>("raceTimer");
    QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    window->findChild<QPushButton*>("start")->click();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(kMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    double slowest = 1e300;
    int running = 0;
    for (int i = 0; i < window->boardCount(); ++i) {
      const double rate = static_cast<double>(window->steps(i)) / seconds;
      state.counters["steps_per_s_" + std::to_string(i)] = rate;
      slowest = std::min(slowest, rate);
      running += window->board(i).run().canForward() ? 1 : 0;
    }
    const maze::Layout& layout = window->board(0).run().layout();
    state.SetIterationTime(seconds);
    state.counters["slowest_steps_per_s"] = slowest;
    state.counters["ticks_per_s"] = static_cast<double>(ticks) / seconds;
    state.counters["still_running"] = running;
    state.counters["cols"] = layout.cols();
    state.counters["rows"] = layout.rows();
  }
}

}  // namespace

BENCHMARK(race)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  // A screen large enough that a quarter of it holds the designed board.
  QTemporaryDir dir;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && dir.isValid()) {
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
      file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1600,
                   "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  }
  QApplication app(argc, argv);
  return runBenchmarks(argc, argv);
}
