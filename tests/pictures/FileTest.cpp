#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <thread>

#include "pictures/AtomicFile.h"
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
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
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

  EXPECT_EQ(error, pictures::reasonOf(EFBIG));
  EXPECT_EQ(contents(path), "earlier contents");
  EXPECT_EQ(entries(), QStringList{"earlier." + ext()});
}

// What the file would hold, written to a regular file; a PDF without the moment it was made.
QByteArray comparable(const QByteArray& bytes) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
  return QString::fromLatin1(bytes).remove(date).toLatin1();
}

// A pipe (or a link to one) cannot be replaced without losing whoever reads it: the picture goes
// through it, whole, and the pipe stays a pipe. Nothing is left beside it.
TEST_P(FileTest, PipeOrALinkToOneIsWrittenInPlace) {
  const QString regular = dir.filePath("regular." + ext());
  ASSERT_EQ(writePicture(view, regular, GetParam(), PictureKind::Answer), "");
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(fifo, dir.filePath("link." + ext())));
  for (const QString& name : {fifo, dir.filePath("link." + ext())}) {
    // Held open for writing too, so that the reader ends however the pipe was treated.
    const int held = open(QFile::encodeName(fifo).constData(), O_RDWR);
    ASSERT_GE(held, 0);
    QFile in;
    ASSERT_TRUE(in.open(open(QFile::encodeName(fifo).constData(), O_RDONLY), QIODevice::ReadOnly,
                        QFile::AutoCloseHandle));
    QByteArray read;
    std::thread reader([&] { read = in.readAll(); });
    EXPECT_EQ(writePicture(view, name, GetParam(), PictureKind::Answer), "");
    close(held);
    reader.join();
    EXPECT_EQ(comparable(read), comparable(contents(regular))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
  }
  EXPECT_EQ(entries(), (QStringList{"link." + ext(), "pipe", "regular." + ext()}));
}

// A link to a file replaces the file it leads to and stays a link; the file keeps its
// permissions. A link that leads nowhere yet makes the file it names.
TEST_P(FileTest, LinkToAFileReplacesTheFileAndStays) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  const QString target = dir.filePath("real/maze." + ext());
  {
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier contents");
  }
  ASSERT_TRUE(
      QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  const QString link = dir.filePath("link." + ext());
  ASSERT_EQ(
      symlink(("real/maze." + ext().toStdString()).c_str(), QFile::encodeName(link).constData()),
      0);
  ASSERT_EQ(writePicture(view, link, GetParam(), PictureKind::Answer), "");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_NE(contents(target), "earlier contents");
  EXPECT_FALSE(contents(target).isEmpty());
  struct stat replaced {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &replaced), 0);
  EXPECT_EQ(replaced.st_mode & 0777, 0640U);
  EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"maze." + ext()});

  const QString dangling = dir.filePath("dangling." + ext());
  ASSERT_EQ(
      symlink(("real/new." + ext().toStdString()).c_str(), QFile::encodeName(dangling).constData()),
      0);
  ASSERT_EQ(writePicture(view, dangling, GetParam(), PictureKind::Answer), "");
  EXPECT_TRUE(QFileInfo(dangling).isSymLink());
  EXPECT_EQ(contents(dir.filePath("real/new." + ext())), contents(target));
}

// A device is written in place, never replaced: one that is full says so and stays a device.
// Making one takes the right to, which a test run may not have.
TEST_P(FileTest, DeviceIsWrittenInPlaceAndSaysWhyItFailed) {
  const QString device = dir.filePath("full");
  if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no right to make a device here";
  ASSERT_TRUE(QFile::link(device, dir.filePath("full." + ext())));
  for (const QString& name : {device, dir.filePath("full." + ext())})
    EXPECT_EQ(writePicture(view, name, GetParam(), PictureKind::Answer),
              pictures::reasonOf(ENOSPC));
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(device).constData(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(entries(), (QStringList{"full", "full." + ext()}));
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
