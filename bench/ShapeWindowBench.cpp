// The real window with rooms of each shape on its board: how many steps a second a run makes at
// the fastest paced speed (1 ms), the board repainting the rooms each step changed, and how long
// a whole picture of the board takes. Runs on Qt's offscreen platform unless another one is asked
// for.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include "app/MainForm.h"
#include "app/RunController.h"
#include "bench/Main.h"
#include "bench/MillionRooms.h"
#include "maze/Method.h"
#include "pictures/RoomFrame.h"
#include "pictures/RoomPicture.h"

namespace {

// Steps per second over 2.5 seconds of a recursive backtracker's run, which on a board of this
// size does not end within them: twice as many steps as rooms.
void pace(benchmark::State& state, maze::Shape shape) {
  for (auto _ : state) {
    app::TmazeTest form;
    form.resize(1920, 1080);
    form.show();
    QApplication::processEvents();
    app::RunController& controller = form.controller();
    if (shape == maze::Shape::Masked) {
      // Every square room the board holds, as a mask: square rooms drawn as shapes.
      const pictures::RoomCount rooms =
          pictures::squareRoomsFitting(controller.boardWidth(), controller.boardHeight());
      controller.setMaskLayout(
          {rooms.across, rooms.down,
           std::vector<uint8_t>(static_cast<size_t>(rooms.across) * rooms.down, 1)});
    } else if (shape != maze::Shape::Square) {
      controller.setShape(shape);
    }
    form.findChild<QScrollBar*>("Sokudo")->setValue(1);
    controller.startNumbered(*maze::methodNamed("backtracker"), 20261214);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(2500, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const maze::Run& run = controller.run();
    state.SetIterationTime(seconds);
    state.counters["steps_per_s"] = static_cast<double>(run.stepIndex()) / seconds;
    state.counters["still_running"] = run.phase() == maze::Phase::Generating;
  }
}

// A whole picture of a finished maze on the board, as a jump to the end or an instant run
// repaints it.
void wholeBoard(benchmark::State& state, maze::Shape shape) {
  maze::Run run;
  const maze::Layout layout = pictures::fitLayout(shape, 1920, 1055);
  run.layOut(layout);
  run.setAnimated(false);
  run.start(*maze::methodNamed("backtracker"), 20261214);
  run.end();
  pictures::RoomCanvas canvas(run.grid(), layout, {}, 1920, 1055);
  for (auto _ : state) canvas.paintAll();
  state.counters["rooms"] = layout.roomCount();
}

// The SVG of a finished maze of about a million rooms, as `mazegen -a maze.svg` writes it, into
// memory: the drawing alone, not the disk.
void millionRoomSvg(benchmark::State& state, maze::Layout layout) {
  maze::Run run;
  run.setRecording(false);
  run.setAnimated(false);
  run.layOut(layout);
  run.start(*maze::methodNamed("backtracker"), 20261214);
  run.end();
  const pictures::MazeView view = pictures::MazeView::of(run);
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    pictures::writeRoomSvg(out, view, pictures::PictureKind::Answer, pictures::kRoomPixels);
    bytes = out.size();
  }
  state.counters["rooms"] = layout.roomCount();
  state.counters["megabytes"] = static_cast<double>(bytes) / 1e6;
}

}  // namespace

BENCHMARK_CAPTURE(millionRoomSvg, hex1000x1000, maze::Layout::hex(1000, 1000))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(millionRoomSvg, circle, millionRoomCircle())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pace, square, maze::Shape::Square)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, hex, maze::Shape::Hex)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, triangle, maze::Shape::Triangle)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, circle, maze::Shape::Circle)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, masked, maze::Shape::Masked)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeBoard, hex, maze::Shape::Hex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeBoard, triangle, maze::Shape::Triangle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeBoard, circle, maze::Shape::Circle)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return runBenchmarks(argc, argv);
}
