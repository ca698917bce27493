#pragma once

#include <QSettings>

// The window's own settings (the last projects, the language and the theme),
// in the user's settings folder; tests point that folder elsewhere.
QSettings WindowSettings();
