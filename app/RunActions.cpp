/*
 * Turns a fixed table of rows into menu actions with shortcuts, and puts the state of the run into
 * words. The constructor makes one action for each row, then the entries for the further methods,
 * the shapes and the walls, and fills in their texts last. A triggered row asks its canAct again,
 * acts on a Target made for that one call, and then calls update(). The controller's changed
 * signal leads to update() too, which reads enabled states and checks back from the controller,
 * the board and the window. The table, the method list and the shape list are matched to their
 * actions by index, so both sides must keep the same order.
 */
#include "app/RunActions.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "app/AnimationDialog.h"
#include "app/BoardView.h"
#include "app/CompareDialog.h"
#include "app/GridSizeDialog.h"
#include "app/LanguageMenu.h"
#include "app/MainForm.h"
#include "app/MaskDialogs.h"
#include "app/NumberDialog.h"
#include "app/PictureActions.h"
#include "app/PuzzleActions.h"
#include "app/RaceWindow.h"
#include "app/RunController.h"
#include "app/StatsDialog.h"
#include "common/Language.h"
#include "maze/Method.h"
#include "pictures/PrintPages.h"

namespace app {

namespace {

// What an action works on.
struct Target {
  // All three are references, so a Target owns nothing; one is built on the stack for each trigger
  // and each update().
  RunController& controller;
  BoardView& board;
  QWidget& window;
};

// Filled by position in kRows, so the order of the fields matters and a row may leave off the last
// ones. canAct and act are called without a null check and must be given in each row; isOn and
// submenu are tested first and may stay null.
struct Row {
  const char* text = nullptr;
  QKeyCombination key;
  bool repeats = false;   // held down, the key acts again and again
  bool newGroup = false;  // a separator before it in the menu
  // Asked twice: by update() to grey the action, and again when it is triggered, in case the run
  // has moved on in between.
  bool (*canAct)(const RunController&) = nullptr;
  void (*act)(Target&) = nullptr;
  // A setting that is on or off, shown checked when on; nullptr for a one-off action.
  bool (*isOn)(const Target&) = nullptr;
  // The submenu it goes in, made where its first row stands; nullptr for the menu itself.
  const char* submenu = nullptr;
};

bool canForward(const RunController& c) { return c.run().canForward(); }
bool canBack(const RunController& c) { return c.run().canBack(); }
bool hasRun(const RunController& c) { return c.run().hasRun(); }
// standing() looks at whether a step is left before it looks at the pause, so a run paused on its
// last step counts as finished here.
bool finished(const RunController& c) { return c.standing() == Standing::Finished; }
bool hasGrid(const RunController& c) { return c.run().grid().hasCells(); }
bool always(const RunController&) { return true; }

// The cell sizes the zoom keys step through, as a projector wants them: finer steps small.
constexpr int kZoomSteps[] = {4, 5, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40};

// Goes to the nearest step strictly above or below the size now, which need not be in the table
// itself. From 10 it goes to 12 or 8; from 11 it goes to 12 or 10.
void zoom(Target& t, int direction) {
  const int now = t.controller.cellSize();
  if (direction > 0) {
    // The first step greater than now. At 40 or more there is none, and the size stays as it is.
    const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), now);
    if (next != std::end(kZoomSteps)) t.controller.setCellSize(*next);
  } else {
    // The first step not less than now, so the one before it is the next smaller. When that first
    // step is the table's start, as at 4, nothing is smaller and the size stays.
    const auto* next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), now);
    if (next != std::begin(kZoomSteps)) t.controller.setCellSize(*(next - 1));
  }
}

// Faster is towards the bar's left end, no-wait.
void changeSpeed(Target& t, int by) {
  // The bar is looked up by its object name at each call, and without such a bar the key does
  // nothing. QScrollBar keeps the value within its range, so a held key stops at either end.
  if (auto* bar = t.window.findChild<QScrollBar*>(QStringLiteral("Sokudo")))
    bar->setValue(bar->value() + by);
}

void toggleFullScreen(Target& t) {
  if (t.window.isFullScreen())
    t.window.showNormal();
  else
    t.window.showFullScreen();
}

// The designed methods' keys, as their buttons: only where the board holds their grid.
template <size_t row>
bool canStartDesigned(const RunController& c) {
  // The row is a template argument because Row holds plain function pointers, which cannot carry a
  // captured index. kRows uses 0, 1 and 2, so the method table must have at least three entries,
  // in the order that the texts of those rows name them.
  return c.run().grid().hasCells() && maze::methods()[row].worksOn(c.shape());
}
template <size_t row>
void startDesigned(Target& t) {
  t.controller.startMethod(maze::methods()[row]);
}

bool squareBoard(const RunController& c) { return c.shape() == maze::Shape::Square; }

// Written out in decimal. With no run the clipboard keeps what it held.
void copyNumber(Target& t) {
  if (t.controller.run().hasRun())
    QGuiApplication::clipboard()->setText(QString::number(t.controller.run().number()));
}

// The rows stand in menu order, and actions_ gets one action for each at the same index, which
// update() and retranslate() rely on. Rows with an equal submenu text share one submenu, placed
// where the first of them stands. The texts are only marked for translation here and are looked up
// in retranslate().
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("app::RunActions", "一時停止／再開"), Qt::Key_Space, false, false,
     canForward, [](Target& t) { t.controller.pauseOrResume(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "1手進める"), Qt::Key_Right, true, false, canForward,
     [](Target& t) { t.controller.forward(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "1手戻す"), Qt::Key_Left, true, false, canBack,
     [](Target& t) { t.controller.back(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "最初に戻る"), Qt::Key_Home, false, false, canBack,
     [](Target& t) { t.controller.home(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "最後まで進める"), Qt::Key_End, false, false, canForward,
     [](Target& t) { t.controller.end(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "もう一度再生"), Qt::Key_R, false, true, hasRun,
     [](Target& t) { t.controller.replay(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "迷路番号を指定…"), Qt::Key_N, false, false, hasRun,
     [](Target& t) { askMazeNumber(t.window, t.controller); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "迷路番号をコピー"),
     QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C), false, false, hasRun, copyNumber},
    {QT_TRANSLATE_NOOP("app::RunActions", "探索を見せる"), Qt::Key_S, false, true, always,
     [](Target& t) { t.controller.toggleWatchSearch(); },
     [](const Target& t) { return t.controller.watchesSearch(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "距離を色で見る"), Qt::Key_D, false, false, finished,
     [](Target& t) { t.board.toggleDistances(); },
     [](const Target& t) { return t.board.distancesShown(); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "迷路の統計"), Qt::Key_I, false, false, finished,
     [](Target& t) { showStatistics(t.window, t.controller); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "生成法を比べる…"), Qt::Key_C, false, false, hasGrid,
     [](Target& t) { compareMethods(t.window, t.controller); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "並べて比べる…"), Qt::Key_V, false, false, hasGrid,
     [](Target& t) { showRaceWindow(t.window, t.controller); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "画像を保存…"), QKeyCombination(Qt::CTRL, Qt::Key_S),
     false, true, finished, [](Target& t) { saveBoardPicture(t.window, t.controller.view()); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "コピー"), QKeyCombination(Qt::CTRL, Qt::Key_C), false,
     false, finished,
     [](Target& t) {
       // Zoomed in or out, the square board's cells as large as it shows them.
       const bool square = t.controller.shape() == maze::Shape::Square;
       copyBoardPicture(t.controller.view(), t.board.distancesShown(),
                        square ? t.controller.cellSize() : pictures::BoardLayout::kPitch);
     }},
    {QT_TRANSLATE_NOOP("app::RunActions", "印刷…"), QKeyCombination(Qt::CTRL, Qt::Key_P), false,
     false, finished, [](Target& t) { printBoard(t.window, t.controller.view()); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "動画を保存…"),
     QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S), false, false, finished,
     [](Target& t) { saveAnimation(t.window, t.controller); }},
    {QT_TRANSLATE_NOOP("app::RunActions", "棒倒し法で作る"), Qt::Key_1, false, false,
     canStartDesigned<0>, startDesigned<0>, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "キーで操作")},
    {QT_TRANSLATE_NOOP("app::RunActions", "穴掘り法で作る"), Qt::Key_2, false, false,
     canStartDesigned<1>, startDesigned<1>, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "キーで操作")},
    {QT_TRANSLATE_NOOP("app::RunActions", "壁伸し法で作る"), Qt::Key_3, false, false,
     canStartDesigned<2>, startDesigned<2>, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "キーで操作")},
    {QT_TRANSLATE_NOOP("app::RunActions", "速く"), Qt::Key_Plus, true, true, always,
     [](Target& t) { changeSpeed(t, -1); }, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "キーで操作")},
    {QT_TRANSLATE_NOOP("app::RunActions", "遅く"), Qt::Key_Minus, true, false, always,
     [](Target& t) { changeSpeed(t, 1); }, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "キーで操作")},
    {QT_TRANSLATE_NOOP("app::RunActions", "拡大"), QKeyCombination(Qt::CTRL, Qt::Key_Plus), false,
     false, always, [](Target& t) { zoom(t, 1); }, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
    {QT_TRANSLATE_NOOP("app::RunActions", "縮小"), QKeyCombination(Qt::CTRL, Qt::Key_Minus), false,
     false, always, [](Target& t) { zoom(t, -1); }, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
    {QT_TRANSLATE_NOOP("app::RunActions", "元の大きさ (1 マス 10 画素)"),
     QKeyCombination(Qt::CTRL, Qt::Key_0), false, false, always,
     [](Target& t) { t.controller.setCellSize(pictures::BoardLayout::kPitch); }, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
    {QT_TRANSLATE_NOOP("app::RunActions", "グリッドの大きさ…"),
     QKeyCombination(Qt::CTRL, Qt::Key_G), false, true, squareBoard,
     [](Target& t) { askGridSize(t.window, t.controller); }, nullptr,
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
    {QT_TRANSLATE_NOOP("app::RunActions", "全画面"), Qt::Key_F11, false, false, always,
     toggleFullScreen, [](const Target& t) { return t.window.isFullScreen(); },
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
    {QT_TRANSLATE_NOOP("app::RunActions", "解説"), Qt::Key_E, false, true, always,
     [](Target& t) {
       // Only a TmazeTest window has explanations to show; with a window of another class the cast
       // gives null and the key does nothing.
       if (auto* w = qobject_cast<TmazeTest*>(&t.window))
         w->setExplanationsShown(!w->explanationsShown());
     },
     [](const Target& t) {
       // A window of another class leaves the action unchecked.
       const auto* w = qobject_cast<const TmazeTest*>(&t.window);
       return w && w->explanationsShown();
     },
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
    {QT_TRANSLATE_NOOP("app::RunActions", "タイムライン"), Qt::Key_T, false, false, always,
     [](Target& t) {
       if (auto* w = qobject_cast<TmazeTest*>(&t.window)) w->setTimelineShown(!w->timelineShown());
     },
     [](const Target& t) {
       const auto* w = qobject_cast<const TmazeTest*>(&t.window);
       return w && w->timelineShown();
     },
     QT_TRANSLATE_NOOP("app::RunActions", "表示")},
};

// The submenu of the rows that change how the board is shown, where the language goes too.
constexpr const char* kViewMenu = QT_TRANSLATE_NOOP("app::RunActions", "表示");

// The first rows of the method table have their own buttons.
constexpr size_t kButtonMethods = 3;

// shapeActions_ follows the order of this table, so a new shape needs only a row here.
struct ShapeRow {
  const char* text;
  maze::Shape shape;
};
// The shapes the board fits to its size; a picture's or a text's shape comes after them.
constexpr ShapeRow kShapes[] = {
    {QT_TRANSLATE_NOOP("app::RunActions", "四角"), maze::Shape::Square},
    {QT_TRANSLATE_NOOP("app::RunActions", "六角形"), maze::Shape::Hex},
    {QT_TRANSLATE_NOOP("app::RunActions", "三角形"), maze::Shape::Triangle},
    {QT_TRANSLATE_NOOP("app::RunActions", "円"), maze::Shape::Circle}};

// The methods that sweep a square board's rows and columns, and those made of its cells.
constexpr const char* kRowMethods[] = {"eller", "binary-tree", "sidewinder", "division"};
// Matched against Method::id, not against the name shown to the user. An id missing from both
// lists still gets the general wording for square boards.
constexpr const char* kCellMethods[] = {"bou", "ana", "kabe"};

}  // namespace

// Callers take an empty string to mean that the method can run, so each path for a method that
// cannot must return some text.
QString unavailableReason(const maze::Method& method, maze::Shape shape) {
  if (method.worksOn(shape)) return {};
  // Takes each array by reference so that its length is kept and lists of different sizes both
  // fit. Going through string_view compares the characters, where comparing two const char* would
  // compare addresses.
  const auto anyOf = [&](const auto& ids) {
    return std::any_of(std::begin(ids), std::end(ids),
                       [&](const char* id) { return std::string_view(method.id) == id; });
  };
  // The method does not work on this shape but does on the square one, so the text can send the
  // user to the square board. A method that works on neither falls through to the last, vaguer
  // sentence.
  if (method.worksOn(maze::Shape::Square)) {
    if (anyOf(kRowMethods))
      return QCoreApplication::translate("app::RunActions",
                                         "この方法は四角の盤でしか使えません（行と列が要ります）");
    if (anyOf(kCellMethods))
      return QCoreApplication::translate(
          "app::RunActions", "この方法は四角の盤でしか使えません（マス目の格子の上で作ります）");
    return QCoreApplication::translate("app::RunActions", "この方法は四角の盤でしか使えません");
  }
  return QCoreApplication::translate("app::RunActions", "この方法はこの形の盤では使えません");
}

// Built in three parts: the fixed line, then the moves of a watched search once there are some,
// then the report of a chosen solver once the run has finished. Without a run it returns early,
// since the method, number and step below need one.
QString standingText(const RunController& controller) {
  const Standing standing = controller.standing();
  if (standing == Standing::None)
    return QCoreApplication::translate("app::RunActions", "まだ迷路はありません");
  // None has already returned, so what remains after Paused and Running is Finished.
  const QString state =
      standing == Standing::Paused ? QCoreApplication::translate("app::RunActions", "一時停止中")
      : standing == Standing::Running ? QCoreApplication::translate("app::RunActions", "実行中")
                                      : QCoreApplication::translate("app::RunActions", "完了");
  const maze::Run& run = controller.run();
  // The step as the statistics count it, the search one; a watched search's moves beside it.
  QString step = QCoreApplication::translate("app::RunActions", "%1 手目").arg(run.shownStep());
  // A count of zero adds nothing, so the line shows no empty search part before the first move.
  if (const int64_t moves = run.shownSearchMoves(); moves > 0)
    step += QCoreApplication::translate("app::RunActions", " · 探索 %1 手").arg(moves);
  // Each arg() call fills the lowest-numbered marker left, so the calls must stay in the order of
  // %1 to %5.
  QString text = QCoreApplication::translate("app::RunActions", "%1 · %2 · 迷路番号 %3 · %4 · %5")
                     .arg(common::mazeText(run.method()->name))
                     .arg(pictures::sizeText(controller.view()))
                     .arg(run.number())
                     .arg(step)
                     .arg(state);
  // A solver the user chose says what it did, to compare with the others.
  if (run.solver() && standing == Standing::Finished) {
    const maze::SolveReport r = run.solveReport();
    const maze::Ends ends = run.ends();
    // Compares lengths, not paths: another route of equal length still counts as shortest. The
    // shortest route is worked out only when the solver found the goal, as && stops at a false
    // found.
    const bool shortest =
        r.found && r.route == maze::shortestRoute(run.grid(), run.layout(), ends.start, ends.goal);
    // The last marker takes the verdict: not found, shortest, or an empty string for a route that
    // was found but is longer than it need be.
    text += QCoreApplication::translate("app::RunActions", " · %1: 訪問 %2 · %3 手 · 経路 %4%5")
                .arg(common::mazeText(run.solver()->name))
                .arg(r.visited)
                .arg(r.moves)
                .arg(r.route)
                .arg(!r.found ? QCoreApplication::translate("app::RunActions", "（見つからず）")
                     : shortest ? QCoreApplication::translate("app::RunActions", "（最短）")
                                : QString());
    if (r.circled)
      text += QCoreApplication::translate("app::RunActions", "（島を一周して止まりました）");
  }
  return text;
}

// Being a child of the window, this object is deleted with it. The order of the steps below is the
// order of the menu. retranslate() comes last because it touches the actions and submenus made
// before it, and it ends in update(), so texts and states are right from the start.
RunActions::RunActions(RunController& controller, BoardView& board, QWidget& window)
    : QObject(&window), controller_(controller), board_(board), window_(window) {
  setObjectName(QStringLiteral("runActions"));
  menu_ = new QMenu(&window);
  menu_->setObjectName(QStringLiteral("boardMenu"));
  // The first two entries are disabled actions used as lines of text: where the run stands, and
  // the pace with the cell size.
  standing_ = menu_->addAction(QString());
  standing_->setEnabled(false);
  pace_ = menu_->addAction(QString());
  pace_->setEnabled(false);
  menu_->addSeparator();
  // Keyed by the text's characters, so two separate literals with the same text find the same
  // submenu.
  std::map<std::string_view, QMenu*> submenus;
  for (const Row& row : kRows) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(row.key));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(row.repeats);
    // Only rows with an isOn show a check mark.
    action->setCheckable(row.isOn != nullptr);
    // The lambda keeps a reference to the row, which is sound because kRows lives as long as the
    // program. A checkable action has already flipped its own mark when triggered arrives; the
    // update() after act sets it to the real state.
    connect(action, &QAction::triggered, this, [this, &row] {
      if (!row.canAct(controller_)) return;
      Target target{controller_, board_, window_};
      row.act(target);
      update();
    });
    // A shortcut works through the widgets its action is added to. Adding it to the window as well
    // as to the menu lets the key act while the menu is closed.
    window.addAction(action);
    QMenu* into = menu_;
    if (row.submenu) {
      // A reference to the map's own slot, null the first time a text is seen. Assigning the new
      // menu through it stores the menu for the later rows.
      QMenu*& submenu = submenus[row.submenu];
      if (!submenu) {
        if (row.newGroup) menu_->addSeparator();
        submenu = menu_->addMenu(QString());
        // The untranslated title is kept beside the menu, so retranslate() can look it up again in
        // another language.
        submenus_.emplace_back(submenu, row.submenu);
      }
      into = submenu;
    } else if (row.newGroup) {
      menu_->addSeparator();
    }
    into->addAction(action);
    actions_.push_back(action);
  }
  menu_->addSeparator();
  otherMethods_ = menu_->addMenu(QString());
  const auto methods = maze::methods();
  // The min keeps subspan() within the table: with only two methods it would start at 2 and give
  // an empty list, where starting at 3 would be undefined.
  for (const maze::Method& m : methods.subspan(std::min(kButtonMethods, methods.size()))) {
    auto* action = otherMethods_->addAction(QString());
    // The reference to m points into the table that maze::methods() spans, not to a copy, so that
    // table must outlive the menu.
    connect(action, &QAction::triggered, &controller_, [this, &m] { controller_.startMethod(m); });
    methodActions_.push_back(action);
  }
  otherMethods_->setEnabled(!methodActions_.empty());
  // A greyed method says why in its tooltip.
  otherMethods_->setToolTipsVisible(true);
  menu_->addSeparator();
  addShapes();
  addWalls();
  puzzles_ = new PuzzleActions(controller_, window_, *menu_);
  // With the view's other settings: the board's menu itself is as tall as a small screen allows.
  if (QMenu* view = submenus[kViewMenu]) {
    // The lookup by [] adds a null entry if no row used this submenu, and the languages are then
    // left out.
    view->addSeparator();
    languages_ = addLanguageMenu(*view);
  }
  // The menu is not yet visible at this moment, so update() would skip the standing line; it is
  // set here first.
  connect(menu_, &QMenu::aboutToShow, this, [this] {
    standing_->setText(standingText(controller_));
    update();
  });
  connect(&controller_, &RunController::changed, this, &RunActions::update);
  retranslate();
}

// The event still goes on to QObject after the texts are redone.
bool RunActions::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  return QObject::event(event);
}

void RunActions::retranslate() {
  // tr() looks in the context app::RunActions, the same one the table's texts are marked with; a
  // different context there would leave them untranslated.
  for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->setText(tr(kRows[i].text));
  for (const auto& [submenu, text] : submenus_) submenu->setTitle(tr(text));
  otherMethods_->setTitle(tr("その他の生成法"));
  // Must cut the table just as the constructor did, so that entry i here is the method behind
  // methodActions_[i].
  const auto methods = maze::methods().subspan(std::min(kButtonMethods, maze::methods().size()));
  for (size_t i = 0; i < methodActions_.size(); ++i)
    methodActions_[i]->setText(common::nameWithEnglish(methods[i].name, methods[i].english));
  shapes_->setTitle(tr("盤の形"));
  for (size_t i = 0; i < shapeActions_.size(); ++i) shapeActions_[i]->setText(tr(kShapes[i].text));
  pictureShape_->setText(tr("画像の形…"));
  textShape_->setText(tr("文字の形…"));
  walls_->setTitle(tr("壁の描き方"));
  cellWalls_->setText(tr("マス"));
  lineWalls_->setText(tr("線"));
  for (QAction* action : {cellWalls_, lineWalls_})
    action->setToolTip(tr("保存する画像と印刷での四角の盤の壁"));
  // The lines that say where the run stands, and the methods' hints.
  update();
}

// The plain shapes and the two mask entries share one exclusive group, so choosing one clears the
// mark of the others.
void RunActions::addShapes() {
  shapes_ = menu_->addMenu(QString());
  shapes_->setObjectName(QStringLiteral("shapeMenu"));
  auto* group = new QActionGroup(shapes_);
  for (const ShapeRow& row : kShapes) {
    QAction* action = shapes_->addAction(QString());
    action->setCheckable(true);
    group->addAction(action);
    // The shape is copied into the lambda, which runs long after the loop has ended.
    connect(action, &QAction::triggered, this, [this, shape = row.shape] {
      controller_.setShape(shape);
      update();
    });
    shapeActions_.push_back(action);
  }
  shapes_->addSeparator();
  // fromText is captured by value in the inner lambda, since the call to addMask is over when the
  // action is triggered.
  const auto addMask = [&](bool fromText) {
    QAction* action = shapes_->addAction(QString());
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, fromText] {
      // The serial goes up with each layout of the board, so a change means that the dialog led to
      // a new board. Comparing shapes would miss one mask replacing another. After a cancelled
      // dialog the serial is the same and maskFromText_ keeps describing the mask still in use.
      const int64_t before = controller_.boardSerial();
      if (fromText)
        askTextMask(window_, controller_);
      else
        askPictureMask(window_, controller_);
      if (controller_.boardSerial() != before) maskFromText_ = fromText;
      update();
    });
    return action;
  };
  pictureShape_ = addMask(false);
  textShape_ = addMask(true);
}

// Both entries set the same flag on the controller, false for cells and true for lines; the marks
// are read back from it in update().
void RunActions::addWalls() {
  walls_ = menu_->addMenu(QString());
  walls_->setObjectName(QStringLiteral("wallMenu"));
  walls_->setToolTipsVisible(true);
  auto* group = new QActionGroup(walls_);
  const auto add = [&](bool thin) {
    QAction* action = walls_->addAction(QString());
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, thin] {
      controller_.setThinWalls(thin);
      update();
    });
    return action;
  };
  cellWalls_ = add(false);
  lineWalls_ = add(true);
}

// Changes only how the actions look. setChecked() emits toggled and not triggered, so setting the
// marks here starts no action and cannot loop back.
void RunActions::update() {
  const Target target{controller_, board_, window_};
  for (size_t i = 0; i < actions_.size(); ++i) {
    actions_[i]->setEnabled(kRows[i].canAct(controller_));
    if (kRows[i].isOn) actions_[i]->setChecked(kRows[i].isOn(target));
  }
  const bool canStart = hasGrid(controller_);
  const auto methods = maze::methods().subspan(std::min(kButtonMethods, maze::methods().size()));
  for (size_t i = 0; i < methodActions_.size(); ++i) {
    // Two things can grey a method: no grid to run on, or a shape it does not work on. Only the
    // second has a reason to show; otherwise the tooltip repeats the entry's text.
    const QString reason = unavailableReason(methods[i], controller_.shape());
    methodActions_[i]->setEnabled(canStart && reason.isEmpty());
    methodActions_[i]->setToolTip(reason.isEmpty() ? methodActions_[i]->text() : reason);
  }
  // The checks follow the controller, whatever a cancelled dialog left checked.
  const maze::Shape shape = controller_.shape();
  // On a masked board no row of the table matches, so all of these are cleared and one of the two
  // mask entries below takes the mark.
  for (size_t i = 0; i < shapeActions_.size(); ++i)
    shapeActions_[i]->setChecked(kShapes[i].shape == shape);
  // Both mask entries stand for the same shape, so only maskFromText_ tells them apart.
  pictureShape_->setChecked(shape == maze::Shape::Masked && !maskFromText_);
  textShape_->setChecked(shape == maze::Shape::Masked && maskFromText_);
  cellWalls_->setChecked(!controller_.thinWalls());
  lineWalls_->setChecked(controller_.thinWalls());
  // Skipped while the menu is closed, as the text may need a search for the shortest route and
  // update() runs at each change of the run.
  if (menu_->isVisible()) standing_->setText(standingText(controller_));
  pace_->setText(tr("速さ %1 · 1 マス %2 画素")
                     .arg(paceText(controller_.speedPosition()))
                     .arg(controller_.cellSize()));
}

}  // namespace app
