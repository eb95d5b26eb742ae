// The animation's dialog, as a user fills it in and waits for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>

#include "app/AnimationDialog.h"
#include "maze/Method.h"
#include "maze/Run.h"
#include "tests/animation/GifReader.h"
#include "tests/app/Waiting.h"

namespace {

class AnimationDialogTest : public ::testing::Test {
 protected:
  // The finished run of the method and number on a grid of this size, as the board holds it.
  void finish(int32_t cols, int32_t rows) {
    run.layOut(cols, rows);
    ASSERT_TRUE(run.start(*maze::methodNamed("kabe"), 5));
    run.end();
    request.method = run.method();
    request.layout = run.layout();
    request.number = run.number();
  }
  QPushButton* ok(const app::AnimationDialog& dialog) const {
    return part<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok);
  }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  maze::Run run;
  animation::AnimationRequest request;
  QTemporaryDir dir;
};

// What is filled in is what is written: the length, rate and cell size reach the file, offered
// under the maze's own name.
TEST_F(AnimationDialogTest, WritesTheRunAsFilledIn) {
  finish(21, 15);
  app::AnimationDialog dialog(request, pictures::MazeView::of(run));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("動画を保存"));
  EXPECT_TRUE(
      part<QLineEdit>(dialog, "path")->text().endsWith(QStringLiteral("/kabe-21x15-5.gif")));
  part<QDoubleSpinBox>(dialog, "seconds")->setValue(1.5);
  part<QSpinBox>(dialog, "fps")->setValue(4);
  part<QSpinBox>(dialog, "cell")->setValue(3);
  EXPECT_TRUE(part<QLabel>(dialog, "size")->text().startsWith(QStringLiteral("63×45 画素、6 枚")));
  const QString path = dir.filePath("run.gif");
  part<QLineEdit>(dialog, "path")->setText(path);
  ok(dialog)->click();
  ASSERT_TRUE(waitFor([&] { return !dialog.running() && !dialog.isVisible(); }));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const auto gif = animation_test::readGif(path);
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->frames.size(), 6u);
  EXPECT_EQ(gif->frames.front().size(), QSize(63, 45));
}

// OK waits for a file whose name says a format this system writes, at a rate it plays.
TEST_F(AnimationDialogTest, OkWaitsForAKnownFormatAtARateItPlays) {
  finish(21, 15);
  app::AnimationDialog dialog(request, pictures::MazeView::of(run));
  dialog.show();
  struct Case {
    const char* name;
    int fps;
    bool ok;
  };
  const Case cases[] = {{"run.gif", 20, true},  {"run.gif", 60, false}, {"run.webm", 60, true},
                        {"run.avi", 20, false}, {"", 20, false},        {"RUN.GIF", 50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.fps));
    part<QLineEdit>(dialog, "path")->setText(c.name[0] ? dir.filePath(c.name) : QString());
    part<QSpinBox>(dialog, "fps")->setValue(c.fps);
    EXPECT_EQ(ok(dialog)->isEnabled(), c.ok);
    EXPECT_EQ(part<QLabel>(dialog, "reason")->isVisible(), !c.ok);
  }
}

// Cancelled half way, or with nowhere to write, there is no new file, an earlier one stays as it
// was and the dialog stays as it was filled in; the failure's box names the file.
TEST_F(AnimationDialogTest, CancelOrFailureLeavesTheEarlierFileAndTheDialogOpen) {
  finish(401, 401);
  const QString path = dir.filePath("run.gif");
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }
  app::AnimationDialog dialog(request, pictures::MazeView::of(run));
  dialog.show();
  part<QDoubleSpinBox>(dialog, "seconds")->setValue(600);
  part<QLineEdit>(dialog, "path")->setText(path);
  ok(dialog)->click();
  ASSERT_TRUE(dialog.running());
  auto* progress = part<QProgressDialog>(dialog, "progress");
  ASSERT_NE(progress, nullptr);
  ASSERT_TRUE(waitFor([&] { return progress->value() > 0; }));
  progress->findChild<QPushButton*>()->click();
  ASSERT_TRUE(waitFor([&] { return !dialog.running(); }));
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(part<QLabel>(dialog, "reason")->text().contains(QStringLiteral("キャンセル")));
  EXPECT_TRUE(ok(dialog)->isEnabled());
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier");
  EXPECT_EQ(entries(), QStringList{"run.gif"});

  part<QDoubleSpinBox>(dialog, "seconds")->setValue(1);
  const QString missing = dir.filePath("missing/run.gif");
  part<QLineEdit>(dialog, "path")->setText(missing);
  ok(dialog)->click();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(waitFor([&] { return (box = part<QMessageBox>(dialog, "failure")) != nullptr; }));
  EXPECT_TRUE(box->text().contains(missing));
  box->close();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(part<QLineEdit>(dialog, "path")->text(), missing);
  EXPECT_EQ(entries(), QStringList{"run.gif"});
}

}  // namespace
