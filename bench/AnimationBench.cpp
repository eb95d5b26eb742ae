// Runs kept as animations, as mazegen --animate writes them. Counters: the seconds a file takes
// and its bytes, against targets of at most 1 s and 1 MB for the designed 59x37 board's run as a
// 10-second GIF at 20 frames a second (each of the three designed methods), and at most 60 s for
// the 8K board's wall-extending run (767x429 cells) as a 30-second 1080p WebM at 30 frames a
// second, the picture at 3 pixels a cell scaled into the frame.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "animation/Animation.h"
#include "bench/Main.h"
#include "maze/Method.h"

namespace {

constexpr uint64_t kNumber = 20261215;

void animate(benchmark::State& state, const animation::AnimationRequest& request,
             const char* extension) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("run.") + QLatin1String(extension));
  const std::atomic<bool> cancel{false};
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const QString error = animation::writeAnimation(path, request, cancel);
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["seconds"] = seconds / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
  state.counters["frames"] = request.frames();
}

void designedGif(benchmark::State& state, const char* method) {
  animation::AnimationRequest request;
  request.method = maze::methodNamed(method);
  request.layout = maze::Layout::square(59, 37);
  request.number = kNumber;
  request.seconds = 10;
  request.fps = 20;
  animate(state, request, "gif");
}

void eightKWebM(benchmark::State& state) {
  animation::AnimationRequest request;
  request.method = maze::methodNamed("kabe");
  request.layout = maze::Layout::square(767, 429);
  request.number = kNumber;
  request.seconds = 30;
  request.fps = 30;
  request.pitch = 3;
  request.frameSize = QSize(1920, 1080);
  animate(state, request, "webm");
}

}  // namespace

BENCHMARK_CAPTURE(designedGif, bou_59x37_10s_20fps, "bou")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(designedGif, ana_59x37_10s_20fps, "ana")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(designedGif, kabe_59x37_10s_20fps, "kabe")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(eightKWebM)
    ->Name("webm/kabe_767x429_30s_30fps_1080p")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return runBenchmarks(argc, argv);
}
