#pragma once
// Qt's own texts (the edits' context menu, the buttons of message boxes) in the language of a
// Chinese program.

#include <QLocale>

namespace engcalc {

// The language Qt's texts are loaded in: the system's own when it is a Chinese one, else
// Simplified Chinese, since every text of the windows is Chinese.
QLocale qtTextsLocale(const QLocale& system);

// Loads and installs Qt's translations for qtTextsLocale(QLocale::system()) from Qt's
// translations directory, falling back to Simplified Chinese when that locale has none. False
// when none could be loaded (the texts stay English). Call once after the application exists.
bool InstallQtTranslations();

} // namespace engcalc
