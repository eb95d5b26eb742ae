#include "app/RunActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "app/BoardView.h"
#include "app/CompareDialog.h"
#include "app/NumberDialog.h"
#include "app/PictureActions.h"
#include "app/RunController.h"
#include "app/StatsDialog.h"
#include "maze/Method.h"

namespace app {

namespace {

// What an action works on.
struct Target {
  RunController& controller;
  BoardView& board;
  QWidget& window;
};

struct Row {
  const char* text = nullptr;
  QKeyCombination key;
  bool repeats = false;   // held down, the key acts again and again
  bool newGroup = false;  // a separator before it in the menu
  bool (*canAct)(const RunController&) = nullptr;
  void (*act)(Target&) = nullptr;
  // A setting that is on or off, shown checked when on; nullptr for a one-off action.
  bool (*isOn)(const Target&) = nullptr;
};

bool canForward(const RunController& c) { return c.run().canForward(); }
bool canBack(const RunController& c) { return c.run().canBack(); }
bool hasRun(const RunController& c) { return c.run().hasRun(); }
bool finished(const RunController& c) { return c.standing() == Standing::Finished; }
bool hasGrid(const RunController& c) { return c.run().grid().hasCells(); }
bool always(const RunController&) { return true; }

void copyNumber(Target& t) {
  if (t.controller.run().hasRun())
    QGuiApplication::clipboard()->setText(QString::number(t.controller.run().number()));
}

const Row kRows[] = {
    {"一時停止／再開", Qt::Key_Space, false, false, canForward,
     [](Target& t) { t.controller.pauseOrResume(); }},
    {"1手進める", Qt::Key_Right, true, false, canForward,
     [](Target& t) { t.controller.forward(); }},
    {"1手戻す", Qt::Key_Left, true, false, canBack, [](Target& t) { t.controller.back(); }},
    {"最初に戻る", Qt::Key_Home, false, false, canBack, [](Target& t) { t.controller.home(); }},
    {"最後まで進める", Qt::Key_End, false, false, canForward,
     [](Target& t) { t.controller.end(); }},
    {"もう一度再生", Qt::Key_R, false, true, hasRun, [](Target& t) { t.controller.replay(); }},
    {"迷路番号を指定…", Qt::Key_N, false, false, hasRun,
     [](Target& t) { askMazeNumber(t.window, t.controller); }},
    {"迷路番号をコピー", QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C), false, false, hasRun,
     copyNumber},
    {"探索を見せる", Qt::Key_S, false, true, always,
     [](Target& t) { t.controller.toggleWatchSearch(); },
     [](const Target& t) { return t.controller.watchesSearch(); }},
    {"距離を色で見る", Qt::Key_D, false, false, finished,
     [](Target& t) { t.board.toggleDistances(); },
     [](const Target& t) { return t.board.distancesShown(); }},
    {"迷路の統計", Qt::Key_I, false, false, finished,
     [](Target& t) { showStatistics(t.window, t.controller); }},
    {"生成法を比べる…", Qt::Key_C, false, false, hasGrid,
     [](Target& t) { compareMethods(t.window, t.controller); }},
    {"画像を保存…", QKeyCombination(Qt::CTRL, Qt::Key_S), false, true, finished,
     [](Target& t) { saveBoardPicture(t.window, t.controller.view()); }},
    {"コピー", QKeyCombination(Qt::CTRL, Qt::Key_C), false, false, finished,
     [](Target& t) { copyBoardPicture(t.controller.view()); }},
    {"印刷…", QKeyCombination(Qt::CTRL, Qt::Key_P), false, false, finished,
     [](Target& t) { printBoard(t.window, t.controller.view()); }},
};

// The first rows of the method table have their own buttons.
constexpr size_t kButtonMethods = 3;

}  // namespace

QString standingText(const RunController& controller) {
  const Standing standing = controller.standing();
  if (standing == Standing::None) return QStringLiteral("まだ迷路はありません");
  const char* state = standing == Standing::Paused    ? "一時停止中"
                      : standing == Standing::Running ? "実行中"
                                                      : "完了";
  const maze::Run& run = controller.run();
  return QStringLiteral("%1 · %2×%3 · 迷路番号 %4 · %5 手目 · %6")
      .arg(QString::fromUtf8(run.method()->name))
      .arg(run.grid().cols())
      .arg(run.grid().rows())
      .arg(run.number())
      .arg(run.stepIndex())
      .arg(QString::fromUtf8(state));
}

RunActions::RunActions(RunController& controller, BoardView& board, QWidget& window)
    : QObject(&window), controller_(controller), board_(board), window_(window) {
  setObjectName(QStringLiteral("runActions"));
  menu_ = new QMenu(&window);
  menu_->setObjectName(QStringLiteral("boardMenu"));
  standing_ = menu_->addAction(QString());
  standing_->setEnabled(false);
  menu_->addSeparator();
  for (const Row& row : kRows) {
    auto* action = new QAction(QString::fromUtf8(row.text), &window);
    action->setShortcut(QKeySequence(row.key));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(row.repeats);
    action->setCheckable(row.isOn != nullptr);
    connect(action, &QAction::triggered, this, [this, &row] {
      if (!row.canAct(controller_)) return;
      Target target{controller_, board_, window_};
      row.act(target);
      update();
    });
    window.addAction(action);
    if (row.newGroup) menu_->addSeparator();
    menu_->addAction(action);
    actions_.push_back(action);
  }
  menu_->addSeparator();
  otherMethods_ = menu_->addMenu(QStringLiteral("その他の生成法"));
  const auto methods = maze::methods();
  for (const maze::Method& m : methods.subspan(std::min(kButtonMethods, methods.size()))) {
    auto* action = otherMethods_->addAction(
        QStringLiteral("%1 (%2)").arg(QString::fromUtf8(m.name), QString::fromUtf8(m.english)));
    connect(action, &QAction::triggered, &controller_, [this, &m] { controller_.startMethod(m); });
    methodActions_.push_back(action);
  }
  otherMethods_->setEnabled(!methodActions_.empty());
  connect(menu_, &QMenu::aboutToShow, this, [this] {
    standing_->setText(standingText(controller_));
    update();
  });
  connect(&controller_, &RunController::changed, this, &RunActions::update);
  update();
}

void RunActions::update() {
  const Target target{controller_, board_, window_};
  for (size_t i = 0; i < actions_.size(); ++i) {
    actions_[i]->setEnabled(kRows[i].canAct(controller_));
    if (kRows[i].isOn) actions_[i]->setChecked(kRows[i].isOn(target));
  }
  const bool canStart = hasGrid(controller_);
  for (QAction* action : methodActions_) action->setEnabled(canStart);
  if (menu_->isVisible()) standing_->setText(standingText(controller_));
}

}  // namespace app
