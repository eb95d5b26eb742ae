#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "pictures/BoardText.h"
#include "pictures/PictureFile.h"
#include "tests/pictures/Mazes.h"

namespace {

using pictures::MazeView;
using pictures::PictureFormat;
using pictures::PictureKind;
using pictures::writePicture;

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileTest : public testing::TestWithParam<PictureFormat> {
 protected:
  QString ext() const { return pictures::extensionOf(GetParam()); }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir;
  std::unique_ptr<PaintedRun> painted =
      finishedMaze(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  const MazeView view = MazeView::of(painted->run);
};

// What was written is what was asked for: read back from the file, each format shows the maze.
TEST_P(FileTest, WrittenFileReadsBackAsTheMaze) {
  const QString path = dir.filePath(pictures::pictureName(view, GetParam(), PictureKind::Puzzle));
  EXPECT_EQ(QFileInfo(path).fileName(), "kabe-59x37-3141592653-puzzle." + ext());
  ASSERT_EQ(writePicture(view, path, GetParam(), PictureKind::Puzzle), "");
  EXPECT_EQ(entries(), QStringList{QFileInfo(path).fileName()});  // no temporary file left
  switch (GetParam()) {
    case PictureFormat::Png:
      EXPECT_EQ(
          boardFault(QImage(path), painted->painter.picture(), painted->painter.layout(), true),
          "");
      break;
    case PictureFormat::Svg: {
      QSvgRenderer svg(path);
      QImage shown(59, 37, QImage::Format_RGB32);
      QPainter painter(&shown);
      svg.render(&painter);
      painter.end();
      EXPECT_EQ(pictureFault(shown, painted->run.grid(), PictureKind::Puzzle, 1, 1), "");
      break;
    }
    case PictureFormat::Pdf: EXPECT_EQ(pdfPageCount(contents(path)), 1); break;
    case PictureFormat::Text:
      EXPECT_EQ(contents(path), pictures::boardText(painted->run.grid(), PictureKind::Puzzle));
      break;
  }
}

TEST_P(FileTest, MissingFolderOrAFolderInTheWayIsAReasonAndLeavesNothing) {
  const QString missing = dir.filePath("no-such-folder/maze." + ext());
  EXPECT_FALSE(writePicture(view, missing, GetParam(), PictureKind::Answer).isEmpty());
  EXPECT_TRUE(entries().isEmpty());

  const QString folder = dir.filePath("taken." + ext());
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_FALSE(writePicture(view, folder, GetParam(), PictureKind::Answer).isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(entries(), QStringList{"taken." + ext()});
}

// A disk that fills up during the write, as a file size limit makes it do even for root: the
// reason is the system's, the earlier file keeps its bytes, no temporary file stays behind.
TEST_P(FileTest, DiskFullMidWriteLeavesTheEarlierFileUntouched) {
  const QString path = dir.filePath("earlier." + ext());
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier contents");
  }
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 300;
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString error = writePicture(view, path, GetParam(), PictureKind::Answer);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);

  EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(contents(path), "earlier contents");
  EXPECT_EQ(entries(), QStringList{"earlier." + ext()});
}

INSTANTIATE_TEST_SUITE_P(Formats, FileTest,
                         testing::Values(PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf,
                                         PictureFormat::Text),
                         [](const auto& info) {
                           return pictures::extensionOf(info.param).toStdString();
                         });

TEST(FileNameTest, FormatComesFromTheExtensionInAnyCase) {
  struct Case {
    const char* path;
    std::optional<PictureFormat> format;
  };
  for (const Case& c :
       {Case{"a.png", PictureFormat::Png}, Case{"dir.x/A.SVG", PictureFormat::Svg},
        Case{"maze.Pdf", PictureFormat::Pdf}, Case{"m.txt", PictureFormat::Text},
        Case{"m.gif", std::nullopt}, Case{"png", std::nullopt}, Case{"m.png.bak", std::nullopt}}) {
    EXPECT_EQ(pictures::formatOf(QString::fromUtf8(c.path)), c.format) << c.path;
  }
  auto empty = paintedGrid(21, 15);
  EXPECT_EQ(pictures::pictureName(MazeView::of(empty->run), PictureFormat::Pdf, PictureKind::Puzzle,
                                  true),
            "maze-21x15.pdf");  // no run on the board
}

}  // namespace
