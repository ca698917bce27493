#include "ui/document/settings.h"

// The system's own store (the registry under hueloom on Windows, an INI file
// under ~/.config/hueloom elsewhere) unless a program asks for another default
// format, as the tests do for a file of their own.
QSettings WindowSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("hueloom"),
                     QStringLiteral("hueloom"));
}
