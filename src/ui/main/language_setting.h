#pragma once
// The interface language: read once at start-up, changed in the menu for the next start.
#include "text/language.h"

#include <QString>

class QCoreApplication;
class QWidget;

// The compiled window texts of a language beside the executable; Ukrainian, the texts of the code, has none.
QString WindowTranslationFile(const QString& directory, TLanguage language);
// Installs the window texts of the current language and Qt's own texts of it (buttons and dialogs of
// the toolkit); a window text file that cannot be loaded is reported, since the windows would stay Ukrainian.
void InstallTranslations(QCoreApplication& app, const QString& directory);
// Writes the setting and tells the user, in the language chosen, that it applies from the next start.
void SetLanguage(QWidget* parent, TLanguage language);
