// Masks from pictures and from text: rooms exactly where a picture is dark, drawings and text
// drawn to the grid, a mask in pieces cut down to its largest, and the files that give none.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "masks/Mask.h"

namespace {

using masks::MaskError;
using masks::MaskFailure;

// A picture from rows of characters: '#' black, '+' dark grey (luminance 100), '-' light grey
// (160), '.' white, 'o' black but wholly transparent, '%' black at half opacity, which on white
// is grey at the threshold and so no room. Each character scale x scale pixels; speckled, the
// top left and the middle pixel of each '#' are white and those of each '.' black, so that only
// the average over the whole square tells dark from light.
QImage pictureOf(const std::vector<std::string>& rows, int scale = 1, bool speckled = false) {
  const int width = static_cast<int>(rows.front().size());
  const int height = static_cast<int>(rows.size());
  QImage image(width * scale, height * scale, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QRgb colour = qRgba(255, 255, 255, 255);
      switch (rows[static_cast<size_t>(y / scale)][static_cast<size_t>(x / scale)]) {
        case '#': colour = qRgba(0, 0, 0, 255); break;
        case '+': colour = qRgba(100, 100, 100, 255); break;
        case '-': colour = qRgba(160, 160, 160, 255); break;
        case 'o': colour = qRgba(0, 0, 0, 0); break;
        case '%': colour = qRgba(0, 0, 0, 127); break;
        default: break;
      }
      const bool speck = speckled && ((x % scale == 0 && y % scale == 0) ||
                                      (x % scale == scale / 2 && y % scale == scale / 2));
      if (speck && qAlpha(colour) == 255 && (qGray(colour) == 0 || qGray(colour) == 255))
        colour = qGray(colour) == 0 ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 255);
      image.setPixel(x, y, colour);
    }
  }
  return image;
}

// The rooms a mask has, as rows of '#' and '.'.
std::vector<std::string> roomsOf(const maze::Mask& mask) {
  std::vector<std::string> rows;
  for (int32_t j = 0; j < mask.rows; ++j) {
    std::string row;
    for (int32_t i = 0; i < mask.cols; ++i) row += mask.has(i, j) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

class MaskTest : public testing::Test {
 protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QString write(const char* name, const QByteArray& contents) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path(name);
  }

  QTemporaryDir dir;
};

// Dark pixels are rooms and nothing else is: grey by its luminance, transparency laid on white.
// A picture larger than the grid gives the same rooms by the average over each room's square:
// each pixel doubled, or tripled and speckled.
TEST_F(MaskTest, RoomsAreExactlyWhereThePictureIsDark) {
  const std::vector<std::string> picture = {
      "##+#..o",  //
      "#.-#.%.",  //
      "#..###+",  //
      "##..#o#",  //
      "-#+##..",  //
  };
  const std::vector<std::string> rooms = {
      "####...",  //
      "#..#...",  //
      "#..####",  //
      "##..#.#",  //
      ".####..",  //
  };
  for (const int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    const QString file = dir.filePath(QStringLiteral("mask%1.png").arg(scale));
    ASSERT_TRUE(pictureOf(picture, scale, scale == 3).save(file));
    QString error = QStringLiteral("untouched");
    const auto mask = masks::maskFromPicture(file, 7, 5, &error);
    ASSERT_TRUE(mask) << error.toStdString();
    EXPECT_EQ(roomsOf(mask->mask), rooms);
    EXPECT_EQ(mask->pieces, 1);
    EXPECT_EQ(mask->rooms(), 19);
    EXPECT_TRUE(mask->note().isEmpty());
    EXPECT_EQ(error, QStringLiteral("untouched"));
  }
}

// A drawing is drawn at the grid's size, stretched over it: a black band over the left half of
// a square drawing, and apart from it a dark grey block, the smaller piece, left out.
TEST_F(MaskTest, DrawingIsDrawnAtTheGridsSize) {
  const QString file =
      write("band.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='10' "
            "height='10'><rect x='0' y='0' width='50' height='100' fill='black'/>"
            "<rect x='60' y='25' width='40' height='50' fill='#404040'/></svg>");
  const auto mask = masks::maskFromPicture(file, 10, 4);
  ASSERT_TRUE(mask);
  EXPECT_EQ(roomsOf(mask->mask),
            (std::vector<std::string>{"#####.....", "#####.....", "#####.....", "#####....."}));
  EXPECT_EQ(mask->pieces, 2);
}

// A mask in pieces keeps its largest and says how many there were.
TEST_F(MaskTest, PiecesLeaveTheLargest) {
  const std::vector<std::string> picture = {
      "##..#",  //
      "#...#",  //
      "..#..",  //
      "###..",  //
  };
  const auto mask = masks::maskFromImage(pictureOf(picture), 5, 4);
  ASSERT_TRUE(mask);
  EXPECT_EQ(roomsOf(mask->mask), (std::vector<std::string>{".....", ".....", "..#..", "###.."}));
  EXPECT_EQ(mask->pieces, 3);
  EXPECT_EQ(mask->note(), QStringLiteral("3 つの部分のうち最大の部分を使いました"));
}

// Text in the program's font, Japanese and Latin: rooms in one piece, and fitted to the grid,
// as tall as it is where the text is narrow and as wide where it is long.
TEST_F(MaskTest, TextIsDrawnToFitTheGridInOnePiece) {
  struct Case {
    QString text;
    int cols, rows;
    bool fillsRows;  // else the columns
  };
  const Case cases[] = {
      {QStringLiteral("迷"), 30, 40, false},
      {QStringLiteral("口"), 40, 30, true},
      {QStringLiteral("H"), 30, 30, true},
      {QStringLiteral("MAZE 迷路"), 80, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QString error;
    const auto mask = masks::maskFromText(c.text, c.cols, c.rows, &error);
    ASSERT_TRUE(mask) << error.toStdString();
    EXPECT_EQ(mask->mask.cols, c.cols);
    EXPECT_EQ(mask->mask.rows, c.rows);
    EXPECT_GT(mask->rooms(), 0);
    // Connected: what was kept is one piece.
    const maze::MaskPieces kept = maze::largestPiece(mask->mask);
    EXPECT_EQ(kept.pieces, 1);
    EXPECT_EQ(kept.largest.on, mask->mask.on);
    // Every letter kept, joined to the rest: nothing was left out to tell the user about.
    EXPECT_EQ(mask->pieces, 1);
    if (c.text.size() > 1) {
      int32_t left = c.cols, right = -1;
      for (int32_t j = 0; j < c.rows; ++j)
        for (int32_t i = 0; i < c.cols; ++i)
          if (mask->mask.has(i, j)) {
            left = std::min(left, i);
            right = std::max(right, i);
          }
      EXPECT_GE(right - left + 1, c.cols * 9 / 10) << "the first and last letters are kept";
      continue;
    }
    // A single character's outline spans the grid one way, less a room for its strokes.
    int32_t left = c.cols, right = -1, top = c.rows, bottom = -1;
    for (int32_t j = 0; j < c.rows; ++j)
      for (int32_t i = 0; i < c.cols; ++i)
        if (mask->mask.has(i, j)) {
          left = std::min(left, i);
          right = std::max(right, i);
          top = std::min(top, j);
          bottom = std::max(bottom, j);
        }
    if (c.fillsRows)
      EXPECT_GE(bottom - top + 1, c.rows - 2);
    else
      EXPECT_GE(right - left + 1, c.cols - 2);
  }
}

// What gives no mask, and why: the kind for callers that word it themselves, and a message for
// the window.
TEST_F(MaskTest, NoMaskFromMissingUnreadableOrEmptyPicturesAndText) {
  ASSERT_TRUE(pictureOf({"...", "-.-"}).save(path("light.png")));
  write("broken.png", "not a picture at all");
  write("broken.svg", "<svg");
  const struct {
    const char* name;
    QString file;  // a picture, or empty for a text
    QString text;
    int cols, rows;
    MaskError kind;
    const char* message;  // begins with
  } cases[] = {
      {"missing", path("missing.png"), {}, 10, 10, MaskError::Unreadable, "画像「"},
      {"folder", dir.path(), {}, 10, 10, MaskError::Unreadable, "画像「"},
      {"not a picture", path("broken.png"), {}, 10, 10, MaskError::Unreadable, "画像「"},
      {"not a drawing", path("broken.svg"), {}, 10, 10, MaskError::Unreadable, "画像「"},
      {"nothing dark", path("light.png"), {}, 10, 10, MaskError::NoRooms, "画像「"},
      {"no columns", path("light.png"), {}, 0, 10, MaskError::BadSize, "マスクの大きさ"},
      {"too many rows", path("light.png"), {}, 10, 8192, MaskError::BadSize, "マスクの大きさ"},
      {"empty text", {}, QString(), 10, 10, MaskError::NoRooms, "「"},
      {"spaces", {}, QStringLiteral(" \u3000 \n"), 10, 10, MaskError::NoRooms, "「"},
      {"text on no columns", {}, QStringLiteral("A"), 10, 0, MaskError::BadSize, "マスクの大きさ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    MaskFailure failure;
    const auto mask = c.file.isEmpty()
                          ? masks::maskFromText(c.text, c.cols, c.rows, &error, &failure)
                          : masks::maskFromPicture(c.file, c.cols, c.rows, &error, &failure);
    EXPECT_FALSE(mask);
    EXPECT_EQ(failure.kind, c.kind);
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message))) << error.toStdString();
    EXPECT_EQ(failure.reason.isEmpty(), c.kind != MaskError::Unreadable);
    if (!c.file.isEmpty() && c.kind != MaskError::BadSize) {
      EXPECT_TRUE(error.contains(c.file)) << error.toStdString();
    }
  }
  // Without the out-parameters it just says no.
  EXPECT_FALSE(masks::maskFromPicture(path("missing.png"), 10, 10));
}

}  // namespace
