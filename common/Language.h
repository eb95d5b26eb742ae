#pragma once

#include <QString>
#include <QStringList>

namespace common {

// The languages the program speaks: its own Japanese, in which every text is written, and English
// from the translation built into it.
enum class Language { System, Japanese, English };

// Whether a person who reads these languages, best first (QLocale::uiLanguages()), is better
// served in English: the first of Japanese and English among them decides, and where neither is
// (a C locale, a language without a translation) the program stays Japanese.
bool prefersEnglish(const QStringList& uiLanguages);

// Puts the program's texts, and the buttons and dialogs Qt makes for it, in that language; System
// follows the locale. Works before any application object exists (a program's --help, mazegen),
// and installs the translations into the application object when there is one, which then tells
// every window to translate itself again. True when the texts are now English.
bool setLanguage(Language language);
bool inEnglish();

// A text of the program in the language set, with or without an application object. Where an
// object derived from QObject shows a text, its tr() does the same.
QString translate(const char* context, const char* text);

// A failure's reason, in the language the program tells its failures in: its own (translate()),
// or English where its lines were always English whatever the locale (mazegen), so that a
// reason never reads in another language than the line it ends.
QString translateMessage(const char* context, const char* text);
void setMessagesInEnglish(bool english);

// A text the core marked with MAZE_TEXT (method and solver names, statistics, ...), which the
// translation keeps in the context "maze".
inline QString mazeText(const char* text) { return translate("maze", text); }

// A method's or a solver's name as the menus list it: the Japanese with the usual English name
// beside it ("再帰的バックトラック法 (recursive backtracker)"); in English the name alone, which
// already says it.
QString nameWithEnglish(const char* name, const char* english);

}  // namespace common
