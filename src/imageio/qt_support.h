#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

// What the units that read and write pictures through Qt share.

// The core's narrow names are UTF-8 on Windows and the file system's own
// bytes elsewhere.
QString QtPathOf(const std::string& path);

// Keeps the decoders' own complaints about a broken file off standard error
// while Qt decodes: the refusal already gives the reason, and a caller shows
// one message per refused file. Qt's readers warn through Qt's message
// handler; libpng prints straight to standard error, so that goes nowhere
// for the while (Windows programs have no standard error to spare).
class QuietDecoders {
public:
    QuietDecoders();
    ~QuietDecoders();
    QuietDecoders(const QuietDecoders&) = delete;
    QuietDecoders& operator=(const QuietDecoders&) = delete;

private:
    QtMessageHandler previous_;
    int savedError_ = -1;
};
