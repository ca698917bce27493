#include "ui/document/settings.h"

QSettings WindowSettings()
{
    return QSettings(QStringLiteral("hueloom"), QStringLiteral("hueloom"));
}
