#pragma once

#include "ui/widgets/theme.h"

#include <QString>

#include <memory>

class InstalledLanguage;
class QMenu;
class QWidget;

// The window's language and theme as the user chose them, kept in the
// settings. Both take effect at the next start: the window is built in one
// language and one theme, and a running one keeps what it has.

// The chosen language's code ("de"), or empty to follow the system.
QString ChosenLanguage();
void ChooseLanguage(const QString& code);
ThemeChoice ChosenTheme();
void ChooseTheme(ThemeChoice choice);

// Installs the chosen language (or the system's) and applies the chosen
// theme, before the window is built; the language stays while the result
// lives.
std::unique_ptr<InstalledLanguage> ApplyChosenAppearance();

// The Language and the Theme menu, each with the choice in the settings
// ticked; picking an entry keeps it in the settings.
QMenu* MakeLanguageMenu(QWidget* parent);
QMenu* MakeThemeMenu(QWidget* parent);
