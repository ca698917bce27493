/*
 * Converts narrow paths to Qt's strings and silences decoders for the lifetime of a QuietDecoders.
 * Both the message handler and the standard error descriptor belong to the whole process, so
 * nested objects must end in reverse order of their creation.
 */
#include "imageio/qt_support.h"

#include <QFile>

#include <cstdio>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

void Drop(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

QString QtPathOf(const std::string& path)
{
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(path.c_str());
#endif
}

QuietDecoders::QuietDecoders() : previous_(qInstallMessageHandler(Drop))
{
#ifndef _WIN32
    // Text buffered earlier is flushed first, or it would follow the descriptor to /dev/null.
    std::fflush(stderr);
    savedError_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirected only when the original was saved, since otherwise it could not be put back.
    if (savedError_ >= 0 && nowhere >= 0)
        dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0)
        close(nowhere);
#endif
}

QuietDecoders::~QuietDecoders()
{
#ifndef _WIN32
    if (savedError_ >= 0) {
        dup2(savedError_, STDERR_FILENO);
        close(savedError_);
    }
#endif
    qInstallMessageHandler(previous_);
}
