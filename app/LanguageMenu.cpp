#include "app/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QString>
#include <iterator>

namespace app {

namespace {

struct LanguageRow {
  const char* text;
  common::Language language;
  const char* setting;  // as the settings file keeps it
};

constexpr LanguageRow kLanguages[] = {
    {"システムに従う / System", common::Language::System, "system"},
    {"日本語", common::Language::Japanese, "japanese"},
    {"English", common::Language::English, "english"},
};

const QString kKey = QStringLiteral("language");

// The program's own names, not its application name, which is shown in the language chosen.
QSettings settings() { return QSettings(QStringLiteral("mazetest"), QStringLiteral("mazetest")); }

}  // namespace

common::Language savedLanguage() {
  const QString kept = settings().value(kKey).toString();
  for (const LanguageRow& row : kLanguages)
    if (kept == QLatin1String(row.setting)) return row.language;
  return common::Language::System;
}

void chooseLanguage(common::Language language) {
  for (const LanguageRow& row : kLanguages)
    if (row.language == language) settings().setValue(kKey, QString::fromLatin1(row.setting));
  common::setLanguage(language);
}

QMenu* addLanguageMenu(QMenu& menu) {
  QMenu* languages = menu.addMenu(QStringLiteral("言語 / Language"));
  languages->setObjectName(QStringLiteral("languageMenu"));
  auto* group = new QActionGroup(languages);
  for (const LanguageRow& row : kLanguages) {
    QAction* action = languages->addAction(QString::fromUtf8(row.text));
    action->setCheckable(true);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, languages,
                     [language = row.language] { chooseLanguage(language); });
  }
  // Checked again as it opens: the choice is kept outside the menu, and another window of the
  // program may have changed it.
  const auto check = [languages] {
    const common::Language chosen = savedLanguage();
    const auto actions = languages->actions();
    for (qsizetype i = 0; i < actions.size() && i < qsizetype(std::size(kLanguages)); ++i)
      actions[i]->setChecked(kLanguages[i].language == chosen);
  };
  check();
  QObject::connect(languages, &QMenu::aboutToShow, languages, check);
  return languages;
}

}  // namespace app
