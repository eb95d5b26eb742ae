// The board's menu: where the run stands, and the same actions as the keys.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <iterator>
#include <map>

#include "app/RunActions.h"
#include "maze/Stats.h"
#include "tests/app/FormFixture.h"

namespace {

class TMenuTest : public TKeyFormTest {
 protected:
  void TearDown() override { menu()->close(); }

  app::RunActions& actions() {
    return *form.findChild<app::RunActions*>(QStringLiteral("runActions"));
  }
  QMenu* menu() { return actions().menu(); }

  // Right-clicks the board where the menu is to open.
  void rightClick(QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Board->mapToGlobal(at));
    QApplication::sendEvent(Board, &event);
  }

  QString firstLine() {
    rightClick({100, 100});
    QString text = menu()->actions().front()->text();
    EXPECT_FALSE(menu()->actions().front()->isEnabled());
    menu()->close();
    return text;
  }

  // The keys of the menu's items that can act now, in the menu's order.
  QString enabledKeys() {
    QStringList keys;
    for (QAction* a : menu()->actions())
      if (!a->shortcut().isEmpty() && a->isEnabled()) keys << a->shortcut().toString();
    return keys.join(' ');
  }
};

TEST_F(TMenuTest, OpensAtTheBoardFromTheMouseAndFromTheMenuKey) {
  rightClick({100, 80});
  ASSERT_TRUE(menu()->isVisible());
  const QPoint at = Board->mapToGlobal(QPoint(100, 80));
  EXPECT_EQ(menu()->pos().x(), at.x());
  // Where the screen is too short below the click, the menu is moved up just enough to fit.
  const QRect screen = menu()->screen()->geometry();
  EXPECT_EQ(menu()->pos().y(), std::min(at.y(), screen.bottom() + 1 - menu()->height()));
  menu()->close();

  press(Qt::Key_Menu);
  ASSERT_TRUE(menu()->isVisible());
  EXPECT_TRUE(Board->rect().contains(Board->mapFromGlobal(menu()->pos())));
  EXPECT_EQ(menu()->actions().front()->text(), QStringLiteral("まだ迷路はありません"));
}

TEST_F(TMenuTest, FirstLineSaysWhereTheRunStands) {
  EXPECT_EQ(firstLine(), QStringLiteral("まだ迷路はありません"));
  controller.startNumbered(*maze::methodNamed("ana"), 3141592653);
  for (int i = 0; i < 5; ++i) controller.forward();
  // The start pattern is the first step.
  EXPECT_EQ(firstLine(),
            QStringLiteral("穴掘り法 · 59×37 · 迷路番号 3141592653 · 6 手目 · 一時停止中"));
  controller.pauseOrResume();
  EXPECT_EQ(firstLine(),
            QStringLiteral("穴掘り法 · 59×37 · 迷路番号 3141592653 · 6 手目 · 実行中"));
  controller.end();
  const QString finished = QStringLiteral("穴掘り法 · 59×37 · 迷路番号 3141592653 · %1 手目 · 完了")
                               .arg(maze::statistics(run()).calls);
  EXPECT_EQ(firstLine(), finished);
  controller.back();
  controller.forward();  // stepped to the end: finished, though paused on the way
  EXPECT_EQ(firstLine(), finished);
  EXPECT_FALSE(Board->pausedLabel());
  form.resize(700, 500);
  EXPECT_EQ(firstLine(), QStringLiteral("まだ迷路はありません"));
}

// The line follows the run while the menu is open over it.
TEST_F(TMenuTest, FirstLineFollowsTheRunWhileOpen) {
  Bou->click();
  rightClick({10, 10});
  tick();
  tick();
  EXPECT_TRUE(menu()->actions().front()->text().contains(QStringLiteral(" · 3 手目 · 実行中")))
      << menu()->actions().front()->text().toStdString();
}

// The line's step is the statistics' count of steps, the search one of them, watched or not; a
// watched search adds its moves so far, stepping back and forth.
TEST_F(TMenuTest, FirstLineCountsTheStepsAsTheStatisticsDo) {
  const QString line = QStringLiteral("壁伸し法 · 59×37 · 迷路番号 6198683211 · %1 · %2");
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "not watched");
    controller.setWatchSearch(watched);
    controller.startNumbered(*maze::methodNamed("kabe"), 6198683211);
    for (int i = 0; i < 5000 && controller.standing() != app::Standing::Finished; ++i) tick();
    ASSERT_EQ(controller.standing(), app::Standing::Finished);
    EXPECT_EQ(maze::statistics(run()).calls, 513);
    const QString searched = watched ? QStringLiteral("513 手目 · 探索 1030 手") : "513 手目";
    EXPECT_EQ(firstLine().toStdString(), line.arg(searched, "完了").toStdString());
    controller.back();
    EXPECT_EQ(
        firstLine().toStdString(),
        line.arg(watched ? QStringLiteral("513 手目 · 探索 1029 手") : "512 手目", "一時停止中")
            .toStdString());
    while (run().shownSearchMoves() > 0) controller.back();
    EXPECT_EQ(firstLine().toStdString(), line.arg("512 手目", "一時停止中").toStdString());
    controller.end();
    EXPECT_EQ(firstLine().toStdString(), line.arg(searched, "完了").toStdString());
    EXPECT_EQ(maze::statistics(run()).calls, 513);
  }
}

TEST_F(TMenuTest, ItemsCanActOnlyWhenTheRunLetsThem) {
  struct TCase {
    const char* state;
    std::function<void()> reach;
    const char* enabled;
  };
  // S is a setting for the next search and C and V need only a grid; D, I, the picture's save,
  // copy and print and the animation's save need a finished maze.
  const TCase cases[] = {
      {"no run", [] {}, "S C V"},
      {"just started", [&] { Kabe->click(); }, "Space Right End R N Ctrl+Shift+C S C V"},
      {"under way", [&] { tick(); }, "Space Right Left Home End R N Ctrl+Shift+C S C V"},
      {"paused", [&] { controller.pauseOrResume(); },
       "Space Right Left Home End R N Ctrl+Shift+C S C V"},
      {"back at the start", [&] { controller.home(); }, "Space Right End R N Ctrl+Shift+C S C V"},
      {"finished", [&] { controller.end(); },
       "Left Home R N Ctrl+Shift+C S D I C V Ctrl+S Ctrl+C Ctrl+P Ctrl+Shift+S"},
      {"stepped back", [&] { controller.back(); },
       "Space Right Left Home End R N Ctrl+Shift+C S C V"},
      {"stepped to the end", [&] { controller.forward(); },
       "Left Home R N Ctrl+Shift+C S D I C V Ctrl+S Ctrl+C Ctrl+P Ctrl+Shift+S"},
      {"resized", [&] { form.resize(700, 500); }, "S C V"},
      {"too small",
       [&] {
         form.resize(60, 60);
         Kabe->click();
       },
       "S"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.state);
    c.reach();
    EXPECT_EQ(enabledKeys(), QString::fromUtf8(c.enabled));
  }
}

// The learner's items: two settings shown checked while on, two that open a dialog.
TEST_F(TMenuTest, LearnersItemsShowTheirSettingsChecked) {
  std::map<QString, QAction*> items;
  for (QAction* a : menu()->actions()) items[a->shortcut().toString()] = a;
  const std::pair<const char*, const char*> named[] = {{"S", "探索を見せる"},
                                                       {"D", "距離を色で見る"},
                                                       {"I", "迷路の統計"},
                                                       {"C", "生成法を比べる…"}};
  for (const auto& [key, text] : named) {
    ASSERT_TRUE(items.count(QString::fromUtf8(key))) << key;
    EXPECT_EQ(items[QString::fromUtf8(key)]->text(), QString::fromUtf8(text));
  }
  QAction* watch = items["S"];
  QAction* distances = items["D"];
  EXPECT_TRUE(watch->isCheckable() && distances->isCheckable());
  EXPECT_FALSE(items["I"]->isCheckable() || items["C"]->isCheckable());

  EXPECT_FALSE(watch->isChecked());
  watch->trigger();
  EXPECT_TRUE(controller.watchesSearch());
  EXPECT_TRUE(watch->isChecked());
  watch->trigger();
  EXPECT_FALSE(controller.watchesSearch());
  EXPECT_FALSE(watch->isChecked());

  Sokudo->setValue(0);
  Ana->click();
  distances->trigger();
  EXPECT_TRUE(Board->distancesShown());
  EXPECT_TRUE(distances->isChecked());
  distances->trigger();
  EXPECT_FALSE(Board->distancesShown());
  EXPECT_FALSE(distances->isChecked());
}

TEST_F(TMenuTest, CopyPutsTheNumberOnTheClipboard) {
  controller.startNumbered(*maze::methodNamed("bou"), 9999999999);
  controller.pauseOrResume();
  QGuiApplication::clipboard()->clear();
  rightClick({10, 10});
  for (QAction* a : menu()->actions())
    if (a->text() == QStringLiteral("迷路番号をコピー")) a->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("9999999999"));
}

// Methods beyond the three with buttons are reached from the menu, one item per row of the table,
// in the table's order.
TEST_F(TMenuTest, FurtherMethodsAreTheTableRowsWithoutAButton) {
  const auto further = maze::methods().subspan(3);
  QMenu* sub = actions().otherMethods();
  EXPECT_EQ(sub->title(), QStringLiteral("その他の生成法"));
  ASSERT_EQ(sub->actions().size(), static_cast<qsizetype>(further.size()));
  EXPECT_TRUE(sub->isEnabled());
  // Each item names its method in Japanese with the English name after it.
  EXPECT_EQ(sub->actions()[0]->text(),
            QStringLiteral("再帰的バックトラック法 (recursive backtracker)"));
  for (size_t i = 0; i < further.size(); ++i) {
    const maze::Method& m = further[i];
    SCOPED_TRACE(m.id);
    QAction* item = sub->actions()[static_cast<qsizetype>(i)];
    EXPECT_EQ(item->text().toStdString(), std::string(m.name) + " (" + m.english + ")");
    const uint64_t before = run().number();
    item->trigger();
    EXPECT_EQ(run().method(), &m);
    EXPECT_NE(run().number(), before);
  }
}

}  // namespace
