#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "animation/VideoWriter.h"
#include "pictures/AtomicFile.h"
#include "tests/animation/VideoReader.h"

namespace {

using animation::AnimationFormat;
using animation::canEncode;
using animation::openVideo;

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffe01010;
constexpr QRgb kPeach = 0xffffdab9;
constexpr QRgb kNavy = 0xff203080;
constexpr int kFps = 30;
const QSize kSize(60, 40);

struct Case {
  AnimationFormat format;
  const char* extension;
  const char* codec;
};

std::string nameOf(const testing::TestParamInfo<Case>& info) { return info.param.extension; }

// A board-like picture in the board's four colours: a ground, bars two pixels wide of a second
// colour every sixth column (a video keeps colour at half the resolution), and a big red square
// that must still read as red after the encoding.
QImage indexedPicture(int ground, int bars, QRect square) {
  QImage image(kSize, QImage::Format_Indexed8);
  image.setColorTable({kBlack, kWhite, kRed, kPeach});
  image.fill(ground);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (x % 6 < 2) image.setPixel(x, y, bars);
  for (int y = square.top(); y <= square.bottom(); ++y)
    for (int x = square.left(); x <= square.right(); ++x) image.setPixel(x, y, 2);
  return image;
}

// The largest of the three channels' mean absolute differences.
double meanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sums[3] = {};
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      sums[0] += std::abs(qRed(p) - qRed(q));
      sums[1] += std::abs(qGreen(p) - qGreen(q));
      sums[2] += std::abs(qBlue(p) - qBlue(q));
    }
  return *std::max_element(sums, sums + 3) / (x.width() * x.height());
}

testing::AssertionResult looksLike(const QImage& frame, QPoint at, QRgb want) {
  const QRgb got = frame.pixel(at);
  if (std::abs(qRed(got) - qRed(want)) <= 8 && std::abs(qGreen(got) - qGreen(want)) <= 8 &&
      std::abs(qBlue(got) - qBlue(want)) <= 8)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "at (" << at.x() << "," << at.y() << ") " << QString::number(got, 16).toStdString()
         << " instead of " << QString::number(want, 16).toStdString();
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class VideoWriterTest : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (!canEncode(GetParam().format)) GTEST_SKIP() << "no encoder for " << GetParam().extension;
  }
  QString pathOf(const QString& name) const {
    return dir.filePath(name + "." + GetParam().extension);
  }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  std::unique_ptr<animation::FrameWriter> open(const QString& path, QSize frameSize = kSize) {
    return openVideo(path, GetParam().format, kSize, frameSize, kFps, kNavy, error);
  }

  QTemporaryDir dir;
  QString error;
};

// Three different pictures, the last held as a run's end is: every frame reads back, in order,
// as its picture, at the rate asked for, in the format's codec.
TEST_P(VideoWriterTest, EveryFrameReadsBackAsItsPicture) {
  QImage rgb(kSize, QImage::Format_RGB32);
  rgb.fill(kPeach);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (y % 8 < 2) rgb.setPixel(x, y, kBlack);
  for (int y = 20; y < 40; ++y)
    for (int x = 0; x < 24; ++x) rgb.setPixel(x, y, kRed);
  const std::vector<std::pair<QImage, int>> shown = {
      {indexedPicture(1, 0, QRect(30, 10, 20, 20)), 1},
      {indexedPicture(0, 3, QRect(4, 4, 20, 20)), 2},
      {rgb, 1 + 2 * kFps},
  };
  const QPoint squares[] = {{40, 20}, {14, 14}, {12, 30}};

  const QString path = pathOf("run");
  const auto writer = open(path);
  ASSERT_TRUE(writer) << error.toStdString();
  for (const auto& [picture, frames] : shown) ASSERT_TRUE(writer->add(picture, frames));
  ASSERT_TRUE(writer->finish()) << writer->error().toStdString();
  EXPECT_EQ(entries(), QStringList{QFileInfo(path).fileName()});

  const std::optional<animation_test::Video> video = animation_test::readVideo(path);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->codec, GetParam().codec);
  EXPECT_DOUBLE_EQ(video->fps, kFps);
  ASSERT_EQ(video->frames.size(), 1 + 2 + 1 + 2 * kFps);
  size_t next = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    for (int repeat = 0; repeat < shown[i].second; ++repeat, ++next) {
      SCOPED_TRACE(testing::Message() << "picture " << i << ", frame " << next);
      const QImage& frame = video->frames[next];
      ASSERT_EQ(frame.size(), kSize);
      EXPECT_LT(meanDifference(frame, shown[i].first), 8);
      EXPECT_TRUE(looksLike(frame, squares[i], kRed));
    }
}

// A picture of another shape than the frames fills them one way and leaves even margins of the
// background the other way.
TEST_P(VideoWriterTest, OtherSizesAreFittedAndCentredOnTheBackground) {
  QImage red(kSize, QImage::Format_Indexed8);
  red.setColorTable({kBlack, kRed});
  red.fill(1);
  const struct {
    QSize frame;
    QRect place;
  } fits[] = {{{120, 120}, {0, 20, 120, 80}}, {{200, 80}, {40, 0, 120, 80}}};
  for (const auto& fit : fits) {
    SCOPED_TRACE(testing::Message() << fit.frame.width() << "x" << fit.frame.height());
    const QString path = pathOf(QStringLiteral("fit%1").arg(fit.frame.width()));
    const auto writer = open(path, fit.frame);
    ASSERT_TRUE(writer) << error.toStdString();
    ASSERT_TRUE(writer->add(red, 2));
    ASSERT_TRUE(writer->finish()) << writer->error().toStdString();
    const std::optional<animation_test::Video> video = animation_test::readVideo(path);
    ASSERT_TRUE(video);
    ASSERT_EQ(video->frames.size(), 2u);
    const QImage& frame = video->frames.back();
    ASSERT_EQ(frame.size(), fit.frame);
    const QRect frameRect(QPoint(0, 0), fit.frame);
    const QRect inside = fit.place.adjusted(6, 6, -6, -6);
    const QRect outside = fit.place.adjusted(-6, -6, 6, 6);
    EXPECT_TRUE(looksLike(frame, fit.place.center(), kRed));
    for (const QPoint& corner : {inside.topLeft(), inside.bottomRight()})
      EXPECT_TRUE(looksLike(frame, corner, kRed));
    const QPoint middle = fit.place.center();
    for (const QPoint& margin :
         {QPoint(outside.left(), middle.y()), QPoint(outside.right(), middle.y()),
          QPoint(middle.x(), outside.top()), QPoint(middle.x(), outside.bottom())})
      if (frameRect.contains(margin)) {
        EXPECT_TRUE(looksLike(frame, margin, kNavy));
      }
  }
}

TEST_P(VideoWriterTest, RefusesWhatItCannotWriteWithAReasonAndLeavesNothing) {
  for (const QSize odd : {QSize(61, 40), QSize(60, 41), QSize(0, 0)}) {
    EXPECT_FALSE(open(pathOf("odd"), odd));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_FALSE(open(dir.filePath("no-such-folder/run." + QString(GetParam().extension))));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(entries().isEmpty());

  const auto writer = open(pathOf("run"));
  ASSERT_TRUE(writer);
  EXPECT_FALSE(writer->add(QImage(QSize(40, 60), QImage::Format_RGB32), 1));
  EXPECT_FALSE(writer->error().isEmpty());
}

// An earlier file stays as it was until a video is finished in its place and wholly written: a
// writer given up on, or a disk that takes only some of the bytes, leaves it and nothing else.
TEST_P(VideoWriterTest, ReplacesAnEarlierFileOnlyWithAWholeVideo) {
  const QString path = pathOf("run");
  const QByteArray earlier = "an earlier video";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
  }
  const QImage picture = indexedPicture(1, 0, QRect(30, 10, 20, 20));
  {
    const auto writer = open(path);
    ASSERT_TRUE(writer) << error.toStdString();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer->add(picture, 5));
  }
  EXPECT_EQ(contents(path), earlier);
  EXPECT_EQ(entries(), QStringList{QFileInfo(path).fileName()});

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 300;
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  {
    const auto writer = open(path);
    const bool written = writer && writer->add(picture, 3) && writer->finish();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    ASSERT_TRUE(writer);
    EXPECT_FALSE(written);
    EXPECT_TRUE(writer->error().contains(pictures::reasonOf(EFBIG)))
        << writer->error().toStdString();
  }
  EXPECT_EQ(contents(path), earlier);
  EXPECT_EQ(entries(), QStringList{QFileInfo(path).fileName()});

  const auto writer = open(path);
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->add(picture, 3));
  ASSERT_TRUE(writer->finish());
  EXPECT_EQ(entries(), QStringList{QFileInfo(path).fileName()});
  const std::optional<animation_test::Video> video = animation_test::readVideo(path);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->frames.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Formats, VideoWriterTest,
                         testing::Values(Case{AnimationFormat::WebM, "webm", "vp9"},
                                         Case{AnimationFormat::Mp4, "mp4", "h264"}),
                         nameOf);

}  // namespace
