/*
 * Turns narrow paths and folders into Qt strings and back in Qt's file name encoding, and reads
 * table file prefixes as Latin-1.
 */
#include "ui/paths.h"

#include "app/generate_everything.h"
#include "base/platform.h"

#include <QFile>

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString CurrentFolder()
{
    return QFile::decodeName(GetCurrentDir().c_str());
}

QString OutputFolder()
{
    return QFile::decodeName(WindowOutputFolder().c_str());
}

QString FilePrefix(TableKind kind)
{
    return QString::fromLatin1(Describe(kind).filePrefix);
}
