#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "animation/Animation.h"
#include "animation/VideoWriter.h"
#include "pictures/BoardImage.h"
#include "tests/Support.h"
#include "tests/animation/GifReader.h"
#include "tests/animation/VideoReader.h"
#include "tests/pictures/Mazes.h"

namespace {

using animation::AnimationRequest;

AnimationRequest squareRequest(const char* method) {
  AnimationRequest request;
  request.method = maze::methodNamed(method);
  request.layout = maze::Layout::square(21, 15);
  request.number = 7;
  request.seconds = 2;
  request.fps = 10;
  return request;
}

// The board as the window shows the run watched, stepped to each frame's step in turn.
class Board {
 public:
  explicit Board(const AnimationRequest& request)
      : board_(paintedGrid(request.layout.cols(), request.layout.rows())) {
    board_->run.setWatchedSearch(request.watchedSearch);
    EXPECT_TRUE(board_->start(*request.method, request.number));
  }
  const pictures::Bitmap& at(int64_t step) {
    while (board_->run.stepIndex() < step && board_->step()) {
    }
    return board_->painter.picture();
  }
  const pictures::BoardLayout& layout() const { return board_->painter.layout(); }

 private:
  std::unique_ptr<PaintedRun> board_;
};

int64_t lastStep(const AnimationRequest& request) {
  maze::Run run;
  run.setWatchedSearch(request.watchedSearch);
  run.layOut(request.layout);
  EXPECT_TRUE(run.start(*request.method, request.number));
  while (run.step()) {
  }
  return run.stepIndex();
}

QStringList entries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class GifOfRun : public testing::TestWithParam<const char*> {};

TEST_P(GifOfRun, EachFrameIsTheBoardAtItsStepAndTheEndIsHeld) {
  AnimationRequest request = squareRequest(GetParam());
  request.watchedSearch = true;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("run.gif"));
  std::atomic<bool> cancel{false};
  ASSERT_EQ(animation::writeAnimation(path, request, cancel), QString());

  const auto gif = animation_test::readGif(path);
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->frames.size(), 20u);
  EXPECT_TRUE(gif->loops);
  EXPECT_EQ(gif->colours, 4);
  for (size_t i = 0; i + 1 < gif->delays.size(); ++i) EXPECT_EQ(gif->delays[i], 10) << i;
  EXPECT_EQ(gif->delays.back(), 10 + 200);

  const std::vector<int64_t> steps = animation::frameSteps(lastStep(request), 20);
  Board board(request);
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(boardFault(gif->frames[i], board.at(steps[i]), board.layout()), "")
        << "frame " << i << " at step " << steps[i];
}

INSTANTIATE_TEST_SUITE_P(DesignedMethods, GifOfRun, testing::Values("bou", "ana", "kabe"));

// Mean difference per channel between a decoded frame and the picture it was made of.
double difference(const QImage& decoded, const QImage& picture) {
  const QImage want = picture.convertToFormat(QImage::Format_RGB32);
  if (decoded.size() != want.size()) return 255;
  int64_t sum = 0;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      const QRgb a = decoded.pixel(x, y);
      const QRgb b = want.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
    }
  return static_cast<double>(sum) / (3.0 * want.width() * want.height());
}

// Pixels whose colours differ; all of them when the sizes do.
int64_t pixelsApart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return int64_t{a.width()} * a.height();
  int64_t apart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      apart += (a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u);
  return apart;
}

TEST(GifOfRooms, StartsAtTheStartPatternAndEndsOnTheRoute) {
  AnimationRequest request;
  request.method = maze::methodNamed("backtracker");
  request.layout = maze::Layout::hex(7, 5);
  request.number = 3;
  request.seconds = 1;
  request.fps = 8;
  request.pitch = 6;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("hex.gif"));
  std::atomic<bool> cancel{false};
  ASSERT_EQ(animation::writeAnimation(path, request, cancel), QString());
  const auto gif = animation_test::readGif(path);
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->frames.size(), 8u);

  maze::Run run;
  run.layOut(request.layout);
  ASSERT_TRUE(run.start(*request.method, request.number));
  const auto picture = [&] {
    return pictures::boardImage(pictures::MazeView::of(run), pictures::PictureKind::Answer,
                                request.pitch)
        .convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(pixelsApart(gif->frames.front(), picture()), 0);
  while (run.step()) {
  }
  // The route's blended edges bring more colours than a GIF's table holds: the rarest are shown
  // as the nearest ones kept.
  EXPECT_LT(difference(gif->frames.back(), picture()), 1.0);
}

class VideoOfRun : public testing::TestWithParam<const char*> {};

TEST_P(VideoOfRun, HasEveryFrameAndTheHeldEndAndEachLooksLikeItsStep) {
  const QString name = QStringLiteral("run.") + QLatin1String(GetParam());
  if (!animation::canEncode(*animation::animationFormatOf(name)))
    GTEST_SKIP() << "no encoder for " << GetParam();
  const AnimationRequest request = squareRequest("kabe");
  QTemporaryDir dir;
  const QString path = dir.filePath(name);
  std::atomic<bool> cancel{false};
  ASSERT_EQ(animation::writeAnimation(path, request, cancel), QString());
  const auto video = animation_test::readVideo(path);
  ASSERT_TRUE(video);
  EXPECT_DOUBLE_EQ(video->fps, 10);
  ASSERT_EQ(video->frames.size(), 20u + 2 * 10);

  const std::vector<int64_t> steps = animation::frameSteps(lastStep(request), 20);
  maze::Run run;
  run.layOut(request.layout);
  ASSERT_TRUE(run.start(*request.method, request.number));
  for (size_t i = 0; i < video->frames.size(); ++i) {
    while (run.stepIndex() < steps[std::min(i, steps.size() - 1)] && run.step()) {
    }
    const QImage picture =
        pictures::boardImage(pictures::MazeView::of(run), pictures::PictureKind::Answer);
    EXPECT_LT(difference(video->frames[i], picture), 6.0) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, VideoOfRun, testing::Values("webm", "mp4"));

class Unwritten : public testing::TestWithParam<const char*> {};

// Cancelled, or failing where the file cannot go, nothing is left and an earlier file stays.
TEST_P(Unwritten, CancelLeavesTheEarlierFileAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("run.") + QLatin1String(GetParam()));
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }
  std::atomic<bool> cancel{false};
  const QString result = animation::writeAnimation(
      path, squareRequest("ana"), cancel, [&cancel](int done, int) { cancel = done >= 5; });
  EXPECT_EQ(result.toStdString(), "cancelled");
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
  EXPECT_EQ(entries(dir), QStringList{QFileInfo(path).fileName()});
}

TEST_P(Unwritten, AFolderThatIsNotThereGivesTheReason) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("none/run.") + QLatin1String(GetParam()));
  std::atomic<bool> cancel{false};
  EXPECT_FALSE(animation::writeAnimation(path, squareRequest("bou"), cancel).isEmpty());
  EXPECT_TRUE(entries(dir).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, Unwritten, testing::Values("gif", "webm"));

// Refused before any work, with the reason, and nothing written.
TEST(Animation, WhatCannotBeWrittenIsRefusedUpFront) {
  AnimationRequest huge = squareRequest("bou");
  huge.layout = maze::Layout::square(211, 211);
  huge.pitch = 40;
  struct Case {
    const char* name;
    AnimationRequest request;
    const char* reason;
  };
  const Case cases[] = {
      {"run.avi", squareRequest("bou"), "名前は .gif、.webm、.mp4 のどれかで終わる必要があります"},
      {"run.webm", huge,
       "動画の画面は一辺 8192 画素までですが、絵は 8440x8440 です。1 マスの画素を減らすか、"
       "絵を収める画面の大きさを指定してください"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    std::atomic<bool> cancel{false};
    EXPECT_EQ(animation::writeAnimation(dir.filePath(QLatin1String(c.name)), c.request, cancel)
                  .toStdString(),
              c.reason);
    EXPECT_TRUE(entries(dir).isEmpty());
  }
}

TEST(FrameSteps, SpreadFromTheStartPatternToTheEndEvenly) {
  struct Case {
    int64_t last;
    int frames;
    std::vector<int64_t> steps;
  };
  const Case cases[] = {
      {100, 5, {0, 25, 50, 75, 100}},
      {3, 7, {0, 1, 1, 2, 2, 3, 3}},  // fewer steps than frames: steps shown more than once
      {9, 1, {9}},                    // one frame: the finished maze
      {0, 3, {0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(animation::frameSteps(c.last, c.frames), c.steps) << c.last << " in " << c.frames;
}

}  // namespace
