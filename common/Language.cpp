#include "common/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

namespace {

struct Translations {
  QTranslator program;
  QTranslator qt;  // Qt's own buttons and dialogs in Japanese
  bool english = false;
  bool qtJapanese = false;
  bool messagesInEnglish = false;
};

Translations& translations() {
  static Translations t;
  return t;
}

}  // namespace

bool prefersEnglish(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::Japanese) return false;
    if (language == QLocale::English) return true;
  }
  return false;
}

bool setLanguage(Language language) {
  Translations& t = translations();
  const bool english =
      language == Language::English ||
      (language == Language::System && prefersEnglish(QLocale::system().uiLanguages()));
  // The English is built in, so it cannot be missing; should it fail to load all the same, the
  // program stays in its own Japanese rather than half-translated.
  t.english =
      english && (!t.program.isEmpty() || t.program.load(QStringLiteral(":/i18n/mazetest_en.qm")));
  if (QCoreApplication::instance()) {
    // Qt writes its own texts in English; the Japanese of them comes with Debian's
    // qt6-translations-l10n, and the program works without it.
    t.qtJapanese = !t.english && (!t.qt.isEmpty() ||
                                  t.qt.load(QStringLiteral("qtbase_ja"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Each change of the installed translators tells every window; the last one told, after both
    // are in place, is the one that counts.
    QCoreApplication::removeTranslator(&t.program);
    QCoreApplication::removeTranslator(&t.qt);
    if (t.english) QCoreApplication::installTranslator(&t.program);
    if (t.qtJapanese) QCoreApplication::installTranslator(&t.qt);
  }
  return t.english;
}

bool inEnglish() { return translations().english; }

QString translate(const char* context, const char* text) {
  const Translations& t = translations();
  if (t.english) {
    QString translated = t.program.translate(context, text);
    if (!translated.isNull()) return translated;
  }
  return QString::fromUtf8(text);
}

void setMessagesInEnglish(bool english) {
  Translations& t = translations();
  t.messagesInEnglish =
      english && (!t.program.isEmpty() || t.program.load(QStringLiteral(":/i18n/mazetest_en.qm")));
}

QString translateMessage(const char* context, const char* text) {
  const Translations& t = translations();
  if (t.messagesInEnglish && !t.english) {
    QString translated = t.program.translate(context, text);
    if (!translated.isNull()) return translated;
  }
  return translate(context, text);
}

QString nameWithEnglish(const char* name, const char* english) {
  QString shown = mazeText(name);
  const QString usual = QString::fromUtf8(english);
  if (shown.compare(usual, Qt::CaseInsensitive) == 0) return shown;
  return QStringLiteral("%1 (%2)").arg(shown, usual);
}

}  // namespace common
