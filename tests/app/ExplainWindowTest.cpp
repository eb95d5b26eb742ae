// The classroom's panels: the explanation beside the board (E) and the timeline under it (T).
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "app/ExplainPanel.h"
#include "app/Timeline.h"
#include "maze/Method.h"
#include "tests/app/FormFixture.h"

namespace {

class TExplainWindowTest : public TKeyFormTest {
 protected:
  app::ExplainPanel& panel() {
    return *form.findChild<app::ExplainPanel*>(QStringLiteral("explanations"));
  }
  app::Timeline& timeline() { return *form.findChild<app::Timeline*>(QStringLiteral("timeline")); }

  // What the panel must say at the step the board shows: that step's note on a run of its own.
  void expectPanelSaysStep(const maze::Method& method, int64_t step) {
    auto bare = bareAfter(step);
    const maze::StepNote note = bare->run.note();
    const maze::Figures figures = bare->run.figures();
    const maze::Explanation& text = *method.explanation;
    EXPECT_EQ(panel().litLine(), note.line) << "step " << step;
    EXPECT_EQ(panel().sentence(),
              app::sayStep(text.sayings[static_cast<size_t>(note.saying)].text, note))
        << "step " << step;
    const QStringList shown = panel().figureTexts();
    ASSERT_EQ(shown.size(), static_cast<int>(text.figures.size()));
    for (int i = 0; i < shown.size(); ++i)
      EXPECT_TRUE(shown[i].endsWith(QStringLiteral(" %1").arg(figures[static_cast<size_t>(i)])))
          << shown[i].toStdString() << " at step " << step;
  }
};

// E widens the window by the panel and keeps the board, its cells and its run; the panel follows
// each step and each step back exactly; E again gives the designed window back.
TEST_F(TExplainWindowTest, PanelFollowsEveryStepAndStepBackWithoutDisturbingTheBoard) {
  const maze::Method& kabe = *maze::methodNamed("kabe");
  controller.startMethod(kabe);
  for (int i = 0; i < 40; ++i) tick();
  // Paused first, so that no tick of the real timer moves the run while the window widens.
  press(QKeyCombination(Qt::Key_Space));
  ASSERT_TRUE(controller.paused());
  const TCells before = cells(controller);
  const QSize boardSize = Board->size();

  press(QKeyCombination(Qt::Key_E));
  ASSERT_TRUE(form.explanationsShown());
  EXPECT_EQ(form.width(), 600 + app::ExplainPanel::kWidth);
  EXPECT_EQ(Board->size(), boardSize);
  EXPECT_EQ(cells(controller), before);
  EXPECT_EQ(panel().heading(), QStringLiteral("<b>壁伸し法</b>"));
  EXPECT_EQ(panel().codeLines().size(), static_cast<int>(kabe.explanation->code.size()));
  EXPECT_EQ(panel().legendTexts().size(), static_cast<int>(kabe.explanation->legend.size()));
  expectPanelSaysStep(kabe, run().stepIndex());

  for (int i = 0; i < 6; ++i) {
    press(QKeyCombination(Qt::Key_Right));
    expectPanelSaysStep(kabe, run().stepIndex());
  }
  for (int i = 0; i < 25; ++i) {
    press(QKeyCombination(Qt::Key_Left));
    expectPanelSaysStep(kabe, run().stepIndex());
  }
  press(QKeyCombination(Qt::Key_Home));
  expectPanelSaysStep(kabe, 0);

  press(QKeyCombination(Qt::Key_E));
  EXPECT_FALSE(form.explanationsShown());
  EXPECT_EQ(form.size(), QSize(600, 400));
  EXPECT_EQ(Board->geometry(), QRect(0, 25, 600, 375));
}

// The finished run's route search is explained by its solver, with its report's figures.
TEST_F(TExplainWindowTest, FinishedRunShowsItsSearch) {
  form.setExplanationsShown(true);
  controller.startMethod(*maze::methodNamed("ana"));
  controller.end();
  EXPECT_TRUE(panel().heading().contains(QStringLiteral("経路の探索")));
  EXPECT_EQ(panel().sentence(), QStringLiteral("経路が見つかり、赤く塗った"));
  const maze::SolveReport report = run().solveReport();
  ASSERT_EQ(panel().figureTexts().size(), 3);
  EXPECT_TRUE(panel().figureTexts()[2].endsWith(QStringLiteral(" %1").arg(report.route)));
}

// T heightens the window by the timeline; its marks are the run's phases and the method's
// marked steps, and a press on it moves the board there, paused.
TEST_F(TExplainWindowTest, TimelineMarksPhasesAndMovesTheBoardWhereItIsPressed) {
  controller.startMethod(*maze::methodNamed("kabe"));
  controller.end();
  const TCells finished = cells(controller);
  press(QKeyCombination(Qt::Key_T));
  ASSERT_TRUE(form.timelineShown());
  EXPECT_EQ(form.height(), 400 + app::Timeline::kHeight);
  EXPECT_EQ(Board->height(), 375);
  EXPECT_EQ(cells(controller), finished);

  const auto last = static_cast<int64_t>(run().history().phases());
  const std::vector<app::Timeline::Mark> marks = timeline().marks();
  ASSERT_GE(marks.size(), 4U);
  EXPECT_EQ(marks.front().step, 0);
  EXPECT_EQ(marks.back().step, last);
  size_t events = 0;
  for (const auto& m : marks) events += m.phase ? 0 : 1;
  EXPECT_EQ(events, run().marks().size());
  EXPECT_GT(events, 0U);

  const int64_t target = run().generatedAt();
  QTest::mouseClick(&timeline(), Qt::LeftButton, {},
                    QPoint(timeline().xOf(target), app::Timeline::kHeight / 2));
  EXPECT_EQ(timeline().stepAt(timeline().xOf(target)), run().stepIndex());
  EXPECT_LE(std::abs(run().stepIndex() - target), last / timeline().width() + 1);
  EXPECT_EQ(cells(controller), cells(*bareAfter(run().stepIndex())));
  EXPECT_TRUE(controller.paused());
  // Dragged past the end, it stops at the newest step.
  QTest::mouseClick(&timeline(), Qt::LeftButton, {}, QPoint(timeline().width() - 1, 5));
  EXPECT_EQ(run().stepIndex(), last);
  EXPECT_EQ(cells(controller), finished);
}

}  // namespace
