#pragma once

#include "common/Language.h"

class QMenu;

namespace app {

// The language chosen in the board's menu, kept between sessions; System until one is chosen.
common::Language savedLanguage();

// Sets the language at once, every window following, and keeps it for the next start.
void chooseLanguage(common::Language language);

// 言語 / Language ▸ システムに従う / System, 日本語, English, the choice in use checked. Its texts
// are the same in every language, so that whoever cannot read the one shown still finds it.
QMenu* addLanguageMenu(QMenu& menu);

}  // namespace app
