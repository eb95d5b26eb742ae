#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "maze/Explain.h"
#include "maze/Explainer.h"

class QLabel;
class QTimer;

namespace app {

class RunController;

// A step's sentence with its rooms and way filled in: "(12, 7) から東へ掘って (14, 7) に進んだ".
QString sayStep(const char* saying, const maze::StepNote& note);

// The explanation beside the board (解説): for the method on the board, and for its route search
// once that has begun, the rule as pseudo-code with the line the shown step ran lit, a sentence
// for what that step did, the figures of the state and what the board's colours mean. It reads
// the step the board shows, so stepping back and forth keeps it exact; while hidden it does no
// work at all.
class ExplainPanel final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 300;
  static constexpr int kRunningMs = 40;

  ExplainPanel(RunController& controller, QWidget* parent);

  // What it shows, for the tests: the lit line (-1 for none), the sentence, the figures as
  // "label value" and the legend's texts.
  int litLine() const { return lit_; }
  QString sentence() const;
  QStringList figureTexts() const { return figures_; }
  QStringList codeLines() const { return code_; }
  QStringList legendTexts() const { return legend_; }
  QString heading() const;

 public slots:
  // Catches up with the run on the board: at once when it stands still or a step was asked for,
  // else at most every kRunningMs while a run goes, which reads the same to the eye and leaves the
  // fastest pace its steps.
  void catchUp();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void showExplanation(const maze::Explanation* text, const QString& title);
  void showCode(int lit);
  void follow();

  RunController& controller_;
  maze::Explainer explainer_;
  const maze::Explanation* shown_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* codeView_ = nullptr;
  QLabel* sentence_ = nullptr;
  QLabel* figuresView_ = nullptr;
  QLabel* legendView_ = nullptr;
  QStringList code_;
  QStringList figures_;
  QStringList legend_;
  int lit_ = -1;
  QElapsedTimer shownAt_;
  QTimer* later_ = nullptr;
};

}  // namespace app
