#include <QClipboard>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cerrno>

#include "app/FileDialogs.h"
#include "app/PictureActions.h"
#include "pictures/BoardImage.h"
#include "pictures/DistanceTint.h"
#include "pictures/PictureFile.h"
#include "tests/app/FormFixture.h"
#include "tests/app/Watchdog.h"
#include "tests/pictures/Mazes.h"

namespace {

class PictureActionsTest : public TKeyFormTest {
 protected:
  // Sizes the window so that its board holds exactly this grid, then runs the method with the
  // number at no-wait.
  void runOnBoard(const maze::Method& method, int32_t cols, int32_t rows, uint64_t number) {
    constexpr int pitch = pictures::BoardLayout::kPitch;
    form.resize(cols * pitch, rows * pitch + Board->y());
    QApplication::processEvents();
    ASSERT_EQ(run().grid().cols(), cols);
    ASSERT_EQ(run().grid().rows(), rows);
    Sokudo->setValue(0);
    controller.startNumbered(method, number);
    ASSERT_EQ(controller.standing(), app::Standing::Finished);
  }

  // The board's picture against an image of the grid at its own pitch.
  std::string boardFault(const QImage& image, bool routeOpen = false) const {
    return ::boardFault(image, controller.picture(), controller.layout(), routeOpen);
  }

  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir;
};

// Answers the save dialog with a file of this name (its folder need not exist) and the entry of
// this type, noting the name it suggested; a box that comes up after it is noted and closed.
struct TSaveAnswer {
  QString suggested;
  QString boxText;
  TDialogAnswer answer;

  TSaveAnswer(const QString& path, const app::SaveChoice& choice)
      : answer([this, path, choice = &choice](QWidget& w) {
          if (auto* box = qobject_cast<QMessageBox*>(&w)) {
            boxText = box->text();
            box->close();
            return;
          }
          auto* dialog = qobject_cast<QFileDialog*>(&w);
          if (!dialog) {
            ADD_FAILURE() << "neither the save dialog nor a message box";
            w.close();
            return;
          }
          suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
          dialog->selectFile(path);
          // The type chosen last, as a user would after typing the name.
          dialog->selectNameFilter(app::saveFilter(*choice));
          QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }) {}
};

struct SameMaze {
  const char* method;
  int32_t cols, rows;
  uint64_t number;
};

// mazegen runs the same core as the window: the same method, grid and number give the same
// cells, wall for wall and route for route.
TEST_F(PictureActionsTest, MazegenMakesTheMazeTheWindowShowsForTheNumber) {
  const SameMaze cases[] = {
      {"bou", 59, 37, 3141592653}, {"ana", 59, 37, 0},       {"kabe", 59, 37, 9999999999},
      {"bou", 7, 7, 42},           {"ana", 101, 61, 271828}, {"kabe", 121, 41, 1234567890},
  };
  for (const SameMaze& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.cols) + "x" +
                 std::to_string(c.rows) + " " + std::to_string(c.number));
    runOnBoard(*maze::methodNamed(c.method), c.cols, c.rows, c.number);
    const maze::Grid& grid = run().grid();
    QByteArray shown;
    for (int32_t y = 0; y < grid.rows(); ++y) {
      for (int32_t x = 0; x < grid.cols(); ++x) {
        using maze::Cell;
        const Cell v = grid.at(x, y);
        ASSERT_TRUE(v == Cell::Open || v == Cell::Wall || v == Cell::Route) << static_cast<int>(v);
        shown += v == Cell::Wall ? '#' : v == Cell::Route ? '*' : ' ';
      }
      shown += '\n';
    }
    QProcess mazegen;
    mazegen.start(QStringLiteral(MAZEGEN_PATH),
                  {"-m", c.method, "-s", QStringLiteral("%1x%2").arg(c.cols).arg(c.rows), "-n",
                   QString::number(c.number), "-a", "-"});
    ASSERT_TRUE(mazegen.waitForFinished(60000));
    EXPECT_EQ(mazegen.exitCode(), 0) << mazegen.readAllStandardError().toStdString();
    EXPECT_EQ(mazegen.readAllStandardOutput(), shown);
  }
}

// Ctrl+C copies the board as it shows it, at its own pitch; Ctrl+Shift+C the maze's number.
TEST_F(PictureActionsTest, CopyKeysPutThePictureOrTheNumberOnTheClipboard) {
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  press(QKeyCombination(Qt::CTRL, Qt::Key_C));
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(590, 370));
  EXPECT_EQ(boardFault(copied), "");
  press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3141592653"));
}

// With the distances shown (D), what is copied is the board as it shows them, tint and route line
// included, pixel for pixel; the save dialog's tinted answer is the same picture, and on rooms of
// other shapes the tint comes over the answer as well.
TEST_F(PictureActionsTest, DistancesAreCopiedAndSavedAsTheBoardShowsThem) {
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
  const QImage plain = rgb(pictures::boardImage(controller.view(), pictures::PictureKind::Answer));
  press(Qt::Key_D);
  ASSERT_TRUE(Board->distancesShown());
  const QImage shown =
      rgb(Board->grab().toImage()).copy(QRect(Board->distances().origin, plain.size()));
  ASSERT_NE(shown, plain) << "the board shows its tint";

  app::copyBoardPicture(controller.view(), Board->distancesShown());
  EXPECT_EQ(rgb(QGuiApplication::clipboard()->image()), shown);
  app::copyBoardPicture(controller.view());
  EXPECT_EQ(rgb(QGuiApplication::clipboard()->image()), plain) << "without the tint as before";

  // Zoomed in, Ctrl+C copies the cells as large as the board shows them, tint included.
  controller.setCellSize(20);
  controller.startNumbered(*maze::methodNamed("kabe"), 3141592653);
  press(Qt::Key_D);
  press(QKeyCombination(Qt::CTRL, Qt::Key_C));
  const QImage zoomed = rgb(QGuiApplication::clipboard()->image());
  EXPECT_EQ(zoomed.width(), run().grid().cols() * 20);
  EXPECT_EQ(zoomed,
            rgb(Board->grab().toImage()).copy(QRect(Board->distances().origin, zoomed.size())));
  controller.setCellSize(pictures::BoardLayout::kPitch);
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  press(Qt::Key_D);

  const app::SaveChoice& tinted = app::saveChoices().back();
  ASSERT_TRUE(tinted.distances);
  EXPECT_EQ(app::saveBoardPictureTo(controller.view(), dir.filePath("tinted"), tinted), "");
  EXPECT_EQ(rgb(QImage(dir.filePath("tinted.png"))), shown);

  // Hexagons: the rooms' tint over the answer, from the palest at the start to the darkest.
  controller.setShape(maze::Shape::Hex);
  controller.startNumbered(*maze::methodNamed("wilson"), 7);
  ASSERT_EQ(controller.standing(), app::Standing::Finished);
  const auto hasColour = [](const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  };
  app::copyBoardPicture(controller.view(), true);
  const QImage rooms = rgb(QGuiApplication::clipboard()->image());
  EXPECT_EQ(rooms.size(),
            pictures::boardImage(controller.view(), pictures::PictureKind::Answer).size());
  for (const double t : {0.0, 1.0}) EXPECT_TRUE(hasColour(rooms, pictures::distanceColour(t))) << t;
}

// Ctrl+P: the print dialog, then the puzzle and the answer on two pages.
TEST_F(PictureActionsTest, PrintKeyPrintsThePuzzleAndTheAnswerOnTwoPages) {
  runOnBoard(*maze::methodNamed("ana"), 59, 37, 5);
  const QString printed = dir.filePath("printed.pdf");
  {
    TDialogAnswer answer([&](QWidget& w) {
      auto* dialog = qobject_cast<QPrintDialog*>(&w);
      auto* file = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
      if (!file) {
        ADD_FAILURE() << "not the print dialog, or it prints to no file";
        w.close();
        return;
      }
      file->setText(printed);
      dialog->accept();
    });
    press(QKeyCombination(Qt::CTRL, Qt::Key_P));
    EXPECT_EQ(answer.shown, 1);
  }
  QFile pdf(printed);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPageCount(pdf.readAll()), 2);
}

TEST_F(PictureActionsTest, PrintingGivesThePuzzleAndTheAnswerOnTwoPages) {
  runOnBoard(*maze::methodNamed("ana"), 59, 37, 5);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printed.pdf"));
  ASSERT_TRUE(app::printBoardOn(printer, controller.view()));
  QFile printed(dir.filePath("printed.pdf"));
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPageCount(printed.readAll()), 2);

  // The dialog's page range prints either alone.
  for (const int page : {1, 2}) {
    QPrinter one(QPrinter::HighResolution);
    one.setOutputFormat(QPrinter::PdfFormat);
    const QString name = dir.filePath(QStringLiteral("page%1.pdf").arg(page));
    one.setOutputFileName(name);
    one.setPrintRange(QPrinter::PageRange);
    one.setFromTo(page, page);
    ASSERT_TRUE(app::printBoardOn(one, controller.view()));
    QFile alone(name);
    ASSERT_TRUE(alone.open(QIODevice::ReadOnly));
    const QByteArray pdf = alone.readAll();
    EXPECT_EQ(pdfPageCount(pdf), 1);
  }
}

// Each entry of the dialog writes its format and its kind, under a name that ends in the
// format's extension whatever was typed.
TEST_F(PictureActionsTest, EachSaveChoiceWritesItsFormatAndKind) {
  runOnBoard(*maze::methodNamed("bou"), 59, 37, 8);
  for (const app::SaveChoice& choice : app::saveChoices()) {
    const QString filter = app::saveFilter(choice);
    SCOPED_TRACE(filter.toStdString());
    EXPECT_EQ(&app::saveChoiceFor(filter), &choice);
    const QString stem = dir.filePath(QString::number(&choice - app::saveChoices().data()));
    ASSERT_EQ(app::saveBoardPictureTo(controller.view(), stem, choice), "");
    const QString path = stem + "." + pictures::extensionOf(choice.format);
    ASSERT_TRUE(QFileInfo::exists(path));
    // The board with its distances shown: DistancesAreCopiedAndSavedAsTheBoardShowsThem.
    if (choice.distances) continue;
    const bool answer = choice.kind == pictures::PictureKind::Answer;
    if (choice.format == pictures::PictureFormat::Png) {
      EXPECT_EQ(boardFault(QImage(path), !answer), "");
    } else if (choice.format == pictures::PictureFormat::Svg) {
      QSvgRenderer svg(path);
      QImage shown(59, 37, QImage::Format_RGB32);
      QPainter painter(&shown);
      svg.render(&painter);
      painter.end();
      EXPECT_EQ(pictureFault(shown, run().grid(), choice.kind, 1, 1), "");
    } else {
      QFile pdf(path);
      ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
      EXPECT_EQ(pdfPageCount(pdf.readAll()), choice.bothPages ? 2 : 1);
    }
  }
  EXPECT_EQ(QFileInfo(dir.filePath("7.svg.png")).exists(), false);
  ASSERT_EQ(
      app::saveBoardPictureTo(controller.view(), dir.filePath("typed.svg"), app::saveChoices()[0]),
      "");
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("typed.svg.png")));
}

// Ctrl+S: the dialog offers the maze's own name; the type chosen in it gives the format, the kind
// and the name's extension.
TEST_F(PictureActionsTest, SaveKeyWritesTheChosenTypeUnderTheMazesName) {
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  {
    TSaveAnswer save(dir.filePath("kabe-59x37-3141592653.png"), app::saveChoices()[2]);
    press(QKeyCombination(Qt::CTRL, Qt::Key_S));
    EXPECT_EQ(save.answer.shown, 1);
    EXPECT_EQ(save.suggested, "kabe-59x37-3141592653-puzzle.png");
  }
  ASSERT_EQ(entries(), QStringList{"kabe-59x37-3141592653.svg"});
  QSvgRenderer svg(dir.filePath("kabe-59x37-3141592653.svg"));
  QImage shown(59, 37, QImage::Format_RGB32);
  QPainter painter(&shown);
  svg.render(&painter);
  painter.end();
  EXPECT_EQ(pictureFault(shown, run().grid(), pictures::PictureKind::Puzzle, 1, 1), "");
  press(Qt::Key_D);
  EXPECT_TRUE(Board->distancesShown()) << "the window has its keys back";
}

// Another type in the dialog offers its own name, so the answer is never offered the puzzle's;
// a name the user typed stays as typed.
TEST_F(PictureActionsTest, EachTypeOffersItsOwnName) {
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  QStringList offered;
  TDialogAnswer answer([&](QWidget& w) {
    auto* dialog = qobject_cast<QFileDialog*>(&w);
    if (!dialog) {
      ADD_FAILURE() << "not the save dialog";
      w.close();
      return;
    }
    const auto name = [dialog] { return QFileInfo(dialog->selectedFiles().value(0)).fileName(); };
    offered << name();
    for (const size_t choice : {size_t{1}, size_t{4}}) {
      emit dialog->filterSelected(app::saveFilter(app::saveChoices()[choice]));
      offered << name();
    }
    dialog->selectFile(QStringLiteral("mine.png"));
    emit dialog->filterSelected(app::saveFilter(app::saveChoices()[0]));
    offered << name();
    dialog->reject();
  });
  press(QKeyCombination(Qt::CTRL, Qt::Key_S));
  EXPECT_EQ(offered,
            (QStringList{"kabe-59x37-3141592653-puzzle.png", "kabe-59x37-3141592653-answer.png",
                         "kabe-59x37-3141592653.pdf", "mine.png"}));
  EXPECT_TRUE(entries().isEmpty());
}

// A file that cannot be written brings up a box with the file it was to be (the extension the
// type adds included) and the reason in the program's language, and leaves nothing.
TEST_F(PictureActionsTest, SaveThatCannotBeWrittenSaysWhyInABox) {
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  {
    TSaveAnswer save(dir.filePath("missing/maze"), app::saveChoices()[1]);
    press(QKeyCombination(Qt::CTRL, Qt::Key_S));
    EXPECT_EQ(save.answer.shown, 2);
    EXPECT_TRUE(save.boxText.contains(dir.filePath("missing/maze.png")))
        << save.boxText.toStdString();
    EXPECT_TRUE(save.boxText.contains(QStringLiteral("そのようなファイルやフォルダーはありません")))
        << save.boxText.toStdString();
  }
  EXPECT_TRUE(entries().isEmpty());
}

// Qt's own save dialog (the one offscreen, and where the desktop has none) keeps out of the
// kernel's folders: listing /proc once read /proc/kmsg for its type and froze the program for
// good, and the next Ctrl+S opened there again. Typed into, the dialog goes back where it was and
// says why; it never reads a kernel file's contents; a file named there is not remembered.
TEST_F(PictureActionsTest, SaveDialogKeepsOutOfTheKernelsFolders) {
  const TWatchdog watchdog("the save dialog in the kernel's folders", std::chrono::seconds(90));
  runOnBoard(*maze::methodNamed("kabe"), 59, 37, 3141592653);
  {
    TSaveAnswer save(dir.filePath("here.png"), app::saveChoices()[0]);
    press(QKeyCombination(Qt::CTRL, Qt::Key_S));
  }
  ASSERT_EQ(entries(), QStringList{"here.png"});

  QStringList opened;
  QStringList said;
  TDialogAnswer answer([&](QWidget& w) {
    if (auto* box = qobject_cast<QMessageBox*>(&w)) {
      said << box->text();
      box->close();
      return;
    }
    auto* dialog = expectDialog<QFileDialog>(w, "save dialog");
    if (!dialog) return;
    opened << dialog->directory().absolutePath();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (opened.size() == 1 && name) {
      for (const char* kernel : {"/proc/", "/sys/kernel", "/proc/self/cwd/../../sys"}) {
        // Typed, the folder is listed for the completer; entered (by Return once the completer
        // is closed, a double-click or the history), the dialog moves into it.
        name->clear();
        QTest::keyClicks(name, QString::fromLatin1(kernel));
        QTest::qWait(100);
        const QString before = dialog->directory().absolutePath();
        dialog->setDirectory(QString::fromLatin1(kernel));
        QMessageBox* box = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (box = dialog->findChild<QMessageBox*>("kernelFolderBox")) != nullptr; },
            10000))
            << kernel;
        if (box) {
          said << box->text();
          delete box;
        }
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog->directory().absolutePath() == before; }, 10000))
            << kernel << " left for " << dialog->directory().absolutePath().toStdString();
      }
      EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(QStringLiteral("/proc/self/status"))),
                QStringLiteral("ファイル"))
          << "a kernel file's type is not read from its contents";
      dialog->reject();
    } else if (opened.size() == 2 && name) {
      // A file named there cannot be written, and a box says so.
      name->setText(QStringLiteral("/proc/maze.png"));
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    } else {
      dialog->reject();
    }
  });
  for (int i = 0; i < 3; ++i) press(QKeyCombination(Qt::CTRL, Qt::Key_S));
  EXPECT_EQ(opened, QStringList(3, QDir(dir.path()).absolutePath()))
      << "the next dialog opens where the last picture went, not in /proc";
  ASSERT_EQ(said.size(), 4) << said.join('\n').toStdString();
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(said[i].contains(QStringLiteral(" はシステムが使うフォルダーなので、")))
        << said[i].toStdString();
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("/proc "))) << said[0].toStdString();
  EXPECT_TRUE(said[3].contains(QStringLiteral("/proc/maze.png"))) << said[3].toStdString();
  EXPECT_EQ(entries(), QStringList{"here.png"});
}

// However a path reaches the kernel's folders; a folder there or gone is not opened or remembered.
TEST(FileDialogsTest, KernelFoldersAreToldHoweverThePathReachesThem) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc"), dir.filePath("proc-link")));
  const struct {
    QString path;
    bool kernel;
  } cases[] = {
      {"/proc", true},
      {"/proc/kmsg", true},
      {"/sys/kernel/", true},
      {"/proc/no-such-file.png", true},
      {dir.filePath("proc-link/kmsg"), true},
      {dir.filePath("proc-link/new/maze.png"), true},
      {"/proc/../tmp", false},
      {"/processes", false},
      {"/system", false},
      {dir.path(), false},
      {dir.filePath("maze.png"), false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(app::isKernelPath(c.path), c.kernel);
  }
  EXPECT_EQ(app::safeFolder(dir.path()), dir.path());
  for (const QString& unsafe :
       {QStringLiteral("/proc/self"), dir.filePath("proc-link"), dir.filePath("gone"), QString()})
    EXPECT_EQ(app::safeFolder(unsafe), QDir::homePath()) << unsafe.toStdString();
  QString remembered = dir.path();
  app::rememberFolder(remembered, QStringLiteral("/proc/maze.png"));
  EXPECT_EQ(remembered, dir.path());
  app::rememberFolder(remembered, QStringLiteral("/tmp/maze.png"));
  EXPECT_EQ(remembered, QStringLiteral("/tmp"));
}

}  // namespace
