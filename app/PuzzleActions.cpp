#include "app/PuzzleActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "app/BookletDialog.h"
#include "app/RunController.h"
#include "common/Language.h"
#include "maze/Ends.h"
#include "maze/Hardest.h"

namespace app {

namespace {

constexpr int kBraidShares[] = {0, 25, 50, 75, 100};

struct EndsRow {
  const char* text;
  maze::EndsChoice choice;
};
constexpr EndsRow kEnds[] = {
    {QT_TRANSLATE_NOOP("app::PuzzleActions", "角から角"), maze::EndsChoice::Corners},
    {QT_TRANSLATE_NOOP("app::PuzzleActions", "いちばん遠い二部屋"), maze::EndsChoice::Farthest},
    {QT_TRANSLATE_NOOP("app::PuzzleActions", "外周の二部屋（乱数で）"), maze::EndsChoice::Border},
    {QT_TRANSLATE_NOOP("app::PuzzleActions", "部屋を指定…"), maze::EndsChoice::Given}};

QString nextMazeText() {
  return QCoreApplication::translate("app::PuzzleActions", "次に作る迷路から使われます");
}

// Two rooms by column and row; OK only while they are two rooms of the board. Its parts are
// named startX, startY, goalX, goalY, reason and buttons.
class EndsDialog final : public QDialog {
 public:
  EndsDialog(const RunController& controller, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("app::PuzzleActions", "入口と出口の部屋"));
    const maze::PuzzleOptions& p = controller.puzzle();
    const maze::Run& run = controller.run();
    auto* form = new QFormLayout;
    const auto pair = [&](const char* name, maze::RoomSpot at, QSpinBox*& x, QSpinBox*& y) {
      x = new QSpinBox(this);
      y = new QSpinBox(this);
      for (QSpinBox* box : {x, y}) box->setRange(0, 16383);
      x->setObjectName(QString::fromLatin1(name) + QStringLiteral("X"));
      y->setObjectName(QString::fromLatin1(name) + QStringLiteral("Y"));
      x->setValue(at.x);
      y->setValue(at.y);
      auto* row = new QHBoxLayout;
      row->addWidget(new QLabel(QCoreApplication::translate("app::PuzzleActions", "列"), this));
      row->addWidget(x);
      row->addWidget(new QLabel(QCoreApplication::translate("app::PuzzleActions", "行"), this));
      row->addWidget(y);
      return row;
    };
    form->addRow(QCoreApplication::translate("app::PuzzleActions", "入口 (S)"),
                 pair("start", p.start, startX_, startY_));
    form->addRow(QCoreApplication::translate("app::PuzzleActions", "出口 (G)"),
                 pair("goal", p.goal, goalX_, goalY_));
    auto* hint = new QLabel(
        run.layout().shape() == maze::Shape::Circle
            ? QCoreApplication::translate(
                  "app::PuzzleActions",
                  "円では、列は輪の中の位置（上から時計回りに 0 から）、行は輪（中心が 0）です。")
            : QCoreApplication::translate("app::PuzzleActions",
                                          "部屋の列と行を左上の部屋を 0 として数えます。"),
        this);
    hint->setWordWrap(true);
    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("reason"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->setObjectName(QStringLiteral("buttons"));
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(hint);
    column->addWidget(reason_);
    column->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QSpinBox* box : {startX_, startY_, goalX_, goalY_})
      connect(box, &QSpinBox::valueChanged, this, [this, &run] { check(run); });
    check(run);
  }

  maze::RoomSpot start() const { return {startX_->value(), startY_->value()}; }
  maze::RoomSpot goal() const { return {goalX_->value(), goalY_->value()}; }

 private:
  // The board's grid tells which rooms it has; a method that lays its rooms one cell further in
  // (hole-digging) may miss the last row, and its maze then runs corner to corner.
  void check(const maze::Run& run) {
    QString reason;
    const int32_t inset = run.method() ? run.method()->ends.inset : 1;
    if (!run.grid().hasCells())
      reason = QCoreApplication::translate("app::PuzzleActions", "盤がありません");
    else if (start() == goal())
      reason =
          QCoreApplication::translate("app::PuzzleActions", "入口と出口は別の部屋にしてください");
    else if (!maze::roomCellAt(run.grid(), run.layout(), inset, start()))
      reason = QCoreApplication::translate("app::PuzzleActions", "入口の部屋がこの盤にありません");
    else if (!maze::roomCellAt(run.grid(), run.layout(), inset, goal()))
      reason = QCoreApplication::translate("app::PuzzleActions", "出口の部屋がこの盤にありません");
    reason_->setText(reason);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(reason.isEmpty());
  }

  QSpinBox* startX_ = nullptr;
  QSpinBox* startY_ = nullptr;
  QSpinBox* goalX_ = nullptr;
  QSpinBox* goalY_ = nullptr;
  QLabel* reason_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace

PuzzleActions::PuzzleActions(RunController& controller, QWidget& window, QMenu& menu)
    : QObject(&window), controller_(controller), window_(window) {
  setObjectName(QStringLiteral("puzzleActions"));
  menu.addSeparator();
  addBraid(menu);
  addEnds(menu);
  addSolvers(menu);
  hardest_ = menu.addAction(QString());
  hardest_->setObjectName(QStringLiteral("findHardest"));
  connect(hardest_, &QAction::triggered, this, [this] {
    findHardestMaze(window_, controller_);
    update();
  });
  booklet_ = menu.addAction(QString());
  booklet_->setObjectName(QStringLiteral("makeBooklet"));
  connect(booklet_, &QAction::triggered, this, [this] {
    const maze::Method* method = controller_.run().method();
    if (!method) return;
    showBookletDialog(&window_, {method, controller_.run().layout(), controller_.puzzle(),
                                 controller_.thinWalls(), controller_.freshNumber()});
    window_.activateWindow();
  });
  connect(&controller_, &RunController::changed, this, &PuzzleActions::update);
  retranslate();
  update();
}

bool PuzzleActions::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  return QObject::event(event);
}

void PuzzleActions::retranslate() {
  hardest_->setText(tr("難しい迷路を探す…"));
  booklet_->setText(tr("問題集を作る…"));
  braid_->setTitle(tr("行き止まりを減らす"));
  for (size_t i = 0; i < braidActions_.size(); ++i) {
    QString text = QStringLiteral("%1 %").arg(kBraidShares[i]);
    if (kBraidShares[i] == 0) text += tr("（ループのない迷路）");
    braidActions_[i]->setText(text);
  }
  ends_->setTitle(tr("入口と出口"));
  for (size_t i = 0; i < endsActions_.size(); ++i) endsActions_[i]->setText(tr(kEnds[i].text));
  openings_->setText(tr("外壁に出入口（S と G の印）"));
  solvers_->setTitle(tr("解き方"));
  solverActions_.front()->setText(tr("おまかせ（ループがなければ深さ優先、あれば幅優先）"));
  for (size_t i = 1; i < solverActions_.size(); ++i) {
    const maze::SolverKind& kind = maze::solvers()[i - 1];
    solverActions_[i]->setText(common::nameWithEnglish(kind.name, kind.english));
  }
  const QString nextMaze = nextMazeText();
  for (const auto* actions : {&braidActions_, &endsActions_, &solverActions_})
    for (QAction* action : *actions) action->setToolTip(nextMaze);
  openings_->setToolTip(nextMaze);
}

void PuzzleActions::addBraid(QMenu& menu) {
  braid_ = menu.addMenu(QString());
  braid_->setObjectName(QStringLiteral("braidMenu"));
  braid_->setToolTipsVisible(true);
  auto* group = new QActionGroup(braid_);
  for (const int share : kBraidShares) {
    QAction* action = braid_->addAction(QString());
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, share] {
      maze::PuzzleOptions options = controller_.puzzle();
      options.braid = share;
      controller_.setPuzzle(options);
    });
    braidActions_.push_back(action);
  }
}

void PuzzleActions::addEnds(QMenu& menu) {
  ends_ = menu.addMenu(QString());
  ends_->setObjectName(QStringLiteral("endsMenu"));
  ends_->setToolTipsVisible(true);
  auto* group = new QActionGroup(ends_);
  for (const EndsRow& row : kEnds) {
    QAction* action = ends_->addAction(QString());
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice = row.choice] {
      if (choice == maze::EndsChoice::Given) {
        askGivenEnds();
        return;
      }
      maze::PuzzleOptions options = controller_.puzzle();
      options.ends = choice;
      controller_.setPuzzle(options);
    });
    endsActions_.push_back(action);
  }
  ends_->addSeparator();
  openings_ = ends_->addAction(QString());
  openings_->setCheckable(true);
  connect(openings_, &QAction::triggered, this, [this](bool on) {
    maze::PuzzleOptions options = controller_.puzzle();
    options.openings = on;
    controller_.setPuzzle(options);
  });
}

void PuzzleActions::addSolvers(QMenu& menu) {
  solvers_ = menu.addMenu(QString());
  solvers_->setObjectName(QStringLiteral("solverMenu"));
  solvers_->setToolTipsVisible(true);
  auto* group = new QActionGroup(solvers_);
  const auto add = [&](const maze::SolverKind* solver) {
    QAction* action = solvers_->addAction(QString());
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, solver] { controller_.setSolver(solver); });
    solverActions_.push_back(action);
  };
  add(nullptr);
  solvers_->addSeparator();
  for (const maze::SolverKind& kind : maze::solvers()) add(&kind);
}

void PuzzleActions::askGivenEnds() {
  EndsDialog dialog(controller_, &window_);
  const int answer = dialog.exec();
  window_.activateWindow();
  if (answer == QDialog::Accepted) {
    maze::PuzzleOptions options = controller_.puzzle();
    options.ends = maze::EndsChoice::Given;
    options.start = dialog.start();
    options.goal = dialog.goal();
    controller_.setPuzzle(options);
  }
  // A cancelled dialog leaves the choice as it was, whatever the click checked.
  update();
}

void PuzzleActions::update() {
  const maze::PuzzleOptions& p = controller_.puzzle();
  for (size_t i = 0; i < braidActions_.size(); ++i)
    braidActions_[i]->setChecked(kBraidShares[i] == p.braid);
  for (size_t i = 0; i < endsActions_.size(); ++i)
    endsActions_[i]->setChecked(kEnds[i].choice == p.ends);
  openings_->setChecked(p.openings);
  const maze::SolverKind* solver = controller_.solver();
  for (size_t i = 0; i < solverActions_.size(); ++i)
    solverActions_[i]->setChecked(i == 0 ? solver == nullptr : solver == &maze::solvers()[i - 1]);
  const bool hasMethod = controller_.run().method() != nullptr;
  hardest_->setEnabled(hasMethod);
  booklet_->setEnabled(hasMethod);
}

void findHardestMaze(QWidget& window, RunController& controller) {
  const maze::Method* method = controller.run().method();
  if (!method) return;
  bool ok = false;
  const int count = QInputDialog::getInt(
      &window, QCoreApplication::translate("app::PuzzleActions", "難しい迷路を探す"),
      QCoreApplication::translate(
          "app::PuzzleActions",
          "%1で、いくつの迷路番号から選びますか。\n"
          "経路がいちばん長いもの（同じなら行き止まりの少ないもの）を盤に出します。")
          .arg(common::mazeText(method->name)),
      100, 2, 100000, 10, &ok);
  window.activateWindow();
  if (!ok) return;
  const uint64_t first =
      std::min(controller.freshNumber(), maze::kMaxMazeNumber - static_cast<uint64_t>(count) + 1);
  const maze::HardestRequest request{method, controller.run().layout(), controller.puzzle(), first,
                                     count};

  QProgressDialog progress(
      QCoreApplication::translate("app::PuzzleActions", "難しい迷路を探しています…"),
      QCoreApplication::translate("app::PuzzleActions", "キャンセル"), 0, count, &window);
  progress.setObjectName(QStringLiteral("hardestProgress"));
  progress.setWindowTitle(QCoreApplication::translate("app::PuzzleActions", "難しい迷路を探す"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  std::atomic<bool> cancel{false};
  std::atomic<int64_t> done{0};
  std::atomic<bool> over{false};
  maze::HardestMaze found;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      found = maze::findHardest(request, cancel, [&](int64_t d, int64_t) { done = d; });
    } catch (...) {
      failure = std::current_exception();
    }
    over = true;
  });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // Its button, Escape and closing the dialog all end up here.
    if (progress.wasCanceled()) cancel = true;
    progress.setValue(static_cast<int>(done.load()));
    if (over) loop.quit();
  });
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { cancel = true; });
  poll.start(50);
  progress.show();
  loop.exec();
  worker.join();
  // Closing the progress dialog counts as its Cancel: what the user chose is read first.
  const bool cancelled = cancel.load();
  progress.disconnect();
  progress.close();
  window.activateWindow();
  if (failure) {
    QMessageBox::warning(&window,
                         QCoreApplication::translate("app::PuzzleActions", "難しい迷路を探す"),
                         QCoreApplication::translate("app::PuzzleActions",
                                                     "探せませんでした（メモリが足りません）。"));
    return;
  }
  if (cancelled || !found.complete) return;
  controller.startNumbered(*method, found.number);
  QMessageBox::information(
      &window, QCoreApplication::translate("app::PuzzleActions", "難しい迷路を探す"),
      QCoreApplication::translate(
          "app::PuzzleActions",
          "迷路番号 %1 から %2 までの %3 個で、いちばん難しいのは迷路番号 %4 です。\n"
          "経路 %5 マス、行き止まり %6。")
          .arg(first)
          .arg(first + static_cast<uint64_t>(count) - 1)
          .arg(count)
          .arg(found.number)
          .arg(found.route)
          .arg(found.deadEnds));
  window.activateWindow();
}

}  // namespace app
