#include "ui/prompts/paths.h"

#include "app/generate_everything.h"
#include "base/platform.h"

#include <QFile>

// The core's narrow names are UTF-8 on Windows and the file system's own
// bytes elsewhere.
std::string NativePath(const QString& path)
{
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

namespace {

QString FromNative(const std::string& path)
{
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(path.c_str());
#endif
}

} // namespace

QString CurrentFolder()
{
    return FromNative(GetCurrentDir());
}

QString OutputFolder()
{
    return FromNative(WindowOutputFolder());
}

QString FilePrefix(TableKind kind)
{
    return QString::fromLatin1(Describe(kind).filePrefix);
}
