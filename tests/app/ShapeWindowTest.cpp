// The board in shapes other than square, chosen from its menu: the rooms laid out to fit the
// board, drawn and kept step by step, the methods that cannot run on them greyed, and every action
// of the square board working on them too.
#include <QAction>
#include <QBackingStore>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "app/MaskDialogs.h"
#include "app/PictureActions.h"
#include "app/RunActions.h"
#include "maze/Geometry.h"
#include "maze/Stats.h"
#include "pictures/DistanceTint.h"
#include "pictures/RoomFrame.h"
#include "pictures/RoomPicture.h"
#include "tests/app/FormFixture.h"
#include "tests/pictures/Mazes.h"

namespace {

using maze::Shape;

const char* kRowsReason = "この方法は四角の盤でしか使えません（行と列が要ります）";

// Records the region of every paint event the board receives.
class TPaintLog final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion region;
};

class TShapeTest : public TKeyFormTest {
 protected:
  app::RunActions& actions() {
    return *form.findChild<app::RunActions*>(QStringLiteral("runActions"));
  }
  QAction* item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
      if (a->text() == text) return a;
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
  }
  void chooseShape(const char* text) {
    item(actions().shapes(), QString::fromUtf8(text))->trigger();
  }
  QAction* methodItem(const char* id) {
    const maze::Method& m = *maze::methodNamed(id);
    return item(
        actions().otherMethods(),
        QStringLiteral("%1 (%2)").arg(QString::fromUtf8(m.name), QString::fromUtf8(m.english)));
  }

  // The board as the screen shows it: what the repaints left in the offscreen backing store.
  QImage shown() {
    QApplication::processEvents();
    const auto* screen = dynamic_cast<const QImage*>(form.backingStore()->paintDevice());
    if (!screen) {
      ADD_FAILURE() << "the backing store is not an image";
      return {};
    }
    return screen->copy(QRect(Board->pos(), Board->size())).convertToFormat(QImage::Format_RGB32);
  }

  // Empty when the board's rooms equal a picture drawn afresh from the cells, and the screen
  // shows them, but for the cursor's outline and the paused label drawn over them.
  std::string boardFault() {
    // The timer's own steps would change the board between the looks taken here.
    Timer1->stop();
    QApplication::processEvents();
    const pictures::RoomCanvas* rooms = Board->rooms();
    if (!rooms) return "no rooms on the board";
    const pictures::RoomCanvas fresh(run().grid(), run().layout(), {}, Board->width(),
                                     Board->height());
    if (rooms->image() != fresh.image()) return "the kept picture is not the cells'";
    const QImage screen = shown();
    const QRegion over = QRegion(Board->cursorOutlineRect()) + Board->pausedLabelRect();
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        if (screen.pixel(x, y) != rooms->image().pixel(x, y) && !over.contains(QPoint(x, y)))
          return "the screen differs at " + std::to_string(x) + "," + std::to_string(y);
    return "";
  }
};

// Each shape lays out rooms that fit the board; the menu checks the one chosen, the board shows
// them empty, and the next run is on them.
TEST_F(TShapeTest, ChoosingAShapeLaysOutItsRoomsAndTheNextRunUsesThem) {
  struct TCase {
    const char* item;
    Shape shape;
  };
  const TCase cases[] = {{"六角形", Shape::Hex},
                         {"三角形", Shape::Triangle},
                         {"円", Shape::Circle},
                         {"四角", Shape::Square}};
  Sokudo->setValue(0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    Kabe->click();  // a run on the board, which the choice ends
    chooseShape(c.item);
    EXPECT_FALSE(run().hasRun());
    EXPECT_TRUE(item(actions().shapes(), QString::fromUtf8(c.item))->isChecked());
    ASSERT_EQ(run().layout().shape(), c.shape);
    if (c.shape == Shape::Square) {
      EXPECT_EQ(Board->rooms(), nullptr);
      EXPECT_EQ(run().grid().cols(), 59);
      EXPECT_TRUE(boardClear());
      continue;
    }
    EXPECT_EQ(run().layout(), pictures::fitLayout(c.shape, Board->width(), Board->height()));
    EXPECT_EQ(boardFault(), "");
    methodItem("backtracker")->trigger();
    EXPECT_EQ(run().layout().shape(), c.shape);
    EXPECT_EQ(controller.standing(), app::Standing::Finished);
    EXPECT_EQ(boardFault(), "");
  }
}

// On a shape a method cannot run on, its button and menu item are greyed and say why; neither
// they nor the controller start it, and the run under way goes on. Back on squares, the buttons
// are as designed.
TEST_F(TShapeTest, GreyedMethodsSayWhyAndStartNothing) {
  chooseShape("円");
  for (QPushButton* button : {Bou, Ana, Kabe}) {
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("この方法は四角の盤でしか使えません")))
        << button->toolTip().toStdString();
  }
  EXPECT_FALSE(methodItem("eller")->isEnabled());
  EXPECT_EQ(methodItem("eller")->toolTip(), QString::fromUtf8(kRowsReason));
  EXPECT_TRUE(methodItem("wilson")->isEnabled());

  methodItem("wilson")->trigger();
  for (int i = 0; i < 20; ++i) tick();
  controller.pauseOrResume();
  const int64_t serial = run().serial();
  const int64_t step = run().stepIndex();
  QTest::mouseClick(Kabe, Qt::LeftButton);
  methodItem("division")->trigger();
  controller.startMethod(*maze::methodNamed("sidewinder"));
  ASSERT_TRUE(run().hasRun()) << "the run under way was ended";
  EXPECT_EQ(run().method(), maze::methodNamed("wilson"));
  EXPECT_EQ(run().serial(), serial);
  EXPECT_EQ(run().stepIndex(), step);
  EXPECT_EQ(controller.standing(), app::Standing::Paused);
  press(Qt::Key_R);  // the run's own method runs here: it starts again
  EXPECT_EQ(run().serial(), serial + 1);

  chooseShape("四角");
  EXPECT_TRUE(Bou->isEnabled() && Ana->isEnabled() && Kabe->isEnabled());
  EXPECT_EQ(Kabe->toolTip(), QStringLiteral("壁伸し法による迷路の生成をします"));
  EXPECT_TRUE(methodItem("eller")->isEnabled());
}

// A resize fits new rooms of the same shape to the board and clears it, as on squares.
TEST_F(TShapeTest, ResizeRefitsTheRoomsAndClearsTheBoard) {
  chooseShape("六角形");
  methodItem("prim")->trigger();
  for (int i = 0; i < 30; ++i) tick();
  form.resize(900, 520);
  EXPECT_FALSE(run().hasRun());
  EXPECT_EQ(run().layout(), pictures::fitLayout(Shape::Hex, 900, 495));
  ASSERT_NE(Board->rooms(), nullptr);
  EXPECT_EQ(Board->rooms()->image().size(), QSize(900, 495));
  for (size_t i = 0; i < run().grid().size(); ++i) ASSERT_EQ(run().grid().at(i), maze::Cell::Open);
  EXPECT_EQ(boardFault(), "");
}

// Stepping on, back, home and to the end: the board keeps the rooms as the cells have them and
// repaints only around the rooms a step changed; paused, the cursor's room is outlined.
TEST_F(TShapeTest, BoardFollowsTheRunStepByStepRepaintingOnlyChangedRooms) {
  chooseShape("三角形");
  methodItem("backtracker")->trigger();
  Timer1->stop();  // only the test's ticks step the run
  TPaintLog log;
  Board->installEventFilter(&log);
  const maze::Geometry geometry(run().layout());
  for (int i = 0; i < 25; ++i) {
    const auto before = cells(controller);
    QApplication::processEvents();
    log.region = {};
    tick();
    QApplication::processEvents();
    const auto after = cells(controller);
    QRect reach;
    for (size_t k = 0; k < after.size(); ++k) {
      if (after[k] == before[k]) continue;
      const auto [a, b] = geometry.roomsOfCell(run().grid().pointOf(k));
      for (const int32_t room : {a, b})
        if (room >= 0) reach |= Board->rooms()->reach(room);
    }
    ASSERT_FALSE(reach.isEmpty());
    ASSERT_TRUE(reach.contains(log.region.boundingRect())) << "step " << i;
  }
  ASSERT_EQ(boardFault(), "");

  controller.pauseOrResume();
  const auto expectCursorOutlined = [&] {
    const QRect outline = Board->cursorOutlineRect();
    const pictures::RoomFrame& f = Board->rooms()->frame();
    const maze::Vec middle = geometry.centre(geometry.roomsOfCell(run().cursor()).first);
    EXPECT_TRUE(outline.contains(QPointF(f.x(middle.x), f.y(middle.y)).toPoint()));
    EXPECT_LT(outline.width(), 3 * pictures::kRoomPixels);
  };
  expectCursorOutlined();
  for (const auto& move : {std::function<void()>([&] { controller.back(); }),
                           std::function<void()>([&] { controller.forward(); }),
                           std::function<void()>([&] { controller.home(); })}) {
    for (int i = 0; i < 7; ++i) move();
    expectCursorOutlined();
    ASSERT_EQ(boardFault(), "");
  }
  controller.end();
  EXPECT_TRUE(Board->cursorOutlineRect().isNull());
  EXPECT_EQ(boardFault(), "");
}

// The watched search, replay, distances, saving, copying and printing on hexagons.
TEST_F(TShapeTest, EverySquareBoardActionWorksOnHexagons) {
  QTemporaryDir dir;
  chooseShape("六角形");
  press(Qt::Key_S);
  ASSERT_TRUE(controller.watchesSearch());
  methodItem("hunt-and-kill")->trigger();
  while (run().phase() != maze::Phase::Solving) tick();
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(boardFault(), "");
  controller.end();
  ASSERT_EQ(controller.standing(), app::Standing::Finished);
  const auto finished = cells(controller);
  EXPECT_NE(std::count(finished.begin(), finished.end(), maze::Cell::Route), 0);
  EXPECT_EQ(std::count(finished.begin(), finished.end(), maze::Cell::Tried), 0);
  press(Qt::Key_R);
  press(Qt::Key_End);
  EXPECT_EQ(cells(controller), finished) << "replay gives the same maze";
  EXPECT_EQ(boardFault(), "");

  press(Qt::Key_D);
  ASSERT_TRUE(Board->distancesShown());
  const QImage& tint = Board->distances().rooms;
  ASSERT_EQ(tint.size(), Board->size());
  {
    // Each room off the route in the colour of its own distance from the start.
    const maze::Distances d = maze::distances(run());
    const maze::Geometry geometry(run().layout());
    const pictures::RoomFrame& f = Board->rooms()->frame();
    int checked = 0;
    for (int32_t room = 0; room < geometry.count(); ++room) {
      const maze::Point cell = geometry.cellOf(room);
      if (run().grid().at(cell) == maze::Cell::Route) continue;
      const int32_t at = d.cells[run().grid().indexOf(cell.x, cell.y)];
      const maze::Vec middle = geometry.centre(room);
      ASSERT_EQ(tint.pixel(QPointF(f.x(middle.x), f.y(middle.y)).toPoint()),
                pictures::distanceColour(static_cast<double>(at) / d.farthest).rgb())
          << "room " << room;
      ++checked;
    }
    EXPECT_GT(checked, geometry.count() / 2);
  }
  press(Qt::Key_D);

  const pictures::MazeView view = controller.view();
  for (const app::SaveChoice& choice : app::saveChoices()) {
    const QString stem = dir.filePath(QString::number(&choice - app::saveChoices().data()));
    ASSERT_EQ(app::saveBoardPictureTo(view, stem, choice), "");
    const QString path = stem + "." + pictures::extensionOf(choice.format);
    // The rooms in their distances' colours: DistancesAreCopiedAndSavedAsTheBoardShowsThem.
    if (choice.distances) continue;
    if (choice.format == pictures::PictureFormat::Png)
      EXPECT_EQ(roomFault(QImage(path), view, choice.kind), "");
    else
      EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  press(QKeyCombination(Qt::CTRL, Qt::Key_C));
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied, pictures::roomImage(view, pictures::PictureKind::Answer, pictures::kRoomPixels)
                        .convertToFormat(copied.format()));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printed.pdf"));
  ASSERT_TRUE(app::printBoardOn(printer, view));
  QFile printed(dir.filePath("printed.pdf"));
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPageCount(printed.readAll()), 2);
}

// 壁の描き方 ▸ 線 draws a square board's walls as lines in saved pictures; the board and a copy
// of it keep their cells.
TEST_F(TShapeTest, LineWallsShowInSavedPicturesOnly) {
  Sokudo->setValue(0);
  Kabe->click();
  item(actions().walls(), QStringLiteral("線"))->trigger();
  const pictures::MazeView view = controller.view();
  ASSERT_TRUE(view.thinWalls);
  QTemporaryDir dir;
  ASSERT_EQ(app::saveBoardPictureTo(view, dir.filePath("lines"), app::saveChoices()[1]), "");
  const QImage saved(dir.filePath("lines.png"));
  EXPECT_EQ(saved.width(), static_cast<int>(std::ceil((29 + pictures::kWallWidth) * 20)));
  EXPECT_EQ(roomFault(saved, view, pictures::PictureKind::Answer), "");
  press(QKeyCombination(Qt::CTRL, Qt::Key_C));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(590, 370)) << "cells, as shown";
  EXPECT_EQ(Board->rooms(), nullptr);

  item(actions().walls(), QStringLiteral("マス"))->trigger();
  EXPECT_FALSE(controller.view().thinWalls);
}

// A text's or a picture's shape: square rooms where it is dark, as many as the board holds, the
// picture's proportions kept; a file that is no picture leaves the board as it was.
TEST_F(TShapeTest, TextAndPictureShapesLayOutMaskedRooms) {
  {
    TDialogAnswer answer([](QWidget& w) {
      auto* dialog = expectDialog<QInputDialog>(w, "text input");
      if (!dialog) return;
      dialog->setTextValue(QStringLiteral("迷路"));
      dialog->accept();
    });
    item(actions().shapes(), QStringLiteral("文字の形…"))->trigger();
    EXPECT_EQ(answer.shown, 1);
  }
  ASSERT_EQ(run().layout().shape(), Shape::Masked);
  EXPECT_TRUE(item(actions().shapes(), QStringLiteral("文字の形…"))->isChecked());
  const pictures::RoomCount board = pictures::squareRoomsFitting(Board->width(), Board->height());
  EXPECT_LE(run().layout().across(), board.across);
  EXPECT_LE(run().layout().down(), board.down);
  EXPECT_GT(run().layout().roomCount(), 50);
  EXPECT_FALSE(Bou->isEnabled());
  methodItem("kruskal")->trigger();
  EXPECT_EQ(boardFault(), "");
  controller.end();
  EXPECT_EQ(controller.standing(), app::Standing::Finished);

  // A bigger board draws the word afresh with more rooms, as the other shapes refit.
  const int32_t smaller = run().layout().roomCount();
  const QSize size = form.size();
  form.resize(size * 2);
  EXPECT_EQ(run().layout().shape(), Shape::Masked);
  EXPECT_GT(run().layout().roomCount(), 3 * smaller);
  EXPECT_FALSE(run().hasRun());
  EXPECT_EQ(boardFault(), "");
  form.resize(size);
  EXPECT_EQ(run().layout().roomCount(), smaller);

  QTemporaryDir dir;
  QImage disk(200, 100, QImage::Format_RGB32);
  disk.fill(Qt::white);
  {
    QPainter painter(&disk);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(10, 10, 180, 80));
  }
  ASSERT_TRUE(disk.save(dir.filePath("disk.png")));
  ASSERT_EQ(app::layOutPictureMask(controller, dir.filePath("disk.png")), "");
  EXPECT_EQ(run().layout().shape(), Shape::Masked);
  EXPECT_NEAR(static_cast<double>(run().layout().across()) / run().layout().down(), 2.0, 0.1);
  EXPECT_EQ(boardFault(), "");

  const maze::Layout before = run().layout();
  QFile text(dir.filePath("notes.png"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  EXPECT_NE(app::layOutPictureMask(controller, text.fileName()), "");
  EXPECT_EQ(run().layout(), before);
}

}  // namespace
