/*
 * Holds the main window, as the fixture leaves it at start, to fixed expected values. Widgets are
 * found by object name and compared with a table of captions, hints and rectangles, once at the
 * design size and again after a resize. Further tests read the window's own properties, the font
 * the captions are drawn in, and the speed bar, timer and board before a maze is begun.
 */
#include <QFontInfo>
#include <QFontMetrics>

#include "tests/app/FormFixture.h"

namespace {

// A row that gives no focus expects Qt::NoFocus. Both rectangles are relative to the parent
// widget, as geometry() returns them.
struct TControl {
  const char* name = nullptr;  // the widget's object name
  const char* caption = nullptr;
  const char* hint = nullptr;
  QRect designed;  // in the 600 x 400 window
  QRect grown;     // in a 800 x 500 window
  Qt::FocusPolicy focus = Qt::NoFocus;
};

// The grown rectangles show the anchors: 200 more pixels of width go to Sokudo (300 to 500) and
// Board (600 to 800), while 100 more of height go to Board alone (375 to 475).
const TControl kControls[] = {
    {"Bou", "棒倒し法", "棒倒し法による迷路の生成をします", {0, 0, 100, 25}, {0, 0, 100, 25}},
    {"Ana", "穴掘り法", "穴掘り法による迷路の生成をします", {100, 0, 100, 25}, {100, 0, 100, 25}},
    {"Kabe", "壁伸し法", "壁伸し法による迷路の生成をします", {200, 0, 100, 25}, {200, 0, 100, 25}},
    // The bar's hint says its pace too; the board is reached by Tab alone, to show a keyboard
    // user where the keys go.
    {"Sokudo", "", "迷路の生成速度（100 ms/手）", {300, 0, 300, 25}, {300, 0, 500, 25}},
    {"Board", "", "", {0, 25, 600, 375}, {0, 25, 800, 475}, Qt::TabFocus},
};

// A widget that is not a push button gives an empty string, which is what the rows with an empty
// caption expect.
QString textOf(QWidget* w) {
  auto* button = qobject_cast<QPushButton*>(w);
  return button ? button->text() : QString();
}

using TDesignTest = TFormTest;

TEST_F(TDesignTest, ControlsHaveTheirCaptionsHintsPlacesAndAnchors) {
  for (const TControl& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(w), QString::fromUtf8(c.caption));
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(w->geometry(), c.designed);
    EXPECT_EQ(w->focusPolicy(), c.focus);
  }
  form.resize(800, 500);
  for (const TControl& c : kControls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(form.findChild<QWidget*>(QString::fromLatin1(c.name))->geometry(), c.grown);
  }
  EXPECT_EQ(run().grid().cols(), 79);
  EXPECT_EQ(run().grid().rows(), 47);
}

TEST_F(TDesignTest, WindowHasItsCaptionSizePlaceColourAndFont) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("迷路生成のテスト"));
  EXPECT_EQ(form.size(), QSize(600, 400));
  EXPECT_EQ(form.pos(), QPoint(192, 107));
  EXPECT_EQ(form.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
  EXPECT_TRUE(form.autoFillBackground());

  const QFont font = Bou->font();
  ASSERT_FALSE(font.families().isEmpty());
  EXPECT_EQ(font.families().front(), QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_EQ(font.pixelSize(), 12);
  // Whatever face stands in, it must draw the captions' kanji itself.
  EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'迷'));
  // QFont keeps the family that was asked for, whereas QFontInfo tells which one was really
  // matched, so a substituted face shows up only here.
  const QString face = QFontInfo(font).family();
  EXPECT_TRUE(face == "ＭＳ Ｐゴシック" || face == "MS PGothic" || face == "IPAPGothic" ||
              face == "IPA Pゴシック")
      << face.toStdString();
}

TEST_F(TDesignTest, SpeedBarTimerAndGridStartAsDesigned) {
  EXPECT_EQ(Sokudo->orientation(), Qt::Horizontal);
  EXPECT_EQ(Sokudo->minimum(), 0);
  EXPECT_EQ(Sokudo->maximum(), 30);
  EXPECT_EQ(Sokudo->value(), 20);
  EXPECT_EQ(Sokudo->singleStep(), 1);
  EXPECT_EQ(Sokudo->pageStep(), 1);

  EXPECT_FALSE(Timer1->isActive());
  EXPECT_EQ(Timer1->interval(), 100);
  EXPECT_EQ(Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(controller.noWait());

  // The first resize has laid out the designed board before anyone could click.
  EXPECT_EQ(run().grid().cols(), 59);
  // These numbers fit cells of 10 pixels: 59 columns take 590 of 600, leaving 10 and so a left
  // margin of 5; 37 rows take 370 of 375, leaving 5 and a top margin of 2.
  EXPECT_EQ(run().grid().rows(), 37);
  EXPECT_EQ(controller.layout().originX, 5);
  EXPECT_EQ(controller.layout().originY, 2);
  EXPECT_EQ(run().phase(), maze::Phase::Idle);
  EXPECT_TRUE(boardClear());
}

}  // namespace
