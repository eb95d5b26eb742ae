// The window in English: under an English locale every text it shows, its menus' and its
// dialogs', is English; the language menu changes the language at once and keeps it.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "app/CompareDialog.h"
#include "app/LanguageMenu.h"
#include "app/RaceWindow.h"
#include "app/RunActions.h"
#include "common/Language.h"
#include "tests/app/FormFixture.h"

// Texts in a failure, as text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Kana, kanji and the Japanese punctuation and full-width forms.
bool isJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
  return text.contains(japanese);
}

// The language menu's rows read the same in every language, so that anyone finds them.
bool isLanguageRow(const QString& text) {
  return text == QStringLiteral("言語 / Language") || text == QStringLiteral("日本語") ||
         text == QStringLiteral("システムに従う / System");
}

// A chart's titles, axes, categories and series: what a person reads off it.
void addChart(QStringList& texts, const QChart& chart) {
  texts << chart.title();
  for (const QAbstractAxis* axis : chart.axes()) {
    texts << axis->titleText();
    if (const auto* categories = qobject_cast<const QBarCategoryAxis*>(axis))
      texts << const_cast<QBarCategoryAxis*>(categories)->categories();
  }
  for (const QAbstractSeries* series : chart.series()) {
    texts << series->name();
    if (const auto* bars = qobject_cast<const QBarSeries*>(series))
      for (const QBarSet* set : bars->barSets()) texts << set->label();
  }
}

// Every text a window or a dialog shows, in whatever kind of widget holds it.
QStringList textsOf(const QWidget& root) {
  QStringList texts{root.windowTitle(), root.toolTip()};
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  for (const QWidget* w : std::as_const(widgets)) {
    texts << w->toolTip() << w->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
      texts << edit->text() << edit->placeholderText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
      texts << spin->text() << spin->specialValueText();
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) texts << box->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    if (const auto* tabs = qobject_cast<const QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c)
        if (const auto* item = table->horizontalHeaderItem(c)) texts << item->text();
      for (int r = 0; r < table->rowCount(); ++r) {
        if (const auto* item = table->verticalHeaderItem(r)) texts << item->text();
        for (int c = 0; c < table->columnCount(); ++c)
          if (const auto* item = table->item(r, c)) texts << item->text();
      }
    }
    if (const auto* view = qobject_cast<const QChartView*>(w))
      if (view->chart()) addChart(texts, *view->chart());
  }
  for (const QAction* action : root.findChildren<QAction*>())
    texts << action->text() << action->toolTip();
  return texts;
}

// A menu's rows and those of its submenus, each submenu opened as a person would open it.
QStringList textsOf(QMenu& menu) {
  QStringList texts{menu.title()};
  const QList<QAction*> actions = menu.actions();
  for (QAction* action : actions) {
    texts << action->text() << action->toolTip();
    if (QMenu* submenu = action->menu()) {
      submenu->popup(menu.pos());
      QApplication::processEvents();
      texts << textsOf(*submenu);
      submenu->close();
    }
  }
  return texts;
}

// What is Japanese among the texts, save the language menu's rows, one a line.
std::string japaneseAmong(const QStringList& texts) {
  std::string found;
  for (const QString& text : texts)
    if (isJapanese(text) && !isLanguageRow(text)) found += "\n  " + text.toStdString();
  return found;
}

class TLanguageTest : public TFormTest {
 protected:
  void SetUp() override {
    TFormTest::SetUp();
    ASSERT_TRUE(common::inEnglish()) << "LANGUAGE=en, as main sets it, should give English";
  }
  void TearDown() override {
    // The next test starts as the locale has it.
    app::chooseLanguage(common::Language::System);
    QApplication::processEvents();
  }

  app::RunActions& actions() {
    return *form.findChild<app::RunActions*>(QStringLiteral("runActions"));
  }

  // The menu as the right button opens it over the board, with every submenu opened too.
  QStringList menuTexts() {
    QContextMenuEvent click(QContextMenuEvent::Mouse, {100, 100},
                            Board->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(Board, &click);
    QApplication::processEvents();
    QStringList texts = textsOf(*actions().menu());
    actions().menu()->close();
    return texts;
  }

  QStringList windowTexts() {
    QStringList texts = textsOf(form);
    for (QPushButton* button : {Bou, Ana, Kabe}) texts << button->property("hint").toString();
    return texts;
  }

  QAction* languageRow(const char* text) {
    for (QAction* action : actions().languages()->actions())
      if (action->text() == QString::fromUtf8(text)) return action;
    ADD_FAILURE() << "no language row " << text;
    return nullptr;
  }

  void choose(const char* row) {
    if (QAction* action = languageRow(row)) action->trigger();
    // The windows hear of it through posted events.
    QApplication::processEvents();
  }
};

// Whichever language comes first of Japanese and English decides; a locale of neither, C
// included, keeps the program's own Japanese.
TEST(LocaleLanguageTest, FirstOfJapaneseAndEnglishDecides) {
  const struct {
    QStringList uiLanguages;
    bool english;
  } cases[] = {
      {{QStringLiteral("en-US")}, true},
      {{QStringLiteral("en-GB"), QStringLiteral("en")}, true},
      {{QStringLiteral("ja-JP")}, false},
      {{QStringLiteral("C")}, false},
      {{}, false},
      {{QStringLiteral("fr-FR")}, false},
      {{QStringLiteral("fr-FR"), QStringLiteral("en-US")}, true},
      {{QStringLiteral("ja"), QStringLiteral("en")}, false},
      {{QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("en")}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::prefersEnglish(c.uiLanguages), c.english)
        << c.uiLanguages.join(',').toStdString();
}

TEST_F(TLanguageTest, WindowAndItsMenusAreEnglish) {
  EXPECT_EQ(japaneseAmong(windowTexts() + menuTexts()), "");
  // A finished maze: the menu's first line says it all, with a chosen solver's figures.
  controller.setSolver(maze::solverNamed("a-star"));
  controller.startNumbered(*maze::methodNamed("kabe"), 1);
  controller.end();
  controller.pauseOrResume();
  EXPECT_EQ(japaneseAmong(windowTexts() + menuTexts()), "");
  // Hexagons: the greyed buttons and methods say why.
  controller.setShape(maze::Shape::Hex);
  controller.startNumbered(*maze::methodNamed("wilson"), 1);
  EXPECT_FALSE(Kabe->isEnabled());
  EXPECT_EQ(japaneseAmong(windowTexts() + menuTexts()), "");
}

// The comparison's two tabs with their tables and charts filled: two mazes each.
void compareTwice(app::CompareDialog& dialog) {
  for (const char* prefix : {"", "solver"}) {
    const auto name = [&](const char* part) {
      return QString::fromLatin1(prefix) +
             (*prefix ? QString::fromLatin1(part).left(1).toUpper() + QString::fromLatin1(part + 1)
                      : QString::fromLatin1(part));
    };
    dialog.findChild<QSpinBox*>(name("count"))->setValue(2);
    dialog.findChild<QPushButton*>(name("start"))->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !dialog.findChild<QPushButton*>(name("cancel"))->isEnabled(); }, 60000));
  }
}

// Each dialog the menu opens, as the menu opens it, and the race window beside the board.
TEST_F(TLanguageTest, DialogsFromTheMenuAreEnglish) {
  controller.startNumbered(*maze::methodNamed("kabe"), 1);
  controller.end();
  menuTexts();  // the menu brings its rows up to date as it opens
  QList<QAction*> opening;
  const auto collect = [&](const auto& self, const QMenu& menu) -> void {
    for (QAction* action : menu.actions()) {
      if (action->menu()) self(self, *action->menu());
      // A row that opens a dialog ends in an ellipsis; the statistics open on I.
      else if (action->isEnabled() && (action->text().endsWith(QChar(0x2026)) ||
                                       action->shortcut() == QKeySequence(Qt::Key_I)))
        opening << action;
    }
  };
  collect(collect, *actions().menu());
  ASSERT_GE(opening.size(), 12);
  for (QAction* action : std::as_const(opening)) {
    SCOPED_TRACE(action->text().toStdString());
    int shown = 0;
    {
      TDialogAnswer answer([&](QWidget& dialog) {
        ++shown;
        if (auto* compare = qobject_cast<app::CompareDialog*>(&dialog)) compareTwice(*compare);
        EXPECT_EQ(japaneseAmong(textsOf(dialog)), "") << dialog.metaObject()->className();
        dialog.close();
      });
      action->trigger();
    }
    for (auto* race : form.findChildren<app::RaceWindow*>()) {
      ++shown;
      EXPECT_EQ(japaneseAmong(textsOf(*race)), "");
      delete race;
    }
    EXPECT_GE(shown, 1) << "nothing opened";
  }
}

// Chosen in the menu, the language changes at once, the window's own buttons included, and is
// kept for the next start.
TEST_F(TLanguageTest, LanguageMenuSwitchesAtOnceAndIsKept) {
  choose("日本語");
  EXPECT_EQ(Bou->text(), QStringLiteral("棒倒し法"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("迷路生成のテスト"));
  EXPECT_EQ(app::savedLanguage(), common::Language::Japanese);

  choose("English");
  EXPECT_EQ(Bou->text(), QStringLiteral("Bar-toppling"));
  EXPECT_EQ(Kabe->toolTip(), QStringLiteral("Generates a maze by wall-extending"));
  EXPECT_TRUE(Sokudo->toolTip().startsWith(QStringLiteral("Maze generation speed")));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Maze Generation Test"));
  EXPECT_EQ(japaneseAmong(windowTexts() + menuTexts()), "");
  EXPECT_TRUE(languageRow("English")->isChecked());
  EXPECT_EQ(QSettings(QStringLiteral("mazetest"), QStringLiteral("mazetest"))
                .value(QStringLiteral("language")),
            QStringLiteral("english"));

  // Start-up reads it back, whatever the language stood at.
  common::setLanguage(common::Language::Japanese);
  QApplication::processEvents();
  EXPECT_EQ(Ana->text(), QStringLiteral("穴掘り法"));
  common::setLanguage(app::savedLanguage());
  QApplication::processEvents();
  EXPECT_EQ(Ana->text(), QStringLiteral("Hole-digging"));

  choose("システムに従う / System");
  EXPECT_EQ(app::savedLanguage(), common::Language::System);
  EXPECT_EQ(Ana->text(), QStringLiteral("Hole-digging")) << "this locale's language";
}

}  // namespace
