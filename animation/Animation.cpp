#include "animation/Animation.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "animation/GifWriter.h"
#include "animation/VideoWriter.h"
#include "common/Language.h"
#include "maze/Run.h"
#include "pictures/BoardImage.h"
#include "pictures/MazeView.h"

namespace animation {

int AnimationRequest::frames() const {
  return std::max(1, static_cast<int>(std::lround(seconds * fps)));
}

std::optional<AnimationFormat> animationFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("gif")) return AnimationFormat::Gif;
  if (suffix == QLatin1String("webm")) return AnimationFormat::WebM;
  if (suffix == QLatin1String("mp4")) return AnimationFormat::Mp4;
  return std::nullopt;
}

std::vector<int64_t> frameSteps(int64_t lastStep, int frames) {
  std::vector<int64_t> steps(static_cast<size_t>(std::max(frames, 1)), lastStep);
  for (int i = 0; i + 1 < frames; ++i)
    steps[static_cast<size_t>(i)] = static_cast<int64_t>(
        std::llround(static_cast<double>(lastStep) * i / static_cast<double>(frames - 1)));
  return steps;
}

namespace {

// The run as the window shows it watched, step by step, with nothing recorded: replaying it from
// its number costs a second run but no history, whatever the size of the grid.
bool startRun(maze::Run& run, const AnimationRequest& request) {
  run.setRecording(false);
  run.setAnimated(true);
  run.setWatchedSearch(request.watchedSearch);
  run.setPuzzle(request.puzzle);
  run.setSolver(request.solver);
  run.layOut(request.layout);
  return run.start(*request.method, request.number);
}

QImage pictureOf(const maze::Run& run, const AnimationRequest& request) {
  pictures::MazeView view = pictures::MazeView::of(run, request.palette);
  view.thinWalls = request.thinWalls;
  return pictures::boardImage(view, pictures::PictureKind::Answer, request.pitch);
}

// The steps the run takes after its start pattern, and the finished maze's picture; nothing when
// cancelled or no maze came out.
std::optional<int64_t> stepsOf(const AnimationRequest& request, const std::atomic<bool>& cancel,
                               QImage& last) {
  maze::Run run;
  if (!startRun(run, request)) return std::nullopt;
  for (int64_t steps = 1; run.step(); ++steps)
    if (steps % 4096 == 0 && cancel.load()) return std::nullopt;
  if (!run.finished()) return std::nullopt;
  last = pictureOf(run, request);
  return run.stepIndex();
}

void moveTo(maze::Run& run, int64_t step) {
  while (run.stepIndex() < step && run.step()) {
  }
}

QSize evenSize(QSize size) {
  return {size.width() + size.width() % 2, size.height() + size.height() % 2};
}

// A video's frame for the picture: the size asked for, or the picture's made even; empty, with
// the reason, when it is beyond what the encoders take in good time.
QSize videoFrame(const AnimationRequest& request, QSize picture, QString& error) {
  const QSize frame = request.frameSize.isEmpty() ? evenSize(picture) : request.frameSize;
  if (std::max(frame.width(), frame.height()) <= AnimationRequest::kMaxVideoSide) return frame;
  error = common::translateMessage(
              "animation",
              "動画の画面は一辺 %1 画素までですが、絵は %2x%3 です。1 マスの画素を減らすか、"
              "絵を収める画面の大きさを指定してください")
              .arg(AnimationRequest::kMaxVideoSide)
              .arg(picture.width())
              .arg(picture.height());
  return {};
}

std::unique_ptr<FrameWriter> openWriter(const QString& path, AnimationFormat format,
                                        const AnimationRequest& request, const QImage& first,
                                        const QImage& last, QString& error) {
  if (format == AnimationFormat::Gif) {
    const QImage samples[] = {first, last};
    return openGif(path, first.size(), request.fps, samples, error);
  }
  const QSize frame = videoFrame(request, first.size(), error);
  if (frame.isEmpty()) return nullptr;
  return openVideo(path, format, first.size(), frame, request.fps, request.palette.floor, error);
}

}  // namespace

QString writeAnimation(const QString& path, const AnimationRequest& request,
                       const std::atomic<bool>& cancel, const AnimationProgress& progress) {
  const std::optional<AnimationFormat> format =
      request.format ? request.format : animationFormatOf(path);
  if (!format)
    return common::translateMessage("animation",
                                    "名前は .gif、.webm、.mp4 のどれかで終わる必要があります");
  const int count = request.frames();
  if (progress) progress(0, count);
  maze::Run run;
  if (!startRun(run, request))
    return common::translateMessage("animation", "この盤には迷路を作れません");
  QImage picture = pictureOf(run, request);
  if (picture.isNull())
    return common::translateMessage("animation", "動画の絵を作るメモリが足りません");
  // Refused before the run is counted, which on a large grid takes a while.
  QString error;
  if (*format != AnimationFormat::Gif && videoFrame(request, picture.size(), error).isEmpty())
    return error;
  QImage last;
  const std::optional<int64_t> lastStep = stepsOf(request, cancel, last);
  if (!lastStep)
    return cancel.load() ? QStringLiteral("cancelled")
                         : common::translateMessage("animation", "この盤には迷路を作れません");
  if (last.isNull())
    return common::translateMessage("animation", "動画の絵を作るメモリが足りません");
  const std::vector<int64_t> steps = frameSteps(*lastStep, count);
  const std::unique_ptr<FrameWriter> writer =
      openWriter(path, *format, request, picture, last, error);
  if (!writer) return error;
  const int held = 1 + AnimationRequest::kHoldSeconds * request.fps;
  for (int i = 0; i < count; ++i) {
    if (cancel.load()) return QStringLiteral("cancelled");
    if (run.stepIndex() != steps[static_cast<size_t>(i)]) {
      moveTo(run, steps[static_cast<size_t>(i)]);
      picture = pictureOf(run, request);
      if (picture.isNull())
        return common::translateMessage("animation", "動画の絵を作るメモリが足りません");
    }
    if (!writer->add(picture, i + 1 == count ? held : 1)) return writer->error();
    if (progress) progress(i + 1, count);
  }
  if (!writer->finish()) return writer->error();
  return {};
}

}  // namespace animation
