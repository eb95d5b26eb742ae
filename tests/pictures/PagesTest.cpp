#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "pictures/PictureFile.h"
#include "pictures/PrintPages.h"
#include "tests/pictures/Mazes.h"

namespace {

using pictures::MazeView;
using pictures::PictureFormat;
using pictures::PictureKind;

// A page painted into an image: the maze as large as fits, centred, each cell a square of whole
// pixels in its colour, and a caption under it.
TEST(PagesTest, PageShowsTheMazeCentredAndScaledToFitWithACaptionUnderIt) {
  auto painted = finishedMaze(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  const MazeView view = MazeView::of(painted->run);
  for (PictureKind kind : {PictureKind::Puzzle, PictureKind::Answer}) {
    SCOPED_TRACE(kindName(kind));
    const QColor paper(0x80, 0x80, 0x80);  // not a maze colour, so the maze's extent shows
    QImage page(1000, 1000, QImage::Format_RGB32);
    page.fill(paper);
    QPainter painter(&page);
    pictures::paintPage(painter, QRectF(0, 0, 1000, 1000), view, kind);
    painter.end();

    // The maze is the first band of rows that are not bare paper; the caption comes after a gap.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
      QRect row;
      for (int x = 0; x < page.width(); ++x)
        if (page.pixel(x, y) != paper.rgb()) row |= QRect(x, y, 1, 1);
      if (row.isEmpty() && !box.isEmpty()) break;
      box |= row;
    }
    ASSERT_EQ(box.width() % 59, 0) << box.width();
    const int cell = box.width() / 59;
    EXPECT_EQ(box.height(), cell * 37);
    EXPECT_GT(box.width(), 1000 - 59);  // no whole cell more would fit across
    EXPECT_LE(std::abs(box.left() - (1000 - 1 - box.right())), 1);
    std::string fault;
    for (int32_t y = 0; y < 37 && fault.empty(); ++y)
      for (int32_t x = 0; x < 59 && fault.empty(); ++x) {
        const QRgb got =
            page.pixel(box.left() + x * cell + cell / 2, box.top() + y * cell + cell / 2);
        if (got != expectedColour(painted->run.grid(), x, y, kind))
          fault = "cell " + std::to_string(x) + "," + std::to_string(y);
      }
    EXPECT_EQ(fault, "");

    int caption = 0;  // dark pixels of the caption's letters, below the maze only
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (!box.contains(x, y) && qGray(page.pixel(x, y)) < 0x40) {
          EXPECT_GT(y, box.bottom());
          EXPECT_LT(y, box.bottom() + 3 * cell);
          ++caption;
        }
    EXPECT_GT(caption, 50);
  }
  const QString puzzle = pictures::caption(view, PictureKind::Puzzle);
  EXPECT_TRUE(puzzle.contains(QStringLiteral("壁伸し法"))) << puzzle.toStdString();
  EXPECT_TRUE(puzzle.contains(QStringLiteral("3141592653"))) << puzzle.toStdString();
  EXPECT_NE(pictures::caption(view, PictureKind::Answer), puzzle);
}

// The PDF: two A4 pages (landscape for a wide grid, portrait for a tall one), the captions in the
// IPA Gothic font.
TEST(PagesTest, PdfHasTwoA4PagesInTheMazesOrientation) {
  struct Case {
    int32_t cols, rows;
    const char* mediaBox;
  };
  QTemporaryDir dir;
  for (const Case& c : {Case{59, 37, "/MediaBox [0 0 842.000000 595.000000]"},
                        Case{15, 41, "/MediaBox [0 0 595.000000 842.000000]"}}) {
    SCOPED_TRACE(c.cols);
    auto painted = finishedMaze(*maze::methodNamed("bou"), c.cols, c.rows, 11);
    const MazeView view = MazeView::of(painted->run);
    const QString path =
        dir.filePath(pictures::pictureName(view, PictureFormat::Pdf, PictureKind::Puzzle));
    ASSERT_EQ(pictures::writePicture(view, path, PictureFormat::Pdf, PictureKind::Puzzle), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfPageCount(pdf), 1) << "a puzzle's file holds the puzzle alone";
    EXPECT_EQ(pdf.count(c.mediaBox), 1);
    EXPECT_TRUE(pdf.contains("/BaseFont /IPAGothic"));
  }
}

}  // namespace
