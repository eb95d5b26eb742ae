// Booklets as mazegen --book writes them: 100 puzzles of 59x37 and their answers, one and four
// puzzles to a page. Counters: the seconds a booklet takes and the bytes of its file, against
// targets of at most 10 s and 5 MB. Runs on Qt's offscreen platform unless another one is asked
// for; the fonts need an application object.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/Main.h"
#include "maze/Method.h"
#include "pictures/Booklet.h"

namespace {

constexpr uint64_t kFirst = 20261214;
constexpr int32_t kCount = 100;

void booklet(benchmark::State& state, int perPage) {
  pictures::BookletRequest request;
  request.method = maze::methodNamed("kabe");
  request.layout = maze::Layout::square(59, 37);
  request.first = kFirst;
  request.count = kCount;
  request.perPage = perPage;
  request.title = QStringLiteral("迷路ドリル");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.pdf"));
  const std::atomic<bool> cancel{false};
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const QString error = pictures::writeBooklet(path, request, cancel);
    seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["seconds"] = seconds / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

}  // namespace

BENCHMARK_CAPTURE(booklet, kabe_100x59x37_per_page_1, 1)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(booklet, kabe_100x59x37_per_page_4, 4)->Iterations(3)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return runBenchmarks(argc, argv);
}
