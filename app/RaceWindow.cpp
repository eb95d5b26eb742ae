#include "app/RaceWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/BoardView.h"
#include "app/MainForm.h"
#include "app/NumberDialog.h"
#include "common/Language.h"
#include "maze/Random.h"
#include "pictures/BoardPainter.h"

namespace app {

namespace {

constexpr int kMaxBoards = 4;
constexpr int kMinBoards = 2;

// The race's own timer steps the boards, so each board's controller gets one that only keeps what
// it is told and never fires.
class SilentTimer final : public TickTimer {
 public:
  bool isActive() const override { return active_; }
  void setActive(bool on) override { active_ = on; }
  int interval() const override { return interval_; }
  void setInterval(int ms) override { interval_ = ms; }

 private:
  bool active_ = false;
  int interval_ = 100;
};

// Room left on the screen beside and below the boards for the controls, the line under each
// board, the window's margins and its title bar.
const QSize kChrome(48, 240);

// The main window's board when it fits a quarter of the screen, so that the race runs on the very
// grid the main window has; else the largest board of its proportions that does, whose grid is
// then the largest of the same shape it holds. A square board is cut to its cells, as the main
// window's grid sits in its margins.
QSize fittedBoard(const maze::Layout& layout, QSize mainBoard, QSize screen) {
  using pictures::BoardLayout;
  if (layout.shape() == maze::Shape::Square)
    mainBoard = QSize(layout.cols(), layout.rows()) * BoardLayout::kPitch;
  const QSize budget = (screen - kChrome) / 2;
  QSize board = mainBoard;
  if (board.width() > budget.width() || board.height() > budget.height())
    board = board.scaled(budget.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
  if (layout.shape() != maze::Shape::Square) return board;
  const BoardLayout fitted = BoardLayout::fit(board.width(), board.height());
  return QSize(std::max(fitted.cols, 0), std::max(fitted.rows, 0)) * BoardLayout::kPitch;
}

// The bar's position for the main window's pace.
int positionOf(const RunController& main) {
  if (main.noWait()) return 0;
  const auto* found = std::find(kSpeeds.begin() + 1, kSpeeds.end(), main.timer().interval());
  return found == kSpeeds.end() ? 20 : static_cast<int>(found - kSpeeds.begin());
}

// text is marked with QT_TRANSLATE_NOOP in the window's context.
QLabel* caption(const char* text, QWidget* parent) {
  return new QLabel(QCoreApplication::translate("app::RaceWindow", text), parent);
}

}  // namespace

RaceWindow::RaceWindow(const RunController& main, QWidget* parent)
    : QWidget(parent, Qt::Window), layout_(main.run().layout()), puzzle_(main.puzzle()) {
  setWindowTitle(tr("並べて比べる"));
  setAttribute(Qt::WA_DeleteOnClose);
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  boardSize_ = fittedBoard(layout_, QSize(main.boardWidth(), main.boardHeight()), available);
  for (const maze::Method& m : maze::methods())
    if (m.worksOn(layout_.shape())) methods_.push_back(&m);

  modeBox_ = new QComboBox(this);
  modeBox_->setObjectName(QStringLiteral("mode"));
  modeBox_->addItems({tr("生成法"), tr("解き方")});
  count_ = new QSpinBox(this);
  count_->setObjectName(QStringLiteral("count"));
  count_->setRange(kMinBoards, kMaxBoards);
  count_->setValue(kMaxBoards);
  methodLabel_ = caption(QT_TRANSLATE_NOOP("app::RaceWindow", "迷路の生成法"), this);
  method_ = new QComboBox(this);
  method_->setObjectName(QStringLiteral("method"));
  for (const maze::Method* m : methods_) method_->addItem(common::mazeText(m->name));
  const auto mainMethod = std::find(methods_.begin(), methods_.end(), main.run().method());
  if (mainMethod != methods_.end())
    method_->setCurrentIndex(static_cast<int>(mainMethod - methods_.begin()));
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("number"));
  maze::SeedSource fresh;
  number_->setText(
      QString::number(main.run().hasRun() ? main.run().number() : maze::freshMazeNumber(fresh)));
  start_ = new QPushButton(tr("スタート"), this);
  start_->setObjectName(QStringLiteral("start"));
  // A click leaves the keys to the race, not to the button.
  start_->setFocusPolicy(Qt::TabFocus);

  auto* top = new QHBoxLayout;
  top->addWidget(caption(QT_TRANSLATE_NOOP("app::RaceWindow", "比べるもの"), this));
  top->addWidget(modeBox_);
  top->addWidget(caption(QT_TRANSLATE_NOOP("app::RaceWindow", "盤の数"), this));
  top->addWidget(count_);
  top->addWidget(methodLabel_);
  top->addWidget(method_);
  top->addWidget(caption(QT_TRANSLATE_NOOP("app::RaceWindow", "迷路番号"), this));
  top->addWidget(number_);
  top->addStretch();
  top->addWidget(start_);

  auto* choices = new QHBoxLayout;
  choices->addWidget(caption(QT_TRANSLATE_NOOP("app::RaceWindow", "各盤"), this));
  for (int i = 0; i < kMaxBoards; ++i) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("choice%1").arg(i));
    choices->addWidget(box);
    choices_.push_back(box);
  }
  choices->addStretch();

  speed_ = new QScrollBar(Qt::Horizontal, this);
  speed_->setObjectName(QStringLiteral("speed"));
  speed_->setRange(0, static_cast<int>(kSpeeds.size()) - 1);
  speed_->setSingleStep(1);
  speed_->setPageStep(1);
  speed_->setFocusPolicy(Qt::NoFocus);
  speed_->setToolTip(tr("比べる速さ"));
  speed_->setMinimumWidth(240);
  speedText_ = new QLabel(this);
  auto* pace = new QHBoxLayout;
  pace->addWidget(caption(QT_TRANSLATE_NOOP("app::RaceWindow", "速さ"), this));
  pace->addWidget(speed_, 1);
  pace->addWidget(speedText_);
  speedText_->setMinimumWidth(speedText_->fontMetrics().horizontalAdvance(speedTip(30)) + 8);

  field_ = new QWidget;
  grid_ = new QGridLayout(field_);
  grid_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(field_);
  scroll_->setWidgetResizable(true);
  scroll_->setFocusPolicy(Qt::ClickFocus);

  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addLayout(choices);
  column->addLayout(pace);
  column->addWidget(scroll_, 1);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("raceTimer"));
  timer_->setTimerType(Qt::PreciseTimer);
  paced_ = std::make_unique<PacedTimer>(*timer_);
  connect(timer_, &QTimer::timeout, this, &RaceWindow::onTimeout);

  struct Key {
    Qt::Key key;
    bool repeats;
    void (RaceWindow::*act)();
  };
  const Key keys[] = {{Qt::Key_Space, false, &RaceWindow::pauseOrResume},
                      {Qt::Key_Right, true, &RaceWindow::forward},
                      {Qt::Key_Left, true, &RaceWindow::back},
                      {Qt::Key_Home, false, &RaceWindow::home},
                      {Qt::Key_End, false, &RaceWindow::end}};
  for (const Key& k : keys) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(k.key));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(k.repeats);
    connect(action, &QAction::triggered, this, k.act);
    addAction(action);
  }

  connect(modeBox_, &QComboBox::currentIndexChanged, this, &RaceWindow::setMode);
  connect(count_, &QSpinBox::valueChanged, this, &RaceWindow::showChoices);
  connect(number_, &QLineEdit::textChanged, this, &RaceWindow::checkNumber);
  connect(number_, &QLineEdit::returnPressed, this, &RaceWindow::start);
  connect(start_, &QPushButton::clicked, this, &RaceWindow::start);
  connect(speed_, &QScrollBar::valueChanged, this, &RaceWindow::setSpeed);
  speed_->setValue(positionOf(main));
  setSpeed(speed_->value());
  setMode(0);
  checkNumber();
  start();

  // As many boards side by side as the screen holds, the rest in balanced rows below them.
  const QMargins margins = column->contentsMargins();
  const int around = 2 * scroll_->frameWidth();
  const QSize extra(around + scroll_->verticalScrollBar()->sizeHint().width(), around);
  columns_ = 0;
  arrange(columnsFitting(available.width() - margins.left() - margins.right() - extra.width()));
  const QSize field = field_->sizeHint() + extra;
  const int controls = top->sizeHint().height() + choices->sizeHint().height() +
                       pace->sizeHint().height() + 3 * column->spacing();
  const int width = std::max({top->sizeHint().width(), choices->sizeHint().width(), field.width()});
  resize(QSize(width + margins.left() + margins.right(),
               controls + field.height() + margins.top() + margins.bottom())
             .boundedTo(available));
}

RaceWindow::~RaceWindow() { clearBoards(); }

void RaceWindow::setMode(int index) {
  mode_ = index == 1 ? Mode::Solvers : Mode::Methods;
  const bool solvers = mode_ == Mode::Solvers;
  methodLabel_->setVisible(solvers);
  method_->setVisible(solvers);
  for (size_t i = 0; i < choices_.size(); ++i) {
    QComboBox* box = choices_[i];
    box->clear();
    if (solvers) {
      for (const maze::SolverKind& s : maze::solvers()) box->addItem(common::mazeText(s.name));
    } else {
      for (const maze::Method* m : methods_) box->addItem(common::mazeText(m->name));
    }
    // Different ones on every board while the table has enough of them.
    if (box->count() > 0) box->setCurrentIndex(static_cast<int>(i) % box->count());
  }
  showChoices();
}

void RaceWindow::showChoices() {
  for (size_t i = 0; i < choices_.size(); ++i)
    choices_[i]->setVisible(static_cast<int>(i) < count_->value());
}

void RaceWindow::checkNumber() {
  const NumberInput input = parseMazeNumber(number_->text());
  start_->setEnabled(input.number.has_value());
  number_->setToolTip(input.reason);
}

void RaceWindow::clearBoards() {
  // The boards go before the controllers they show.
  for (const Board& b : boards_) delete b.cell;
  boards_.clear();
}

void RaceWindow::start() {
  const NumberInput input = parseMazeNumber(number_->text());
  if (!input.number) return;
  paced_->setActive(false);
  clearBoards();
  raceMode_ = mode_;
  const auto solvers = maze::solvers();
  for (int i = 0; i < count_->value(); ++i) {
    const QComboBox* box = choices_[static_cast<size_t>(i)];
    const int choice = box->currentIndex();
    const int single = method_->currentIndex();
    if (raceMode_ == Mode::Methods && choice >= 0) {
      addBoard(static_cast<size_t>(i), *methods_[static_cast<size_t>(choice)], nullptr,
               *input.number);
    } else if (raceMode_ == Mode::Solvers && choice >= 0 && single >= 0) {
      addBoard(static_cast<size_t>(i), *methods_[static_cast<size_t>(single)],
               &solvers[static_cast<size_t>(choice)], *input.number);
    }
  }
  paused_ = false;
  columns_ = 0;
  arrange();
  if (noWait()) {
    for (const Board& b : boards_) finish(b);
  } else if (anyCanForward()) {
    // Started afresh, so the first step comes one whole interval after the start.
    paced_->setActive(true);
  }
  showStanding();
  scroll_->setFocus();
}

void RaceWindow::addBoard(size_t index, const maze::Method& method, const maze::SolverKind* solver,
                          uint64_t number) {
  Board b;
  b.timer = std::make_unique<SilentTimer>();
  b.controller = std::make_unique<RunController>(nullptr, b.timer.get());
  b.name = common::mazeText(solver ? solver->name : method.name);
  b.cell = new QWidget(field_);
  auto* view = new BoardView(*b.controller, b.cell);
  view->setObjectName(QStringLiteral("board%1").arg(index));
  view->setFixedSize(boardSize_);
  b.label = new QLabel(b.cell);
  b.label->setObjectName(QStringLiteral("label%1").arg(index));
  b.label->setFixedWidth(boardSize_.width());
  auto* column = new QVBoxLayout(b.cell);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view);
  column->addWidget(b.label);
  b.cell->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  // The board shows the controller from its first grid on, so that rooms of other shapes are
  // drawn whole.
  RunController& c = *b.controller;
  c.resizeBoard(boardSize_.width(), boardSize_.height());
  if (layout_.shape() == maze::Shape::Masked)
    c.setMaskLayout(layout_.mask().mask);
  else if (layout_.shape() != maze::Shape::Square)
    c.setShape(layout_.shape());
  c.setPuzzle(puzzle_);
  c.run().setSolver(solver);
  c.startNumbered(method, number);
  if (solver) {
    // The maze at once and unrecorded: the race, and stepping back and forth in it, are the
    // searches alone.
    maze::Run& run = c.run();
    run.setRecording(false);
    run.setAnimated(false);
    while ((run.phase() == maze::Phase::Generating || run.phase() == maze::Phase::Braiding) &&
           run.step()) {
    }
    run.setRecording(true);
    run.setAnimated(true);
    c.setWatchSearch(true);
  }
  b.cell->show();
  boards_.push_back(std::move(b));
}

int64_t RaceWindow::steps(int i) const {
  const maze::Run& run = board(i).run();
  return run.hasRun() ? run.stepIndex() : 0;
}

bool RaceWindow::arrived(int i) const {
  const maze::Run& run = board(i).run();
  return run.finished() && (raceMode_ == Mode::Methods || run.solveReport().found);
}

int RaceWindow::place(int i) const {
  if (!arrived(i)) return 0;
  int place = 1;
  for (int j = 0; j < boardCount(); ++j)
    if (arrived(j) && steps(j) < steps(i)) ++place;
  return place;
}

bool RaceWindow::noWait() const { return speedInterval(speed_->value()) == 0; }

bool RaceWindow::anyCanForward() const {
  return std::any_of(boards_.begin(), boards_.end(),
                     [](const Board& b) { return b.controller->run().canForward(); });
}

bool RaceWindow::anyCanBack() const {
  return std::any_of(boards_.begin(), boards_.end(),
                     [](const Board& b) { return b.controller->run().canBack(); });
}

void RaceWindow::finish(const Board& board) {
  RunController& c = *board.controller;
  maze::Run& run = c.run();
  // A search not yet begun would be made in one call, a single step: its first move starts it,
  // and the rest of it is then counted move by move.
  if (raceMode_ == Mode::Solvers && run.canForward() && run.stepIndex() == 0) run.step();
  c.end();
}

void RaceWindow::tick() {
  for (const Board& b : boards_) {
    if (!b.controller->run().canForward()) continue;
    if (noWait())
      finish(b);
    else
      b.controller->tick();
  }
  if (!anyCanForward()) paced_->setActive(false);
  showStanding();
}

void RaceWindow::onTimeout() {
  // At "1 ms" the timer falls behind its pace; a late tick makes up for it with a second step.
  if (paced_->owesExtraTick()) {
    for (const Board& b : boards_)
      if (b.controller->run().canForward()) b.controller->tick();
  }
  tick();
}

void RaceWindow::setSpeed(int position) {
  const int interval = speedInterval(position);
  speedText_->setText(speedTip(position));
  if (interval != 0) paced_->setInterval(interval);
  // No-wait means the rest of the race now, as on the main window.
  if (interval == 0 && !paused_ && anyCanForward()) tick();
}

void RaceWindow::pauseOrResume() {
  if (!anyCanForward()) return;
  paused_ = !paused_;
  if (paused_) {
    paced_->setActive(false);
  } else if (noWait()) {
    tick();
  } else {
    paced_->setActive(true);
  }
  showStanding();
}

void RaceWindow::forward() {
  if (!anyCanForward()) return;
  paused_ = true;
  paced_->setActive(false);
  for (const Board& b : boards_) b.controller->forward();
  showStanding();
}

void RaceWindow::back() {
  if (!anyCanBack()) return;
  paused_ = true;
  paced_->setActive(false);
  for (const Board& b : boards_) b.controller->back();
  showStanding();
}

void RaceWindow::home() {
  if (!anyCanBack()) return;
  paused_ = true;
  paced_->setActive(false);
  for (const Board& b : boards_) b.controller->home();
  showStanding();
}

void RaceWindow::end() {
  if (!anyCanForward()) return;
  paused_ = false;
  paced_->setActive(false);
  for (const Board& b : boards_) finish(b);
  showStanding();
}

void RaceWindow::showStanding() {
  const bool square = layout_.shape() == maze::Shape::Square;
  for (int i = 0; i < boardCount(); ++i) {
    const Board& b = boards_[static_cast<size_t>(i)];
    RunController& c = *b.controller;
    const maze::Run& run = c.run();
    // Every board that can go on shows whether the race is paused; a finished one just stands.
    if (run.canForward() && c.paused() != paused_) c.pauseOrResume();
    QString line = tr("%1 手").arg(steps(i));
    if (raceMode_ == Mode::Solvers)
      line +=
          tr(" · 訪れた%1 %2").arg(square ? tr("マス") : tr("部屋")).arg(run.solveReport().visited);
    if (const int p = place(i); p > 0)
      line += tr(" · %1位").arg(p);
    else if (run.finished() && raceMode_ == Mode::Solvers)
      line += tr(" · ゴールに着けず");
    if (!run.hasRun()) line = tr("この盤では作れません");
    b.label->setText(b.name + QLatin1Char('\n') + line);
  }
}

int RaceWindow::columnsFitting(int width) const {
  const int n = std::max(boardCount(), 1);
  const int spacing = grid_->horizontalSpacing();
  const QMargins margins = grid_->contentsMargins();
  const int fit = std::clamp((width - margins.left() - margins.right() + spacing) /
                                 std::max(boardSize_.width() + spacing, 1),
                             1, n);
  const int rows = (n + fit - 1) / fit;
  return (n + rows - 1) / rows;
}

void RaceWindow::arrange() {
  // The width the boards have with a vertical scroll bar, shown or not, so that the bar coming and
  // going never changes the columns.
  const int width = scroll_->width() - 2 * scroll_->frameWidth() -
                    scroll_->verticalScrollBar()->sizeHint().width();
  arrange(columnsFitting(width));
}

void RaceWindow::arrange(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  for (const Board& b : boards_) grid_->removeWidget(b.cell);
  for (int i = 0; i < boardCount(); ++i)
    grid_->addWidget(boards_[static_cast<size_t>(i)].cell, i / columns, i % columns);
}

void RaceWindow::closeEvent(QCloseEvent* event) {
  paced_->setActive(false);
  QWidget::closeEvent(event);
}

void RaceWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void showRaceWindow(QWidget& mainWindow, const RunController& controller) {
  // A window closed a moment ago is still there until its deletion; it does not count.
  for (RaceWindow* open : mainWindow.findChildren<RaceWindow*>(Qt::FindDirectChildrenOnly)) {
    if (!open->isVisible()) continue;
    if (open->isMinimized()) open->showNormal();
    open->raise();
    open->activateWindow();
    return;
  }
  auto* window = new RaceWindow(controller, &mainWindow);
  window->show();
  window->activateWindow();
}

}  // namespace app
