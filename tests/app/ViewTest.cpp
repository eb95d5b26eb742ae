// The classroom's view: cells larger or smaller, a grid of a chosen size, full screen, the pace
// said, and the keys that start the designed methods and change the speed.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "app/GridSizeDialog.h"
#include "app/RunActions.h"
#include "maze/Method.h"
#include "pictures/BoardImage.h"
#include "tests/app/FormFixture.h"

namespace {

class TViewTest : public TKeyFormTest {
 protected:
  app::RunActions& actions() {
    return *form.findChild<app::RunActions*>(QStringLiteral("runActions"));
  }
  QString paceLine() {
    actions().update();
    return actions().menu()->actions().at(1)->text();
  }
  // Pixels where the board's picture is not the board image of its run at its cell size.
  int64_t boardApart() const {
    const pictures::BoardLayout& layout = controller.layout();
    const QImage want =
        pictures::boardImage(controller.view(), pictures::PictureKind::Answer, layout.pitch)
            .convertToFormat(QImage::Format_RGB32);
    const pictures::Bitmap& board = controller.picture();
    int64_t apart = 0;
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x)
        apart +=
            board.pixel(layout.originX + x, layout.originY + y) != (want.pixel(x, y) | 0xFF000000u);
    return apart;
  }
};

// Ctrl++ and Ctrl+- step the cells through the zoom's sizes, 4 to 40 pixels, and Ctrl+0 goes
// back to 10; each lays the board out afresh as a resize does, and a run on it is drawn at that
// size exactly.
TEST_F(TViewTest, ZoomKeysLayTheBoardOutAtTheirCellSize) {
  struct Case {
    QKeyCombination key;
    int presses;
    int pitch;
    int32_t cols;  // on the designed 600 x 375 board
  };
  const Case cases[] = {
      {QKeyCombination(Qt::CTRL, Qt::Key_Plus), 1, 12, 49},
      {QKeyCombination(Qt::CTRL, Qt::Key_Plus), 20, 40, 15},
      {QKeyCombination(Qt::CTRL, Qt::Key_Minus), 1, 32, 17},
      {QKeyCombination(Qt::CTRL, Qt::Key_Minus), 20, 4, 149},
      {QKeyCombination(Qt::CTRL, Qt::Key_0), 1, 10, 59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Kabe->click();
    for (int i = 0; i < c.presses; ++i) press(c.key);
    EXPECT_EQ(controller.cellSize(), c.pitch);
    EXPECT_EQ(controller.layout().pitch, c.pitch);
    EXPECT_EQ(run().grid().cols(), c.cols);
    EXPECT_FALSE(run().hasRun());  // laid out afresh
    EXPECT_TRUE(paceLine().endsWith(QStringLiteral("1 マス %1 画素").arg(c.pitch)));
  }
  press(QKeyCombination(Qt::CTRL, Qt::Key_Plus));
  press(QKeyCombination(Qt::CTRL, Qt::Key_Plus));
  press(QKeyCombination(Qt::CTRL, Qt::Key_Plus));  // 16 pixels a cell
  controller.startNumbered(*maze::methodNamed("ana"), 7);
  controller.end();
  EXPECT_EQ(controller.layout().pitch, 16);
  EXPECT_EQ(boardApart(), 0);
}

// A grid of a chosen size stays so through resizes, centred, until the board goes back to
// fitting the window; one too large for the screen takes smaller cells.
TEST_F(TViewTest, GridSizeHoldsThroughResizes) {
  app::applyGridSize(form, controller, 21, 15);
  EXPECT_EQ(run().grid().cols(), 21);
  EXPECT_EQ(run().grid().rows(), 15);
  form.resize(800, 500);
  EXPECT_EQ(run().grid().cols(), 21);
  EXPECT_EQ(controller.layout().originX, (800 - 210) / 2);
  Bou->click();
  controller.end();
  EXPECT_TRUE(run().finished());
  EXPECT_EQ(boardApart(), 0);

  controller.setGridSize(0, 0);
  EXPECT_EQ(run().grid().cols(), 79);
  EXPECT_EQ(run().grid().rows(), 47);

  app::applyGridSize(form, controller, 4001, 3001);
  EXPECT_EQ(controller.cellSize(), pictures::BoardLayout::kMinPitch);
  EXPECT_GE(run().grid().cols(), 7);
  EXPECT_LE(run().grid().cols(), 4001);
}

// 1, 2 and 3 start the designed methods as their buttons do; + and - move the speed bar, whose
// hint and the menu's second line say the pace.
TEST_F(TViewTest, KeysStartTheDesignedMethodsAndChangeThePace) {
  const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
  for (size_t i = 0; i < 3; ++i) {
    press(keys[i]);
    ASSERT_TRUE(run().hasRun());
    EXPECT_EQ(run().method(), &maze::methods()[i]);
  }
  EXPECT_EQ(paceLine(), QStringLiteral("速さ 100 ms/手 · 1 マス 10 画素"));
  press(Qt::Key_Plus);
  EXPECT_EQ(Sokudo->value(), 19);
  EXPECT_EQ(Timer1->interval(), app::speedInterval(19));
  EXPECT_EQ(Sokudo->toolTip(), QStringLiteral("迷路の生成速度（%1）").arg(app::paceText(19)));
  press(Qt::Key_Minus);
  press(Qt::Key_Minus);
  EXPECT_EQ(Sokudo->value(), 21);
  EXPECT_EQ(paceLine(), QStringLiteral("速さ %1 · 1 マス 10 画素").arg(app::paceText(21)));

  // On hexagons the designed methods cannot run: their keys do nothing, as the buttons are grey.
  controller.setShape(maze::Shape::Hex);
  press(Qt::Key_1);
  EXPECT_FALSE(run().hasRun());
}

// Tab brings the focus to the board, with a frame to show it; the window's opening does not.
TEST_F(TViewTest, TabIntoTheBoardShowsItsFocus) {
  const QImage before = Board->grab().toImage();
  press(Qt::Key_Tab);
  ASSERT_TRUE(Board->hasFocus());
  const QImage focused = Board->grab().toImage();
  EXPECT_NE(focused.pixel(1, 1), before.pixel(1, 1));
  EXPECT_EQ(focused.pixel(300, 180), before.pixel(300, 180));
}

}  // namespace
