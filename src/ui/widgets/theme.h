#pragma once

#include <QString>

#include <optional>

class QColor;
class QPalette;
class QWidget;

// Light or dark: the system's scheme, or the one the user chose. The colours
// of texts that carry a meaning are picked for the theme in use, so that each
// stays readable on its background (WCAG's 4.5:1) in both.

enum class ThemeChoice { System, Light, Dark };

// The choice as the settings keep it ("system", "light", "dark"), and back;
// nothing for a word that names none.
QString ThemeChoiceName(ThemeChoice choice);
std::optional<ThemeChoice> ThemeChoiceNamed(const QString& name);

// Whether a palette draws light text on dark ground.
bool IsDark(const QPalette& palette);

// Whether the system asks for dark windows: the platform's own palette is
// dark, the Windows apps setting is dark, or the desktop's colour scheme
// (the freedesktop portal, which GNOME and KDE answer) prefers dark.
bool SystemPrefersDark();

// The palette of the dark theme, for Qt's Fusion style.
QPalette DarkPalette();

// Sets the application's style and palette for choice, before any window is
// built. Where the platform's own look already is light or dark as wanted it
// stays; otherwise Fusion draws with the dark palette or its own light one.
void ApplyTheme(ThemeChoice choice);

// Text that warns or reports a failure (the log's failures, a count over the
// limit, a stale table), on the window's ground and the log's.
QColor WarningTextColour();
// The log's lines that report a success.
QColor SuccessTextColour();
// Plain text of the window's ground: what a warning label goes back to.
QColor NormalTextColour();
