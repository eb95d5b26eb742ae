// Pictures of mazes whose rooms are drawn as shapes: hexagons, triangles, a circle's rings, a
// mask's squares, and square rooms with thin walls. Every output draws the rooms the cells say,
// the board's picture kept step by step equals one drawn afresh, and the board fits its rooms.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "maze/Geometry.h"
#include "maze/Run.h"
#include "pictures/BoardImage.h"
#include "pictures/BoardSvg.h"
#include "pictures/PictureFile.h"
#include "pictures/RoomPicture.h"
#include "pictures/RoomWatch.h"
#include "tests/pictures/Mazes.h"

namespace {

using maze::Layout;
using pictures::MazeView;
using pictures::PictureKind;

// A ring of rooms around a hole, a bay cut into its right side.
maze::Mask ringMask() {
  maze::Mask mask{13, 9, std::vector<uint8_t>(13 * 9, 1)};
  for (int32_t j = 3; j < 6; ++j)
    for (int32_t i = 4; i < 9; ++i) mask.on[static_cast<size_t>(i + j * 13)] = 0;
  mask.on[static_cast<size_t>(12 + 4 * 13)] = 0;
  return mask;
}

struct Arrangement {
  const char* name;
  Layout layout;
  const char* method;
  bool thinSquares = false;  // a square board's cells drawn as rooms with thin walls
};

void PrintTo(const Arrangement& a, std::ostream* os) { *os << a.name; }
std::string arrangementName(const testing::TestParamInfo<Arrangement>& info) {
  return info.param.name;
}

const Arrangement kArrangements[] = {
    {"hex", Layout::hex(9, 7), "backtracker"},
    {"triangle", Layout::triangle(15, 7), "wilson"},
    {"circle", Layout::circle(6), "backtracker"},
    {"masked", Layout::masked(ringMask()), "kruskal"},
    {"square_kabe", Layout::square(21, 15), "kabe", true},
    {"square_ana", Layout::square(21, 15), "ana", true},
};

class RoomPictureTest : public testing::TestWithParam<Arrangement> {
 protected:
  std::unique_ptr<maze::Run> run = finishedRooms(GetParam().layout, GetParam().method, 2026);
  MazeView view = [this] {
    MazeView v = MazeView::of(*run);
    v.thinWalls = GetParam().thinSquares;
    return v;
  }();

  // Every room and every side checked, and some of each kind of side seen.
  void expectRooms(const QImage& image, PictureKind kind) {
    int sides = 0;
    EXPECT_EQ(roomFault(image, view, kind, &sides), "");
    EXPECT_GT(sides, pictures::geometryOf(view).count()) << "too few sides checked";
  }
};

// The PNG picture at 12 pixels a cell (24 a room): each room's middle in its look's colour, and
// a wall at the middle of a side exactly where its passage is one.
TEST_P(RoomPictureTest, ImageShowsEachRoomAndAWallExactlyWhereThePassageIsOne) {
  ASSERT_TRUE(view.drawsRooms());
  for (PictureKind kind : {PictureKind::Puzzle, PictureKind::Answer}) {
    SCOPED_TRACE(kindName(kind));
    const QImage image = pictures::boardImage(view, kind, 12);
    ASSERT_FALSE(image.isNull());
    expectRooms(image, kind);
  }
}

// The SVG file, drawn by Qt's own renderer at its size, shows the same; its background covers
// the whole drawing.
TEST_P(RoomPictureTest, SvgDrawsTheSameRoomsAndWalls) {
  for (PictureKind kind : {PictureKind::Puzzle, PictureKind::Answer}) {
    SCOPED_TRACE(kindName(kind));
    QSvgRenderer svg(pictures::boardSvg(view, kind, 12));
    ASSERT_TRUE(svg.isValid());
    QImage shown(svg.defaultSize(), QImage::Format_RGB32);
    shown.fill(Qt::green);
    QPainter painter(&shown);
    svg.render(&painter);
    painter.end();
    EXPECT_EQ(shown.size(), pictures::boardImage(view, kind, 12).size());
    int green = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) green += shown.pixel(x, y) == QColor(Qt::green).rgb();
    EXPECT_EQ(green, 0) << "the background leaves gaps";
    expectRooms(shown, kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RoomPictureTest, testing::ValuesIn(kArrangements),
                         arrangementName);

// A circle's rooms are drawn with true arcs, in a file that stays small: a path per colour.
TEST(RoomSvgTest, CircleHasArcsInAFewPaths) {
  const auto run = finishedRooms(Layout::circle(8), "prim", 7);
  const QByteArray svg = pictures::boardSvg(MazeView::of(*run), PictureKind::Answer);
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  EXPECT_GT(svg.count(" 0 0 1 "), 50) << "clockwise arcs";
  EXPECT_GT(svg.count(" 0 0 0 "), 0) << "anticlockwise arcs, along the rooms' inner sides";
  // The background, the red rooms, the red passages and the walls.
  EXPECT_EQ(svg.count("<path") + svg.count("<rect"), 4);
  EXPECT_TRUE(svg.contains("stroke-linecap=\"round\""));
}

// PDF and text: a PDF of two pages; text cannot show other rooms than square cells and says so,
// leaving no file.
TEST(RoomFileTest, PdfHasItsPagesAndTextIsRefusedWithAReason) {
  QTemporaryDir dir;
  const auto run = finishedRooms(Layout::hex(12, 8), "hunt-and-kill", 99);
  const MazeView view = MazeView::of(*run);
  const QString pdf = dir.filePath("hex.pdf");
  ASSERT_EQ(pictures::writePicture(view, pdf, pictures::PictureFormat::Pdf, PictureKind::Puzzle)
                .toStdString(),
            "");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPageCount(file.readAll()), 1);
  const QString both = dir.filePath("both.pdf");
  ASSERT_EQ(pictures::writePicture(view, both, pictures::PictureFormat::Pdf, PictureKind::Answer,
                                   pictures::BoardLayout::kPitch, true)
                .toStdString(),
            "");
  QFile bothFile(both);
  ASSERT_TRUE(bothFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPageCount(bothFile.readAll()), 2);

  const QString text = dir.filePath("hex.txt");
  EXPECT_FALSE(
      pictures::writePicture(view, text, pictures::PictureFormat::Text, PictureKind::Puzzle)
          .isEmpty());
  EXPECT_FALSE(QFile::exists(text));
  EXPECT_EQ(pictures::pictureName(view, pictures::PictureFormat::Png, PictureKind::Answer),
            QStringLiteral("hunt-and-kill-hex12x8-99-answer.png"));
}

// The board's picture, kept room by room as a run is stepped forward (the watched search
// included), back, home and to its end, equals one drawn afresh after every step.
class RoomCanvasTest : public testing::TestWithParam<Arrangement> {};

TEST_P(RoomCanvasTest, KeptPictureEqualsOneDrawnAfresh) {
  const Arrangement& a = GetParam();
  constexpr int kWidth = 310, kHeight = 230;
  maze::Run run;
  pictures::RoomWatch watch(run.grid());
  run.setWatchedSearch(true);
  run.layOut(a.layout);
  watch.layOut(a.layout);
  ASSERT_TRUE(watch.watching());
  pictures::RoomCanvas canvas(run.grid(), a.layout, {}, kWidth, kHeight);
  const auto catchUp = [&] {
    const pictures::RoomWatch::Changes changes = watch.take();
    if (changes.all)
      canvas.paintAll();
    else
      canvas.paint(changes.rooms);
  };
  const auto fault = [&]() -> std::string {
    const QImage fresh = pictures::RoomCanvas(run.grid(), a.layout, {}, kWidth, kHeight).image();
    const QImage& kept = canvas.image();
    if (kept == fresh) return "";
    if (kept.size() != fresh.size()) return "sizes differ";
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x)
        if (kept.pixel(x, y) != fresh.pixel(x, y))
          return "step " + std::to_string(run.stepIndex()) + ": pixel (" + std::to_string(x) + "," +
                 std::to_string(y) + ")";
    return "";
  };
  ASSERT_TRUE(run.start(*maze::methodNamed(a.method), 31));
  catchUp();
  ASSERT_EQ(fault(), "");
  int64_t steps = 0;
  while (run.step()) {
    catchUp();
    ASSERT_EQ(fault(), "");
    ++steps;
  }
  ASSERT_GT(steps, 50);
  for (int i = 0; i < steps / 2 && run.back(); ++i) {
    catchUp();
    ASSERT_EQ(fault(), "");
  }
  run.home();
  catchUp();
  EXPECT_EQ(fault(), "");
  run.end();
  catchUp();
  EXPECT_EQ(fault(), "");
  EXPECT_EQ(roomFault(canvas.image(), MazeView::ofGrid(&run.grid(), a.layout, {}, true),
                      PictureKind::Answer),
            "");
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RoomCanvasTest,
                         testing::Values(kArrangements[0], kArrangements[1], kArrangements[2],
                                         kArrangements[3]),
                         arrangementName);

// A write to a room changes that room's picture, one to a passage both rooms' it joins; a write
// that changes nothing, or a cell of no room, nothing.
TEST(RoomWatchTest, NamesTheRoomsAWriteChanges) {
  const Layout layout = Layout::hex(5, 4);
  maze::Run run;
  pictures::RoomWatch watch(run.grid());
  run.layOut(layout);
  watch.layOut(layout);
  EXPECT_TRUE(watch.take().all) << "a fresh grid is drawn whole";
  maze::Grid& grid = run.grid();
  const maze::Geometry geometry(layout);
  const int32_t room = 7;
  const maze::Side side = geometry.sides(room)[1];
  ASSERT_GE(side.neighbour, 0);

  grid.set(geometry.cellOf(room), maze::Cell::Wall);
  auto changes = watch.take();
  EXPECT_FALSE(changes.all);
  EXPECT_EQ(changes.rooms, std::vector<int32_t>{room});

  grid.set(side.passage, maze::Cell::Route);
  changes = watch.take();
  std::sort(changes.rooms.begin(), changes.rooms.end());
  EXPECT_EQ(changes.rooms,
            (std::vector<int32_t>{std::min(room, side.neighbour), std::max(room, side.neighbour)}));

  grid.set(side.passage, maze::Cell::Route);
  grid.set(grid.cols() - 1, grid.rows() - 1, maze::Cell::Wall);  // no room's
  EXPECT_TRUE(watch.take().rooms.empty());

  run.layOut(Layout::square(21, 15));
  watch.layOut(run.layout());
  EXPECT_FALSE(watch.watching()) << "square cells are the board painter's";
}

// A board fits as many rooms of each shape as it holds at 20 pixels a room and no more.
TEST(RoomFitTest, BoardHoldsAsManyRoomsAsFitAtTheirSize) {
  struct Case {
    maze::Shape shape;
    int width, height;
  };
  const Case cases[] = {{maze::Shape::Hex, 600, 375},      {maze::Shape::Triangle, 600, 375},
                        {maze::Shape::Circle, 600, 375},   {maze::Shape::Hex, 1920, 1055},
                        {maze::Shape::Triangle, 131, 977}, {maze::Shape::Circle, 977, 1055}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.shape)) + " on " + std::to_string(c.width) +
                 "x" + std::to_string(c.height));
    const Layout fitted = pictures::fitLayout(c.shape, c.width, c.height);
    ASSERT_EQ(fitted.shape(), c.shape);
    const auto scaleOf = [&](const Layout& l) {
      return pictures::fitFrame(maze::Geometry(l), c.width, c.height).scale;
    };
    EXPECT_GE(scaleOf(fitted), pictures::kRoomPixels);
    if (c.shape == maze::Shape::Circle) {
      EXPECT_LT(scaleOf(Layout::circle(fitted.across() + 1)), pictures::kRoomPixels);
      continue;
    }
    const auto same = c.shape == maze::Shape::Hex ? Layout::hex : Layout::triangle;
    EXPECT_LT(scaleOf(same(fitted.across() + 1, fitted.down())), pictures::kRoomPixels);
    EXPECT_LT(scaleOf(same(fitted.across(), fitted.down() + 1)), pictures::kRoomPixels);
  }
  EXPECT_EQ(pictures::fitLayout(maze::Shape::Hex, 15, 300).roomCount(), 0) << "too narrow";
}

}  // namespace
