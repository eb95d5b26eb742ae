// The booklet's dialog, as a user fills it in and waits for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/BookletDialog.h"
#include "maze/Method.h"
#include "tests/app/Waiting.h"

namespace {

QByteArray undated(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(missing)";
  static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
  return QString::fromLatin1(file.readAll()).remove(date).toLatin1();
}

class BookletDialogTest : public ::testing::Test {
 protected:
  app::BookletSetup setup(int32_t cols, int32_t rows) const {
    return {maze::methodNamed("kabe"), maze::Layout::square(cols, rows), {}, false, 42};
  }
  QPushButton* ok(const app::BookletDialog& dialog) const {
    return part<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok);
  }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir;
};

// What is filled in is what is written: the count, per page, paper, title and first number
// reach the booklet, which is the one the pictures write for them.
TEST_F(BookletDialogTest, WritesTheBookletAsFilledIn) {
  app::BookletDialog dialog(setup(21, 15));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("問題集を作る"));
  EXPECT_EQ(part<QLineEdit>(dialog, "first")->text(), "42");
  EXPECT_TRUE(part<QLineEdit>(dialog, "path")->text().endsWith(QStringLiteral("/問題集.pdf")));

  part<QSpinBox>(dialog, "count")->setValue(3);
  part<QComboBox>(dialog, "perPage")->setCurrentText("2");
  part<QComboBox>(dialog, "paper")->setCurrentText("B5");
  part<QLineEdit>(dialog, "title")->setText(QStringLiteral("迷路ドリル"));
  part<QLineEdit>(dialog, "first")->setText("7");
  const QString path = dir.filePath("book.pdf");
  part<QLineEdit>(dialog, "path")->setText(path);
  ok(dialog)->click();
  ASSERT_TRUE(waitFor([&] { return !dialog.running() && !dialog.isVisible(); }));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  pictures::BookletRequest want;
  want.method = maze::methodNamed("kabe");
  want.layout = maze::Layout::square(21, 15);
  want.first = 7;
  want.count = 3;
  want.perPage = 2;
  want.paper = QPageSize::JisB5;
  want.title = QStringLiteral("迷路ドリル");
  const std::atomic<bool> cancel{false};
  ASSERT_EQ(pictures::writeBooklet(dir.filePath("want.pdf"), want, cancel), "");
  EXPECT_EQ(undated(path), undated(dir.filePath("want.pdf")));
}

// OK stays disabled, with the reason shown, until every number is a maze number and there is a
// file to write.
TEST_F(BookletDialogTest, OkWaitsForNumbersThatAreMazeNumbersAndAFile) {
  app::BookletDialog dialog(setup(21, 15));
  dialog.show();
  const struct {
    const char* first;
    const char* path;
    int count;
    bool usable;
  } cases[] = {
      {"42", "/tmp/b.pdf", 20, true},
      {"9999999999", "/tmp/b.pdf", 1, true},
      {"9999999999", "/tmp/b.pdf", 2, false},
      {"", "/tmp/b.pdf", 20, false},
      {"42", "", 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.path);
    part<QSpinBox>(dialog, "count")->setValue(c.count);
    part<QLineEdit>(dialog, "first")->setText(c.first);
    part<QLineEdit>(dialog, "path")->setText(c.path);
    EXPECT_EQ(ok(dialog)->isEnabled(), c.usable);
    EXPECT_EQ(part<QLabel>(dialog, "reason")->isVisible(), !c.usable);
  }
}

// Cancelled half way, or with nowhere to write, there is no file and the dialog stays as it was
// filled in; the failure's box names the file.
TEST_F(BookletDialogTest, CancelOrFailureLeavesNoFileAndTheDialogOpen) {
  app::BookletDialog dialog(setup(301, 301));
  dialog.show();
  part<QSpinBox>(dialog, "count")->setValue(1000);
  part<QLineEdit>(dialog, "path")->setText(dir.filePath("book.pdf"));
  ok(dialog)->click();
  ASSERT_TRUE(dialog.running());
  auto* progress = part<QProgressDialog>(dialog, "progress");
  ASSERT_NE(progress, nullptr);
  ASSERT_TRUE(waitFor([&] { return progress->value() > 0; }));
  QPushButton* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
  cancel->click();
  ASSERT_TRUE(waitFor([&] { return !dialog.running(); }));
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(part<QLabel>(dialog, "reason")->text().contains(QStringLiteral("キャンセル")));
  EXPECT_TRUE(ok(dialog)->isEnabled());
  EXPECT_EQ(part<QSpinBox>(dialog, "count")->value(), 1000);
  EXPECT_TRUE(entries().isEmpty());

  part<QSpinBox>(dialog, "count")->setValue(2);
  const QString missing = dir.filePath("missing/book.pdf");
  part<QLineEdit>(dialog, "path")->setText(missing);
  ok(dialog)->click();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(waitFor([&] { return (box = part<QMessageBox>(dialog, "failure")) != nullptr; }));
  EXPECT_TRUE(box->text().contains(missing));
  box->close();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(part<QLineEdit>(dialog, "path")->text(), missing);
  EXPECT_TRUE(entries().isEmpty());
}

// Browsing starts where the path says, unless that is in the kernel's folders: then at home, the
// name kept, in a dialog that keeps out of them (the three dialogs that choose a file share it).
TEST_F(BookletDialogTest, BrowseStartsOutsideTheKernelsFolders) {
  app::BookletDialog dialog(setup(21, 15));
  dialog.show();
  const struct {
    QString typed;
    QString folder;
  } cases[] = {
      {dir.filePath("book.pdf"), dir.path()},
      {QStringLiteral("/proc/問題集.pdf"), QDir::homePath()},
      {QStringLiteral("/sys/kernel/問題集.pdf"), QDir::homePath()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    part<QLineEdit>(dialog, "path")->setText(c.typed);
    QString opened;
    QString offered;
    bool kept = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!files) return;
      opened = files->directory().absolutePath();
      offered = QFileInfo(files->selectedFiles().value(0)).fileName();
      kept = files->findChild<QObject*>(QStringLiteral("kernelFolderGuard")) != nullptr;
      files->reject();
    });
    poll.start(5);
    part<QPushButton>(dialog, "browse")->click();
    EXPECT_EQ(opened, c.folder);
    EXPECT_EQ(offered, QFileInfo(c.typed).fileName());
    EXPECT_TRUE(kept);
    EXPECT_EQ(part<QLineEdit>(dialog, "path")->text(), c.typed) << "cancelled, the path stays";
  }
}

}  // namespace
