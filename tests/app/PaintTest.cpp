#include <QAction>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "app/RunActions.h"
#include "maze/Stats.h"
#include "tests/app/FormFixture.h"

namespace {

// Records the region of every paint event the board receives.
class TPaintLog final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  std::vector<QRegion> regions;
};

class TPaintTest : public TFormTest {
 protected:
  void SetUp() override {
    TFormTest::SetUp();
    Board->installEventFilter(&log);
  }

  // Pixel rectangle covering every cell whose value differs.
  QRect changedCells(const TCells& before) const {
    const auto after = cells(controller);
    const int32_t cols = run().grid().cols();
    QRect box;
    for (int32_t y = 0; y < run().grid().rows(); ++y)
      for (int32_t x = 0; x < cols; ++x)
        if (before[x + y * cols] != after[x + y * cols]) box |= cellRect(x, y);
    return box;
  }

  // The board as the screen shows it: what the repaints have left in the window's backing store,
  // which on the offscreen platform is a plain image.
  QImage shown() {
    QApplication::processEvents();
    const auto* screen = dynamic_cast<const QImage*>(form.backingStore()->paintDevice());
    if (!screen) {
      ADD_FAILURE() << "the backing store is not an image";
      return {};
    }
    return screen->copy(QRect(Board->pos(), Board->size()));
  }

  // Pixels of the shown board that differ from the bitmap, outside the region allowed.
  int changedOutside(const QImage& board, const QRegion& allowed) const {
    QImage mask(board.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
      QPainter painter(&mask);
      for (const QRect& r : allowed) painter.fillRect(r, Qt::white);
    }
    int changed = 0;
    for (int y = 0; y < board.height(); ++y)
      for (int x = 0; x < board.width(); ++x)
        changed += (board.pixel(x, y) | 0xFF000000u) != controller.picture().pixel(x, y) &&
                   mask.constScanLine(y)[x] == 0;
    return changed;
  }

  TPaintLog log;
};

TEST_F(TPaintTest, EachHandlerRepaintsOnlyTheRectangleItTouched) {
  Ana->click();
  Timer1->stop();
  QApplication::processEvents();
  log.regions.clear();

  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto before = cells(controller);
    tick();  // one dig: two cells, side by side
    QApplication::processEvents();
    const QRect dug = changedCells(before);
    ASSERT_TRUE(dug.size() == QSize(19, 9) || dug.size() == QSize(9, 19)) << "not a two-cell dig";
    ASSERT_EQ(log.regions.size(), 1u);
    EXPECT_EQ(log.regions.front(), QRegion(dug));
    log.regions.clear();
  }

  Sokudo->setValue(0);
  Ana->click();
  Timer1->stop();
  QApplication::processEvents();
  log.regions.clear();
  tick();  // idle: nothing changes, so nothing is repainted
  QApplication::processEvents();
  EXPECT_TRUE(log.regions.empty());
}

// Two cells far apart changed before one slot repaint those two squares, not the board between.
TEST_F(TPaintTest, ScatteredChangesRepaintOnlyTheirCells) {
  form.resize(1920, 1080);
  QApplication::processEvents();
  log.regions.clear();
  maze::Grid& grid = controller.run().grid();
  const maze::Point far{grid.cols() - 2, grid.rows() - 2};
  grid.set(1, 1, maze::Cell::Wall);
  grid.set(far, maze::Cell::Wall);
  tick();  // idle: the tick only shows what was written
  QApplication::processEvents();
  ASSERT_EQ(log.regions.size(), 1u);
  EXPECT_EQ(log.regions.front(), QRegion(cellRect(1, 1)) + QRegion(cellRect(far.x, far.y)));
}

// The board at a device-pixel ratio: each bitmap pixel must become a solid square of ratio^2
// screen pixels in exactly its colour, with no blending between neighbours.
TEST_F(TPaintTest, BoardShowsTheBitmapPixelForPixelAtOneAndTwoTimesScale) {
  Sokudo->setValue(0);
  Kabe->click();
  const pictures::Bitmap& p = controller.picture();
  for (int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    QImage shown(Board->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    Board->render(&shown);
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        wrong += (shown.pixel(x, y) | 0xFF000000u) != p.pixel(x / ratio, y / ratio);
    EXPECT_EQ(wrong, 0);
  }
}

// Paused, the board says so in its top right corner, over the picture: the bitmap stays the maze.
TEST_F(TPaintTest, PausedLabelIsDrawnOverTheBoardNotIntoThePicture) {
  Kabe->click();
  for (int i = 0; i < 30; ++i) tick();
  QApplication::processEvents();
  const uint64_t picture = hashBitmap(controller);
  EXPECT_EQ(changedOutside(shown(), {}), 0);

  log.regions.clear();
  controller.pauseOrResume();
  QApplication::processEvents();
  const QRect label = Board->pausedLabelRect();
  ASSERT_FALSE(log.regions.empty());
  EXPECT_TRUE(log.regions.front().contains(label)) << "the label is repainted when it appears";
  const QImage paused = shown();
  EXPECT_GT(changedOutside(paused, {}) - changedOutside(paused, label), 0) << "no label";
  EXPECT_EQ(changedOutside(paused, QRegion(label) + Board->cursorOutlineRect()), 0);
  EXPECT_GT(label.left(), Board->width() / 2);
  EXPECT_LT(label.bottom(), Board->height() / 4);
  EXPECT_EQ(hashBitmap(controller), picture);

  log.regions.clear();
  controller.pauseOrResume();
  QApplication::processEvents();
  ASSERT_FALSE(log.regions.empty());
  EXPECT_TRUE(log.regions.front().contains(label)) << "and when it goes";
  EXPECT_EQ(changedOutside(shown(), {}), 0);
}

// Paused, the cell the method works from is outlined, two pixels around its square in a colour
// of its own; the outline follows every step and goes when the run goes on.
TEST_F(TPaintTest, CursorIsOutlinedOnlyWhilePausedAndFollowsTheSteps) {
  Sokudo->setValue(30);
  Kabe->click();
  for (int i = 0; i < 10; ++i) tick();
  QApplication::processEvents();
  EXPECT_TRUE(Board->cursorOutlineRect().isNull());

  const auto expectOutlineAtCursor = [&] {
    const QRect square = cellRect(run().cursor().x, run().cursor().y);
    const QRect outline = square.adjusted(-2, -2, 2, 2);
    ASSERT_EQ(Board->cursorOutlineRect(), outline);
    const QImage board = shown();
    const QRegion ring = QRegion(outline) - square;
    const QRgb colour = board.pixel(outline.topLeft());
    const pictures::Palette palette;
    for (uint32_t cellColour : {palette.floor, palette.wall, palette.red, palette.tried})
      EXPECT_NE(colour | 0xFF000000u, cellColour);
    for (const QRect& r : ring)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          ASSERT_EQ(board.pixel(x, y), colour) << "outline broken at " << x << "," << y;
    EXPECT_EQ(changedOutside(board, QRegion(ring) + Board->pausedLabelRect()), 0)
        << "the cell itself, and the rest of the board, as the bitmap has them";
  };
  controller.pauseOrResume();
  QApplication::processEvents();
  expectOutlineAtCursor();

  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QRect before = Board->cursorOutlineRect();
    log.regions.clear();
    controller.forward();
    QApplication::processEvents();
    expectOutlineAtCursor();
    if (Board->cursorOutlineRect() == before) continue;
    ASSERT_FALSE(log.regions.empty());
    EXPECT_TRUE(log.regions.front().contains(before)) << "the old outline is repainted away";
  }
  controller.back();
  QApplication::processEvents();
  expectOutlineAtCursor();

  controller.pauseOrResume();
  QApplication::processEvents();
  EXPECT_TRUE(Board->cursorOutlineRect().isNull());
  EXPECT_EQ(changedOutside(shown(), {}), 0);
}

class TDistancesTest : public TPaintTest {
 protected:
  void SetUp() override {
    TPaintTest::SetUp();
    Sokudo->setValue(0);
    Kabe->click();
  }

  // The action as the keys and the menu have it.
  QAction& distances() {
    for (QAction* a : form.findChild<app::RunActions*>(QStringLiteral("runActions"))->actions())
      if (a->shortcut() == QKeySequence(Qt::Key_D)) return *a;
    throw std::logic_error("no D action");
  }
};

// Every reached cell's square in the colour of its distance, darker the farther, the route a red
// line over it; walls, gaps and the bitmap itself untouched.
TEST_F(TDistancesTest, TintTheReachedCellsDarkerWithDistanceOverThePicture) {
  const uint64_t picture = hashBitmap(controller);
  distances().trigger();
  ASSERT_TRUE(Board->distancesShown());
  EXPECT_TRUE(distances().isChecked());
  QApplication::processEvents();
  const QImage board = shown();
  EXPECT_EQ(hashBitmap(controller), picture);

  const maze::Distances d = maze::distances(run());
  const maze::Grid& grid = run().grid();
  ASSERT_GT(d.farthest, 0);
  const auto distanceAt = [&](int32_t x, int32_t y) { return d.cells[grid.indexOf(x, y)]; };
  QRegion squares;
  std::vector<std::pair<int32_t, int>> lightness;  // per reached cell: distance, lightness
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const int32_t distance = distanceAt(x, y);
      if (distance < 0) continue;
      const QRect square = cellRect(x, y);
      squares += square;
      // The corner is never under the route's line.
      const QColor tint = board.pixelColor(square.topLeft());
      EXPECT_NE(tint.rgb(), controller.picture().pixel(square.left(), square.top()))
          << "cell " << x << "," << y << " not tinted";
      lightness.emplace_back(distance, tint.lightness());
      const bool route = grid.at(x, y) == maze::Cell::Route;
      EXPECT_EQ(board.pixel(square.center()) == pictures::Palette{}.red, route)
          << "cell " << x << "," << y;
    }
  EXPECT_EQ(changedOutside(board, squares), 0) << "walls and gaps as the bitmap has them";
  std::sort(lightness.begin(), lightness.end());
  const auto lighter =
      std::adjacent_find(lightness.begin(), lightness.end(),
                         [](const auto& a, const auto& b) { return b.second > a.second; });
  if (lighter != lightness.end())
    ADD_FAILURE() << "distance " << std::next(lighter)->first << " lighter than " << lighter->first;
  // The darkest square is a farthest cell.
  int darkest = 256;
  QPoint at;
  for (int32_t y = 0; y < grid.rows(); ++y)
    for (int32_t x = 0; x < grid.cols(); ++x) {
      const int l = board.pixelColor(cellRect(x, y).topLeft()).lightness();
      if (distanceAt(x, y) >= 0 && l < darkest) {
        darkest = l;
        at = {x, y};
      }
    }
  EXPECT_EQ(distanceAt(at.x(), at.y()), d.farthest);

  distances().trigger();
  QApplication::processEvents();
  EXPECT_FALSE(Board->distancesShown());
  EXPECT_EQ(changedOutside(shown(), {}), 0);
}

// The tint is of one finished maze: whatever changes the picture or unfinishes the maze takes it
// away, and the board shows the bitmap again.
TEST_F(TDistancesTest, GoWhenTheMazeChangesOrIsNoLongerFinished) {
  struct TCase {
    const char* change;
    std::function<void()> act;
  };
  const TCase cases[] = {
      {"a new run", [&] { Ana->click(); }},
      {"the same maze again", [&] { controller.replay(); }},
      {"a resize", [&] { form.resize(640, 420); }},
      {"a step back", [&] { controller.back(); }},
      {"back to the start", [&] { controller.home(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.change);
    if (controller.standing() != app::Standing::Finished) Kabe->click();
    distances().trigger();
    ASSERT_TRUE(Board->distancesShown());
    QApplication::processEvents();
    c.act();
    EXPECT_FALSE(Board->distancesShown());
    EXPECT_FALSE(distances().isChecked());
    QApplication::processEvents();
    EXPECT_EQ(
        changedOutside(shown(), QRegion(Board->pausedLabelRect()) + Board->cursorOutlineRect()), 0);
  }
  // What changes neither: the speed, a tick that finds nothing to do.
  Kabe->click();
  distances().trigger();
  Sokudo->setValue(5);
  tick();
  EXPECT_TRUE(Board->distancesShown());
}

}  // namespace
