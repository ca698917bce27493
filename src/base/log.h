#pragma once

#include "base/platform.h"

#include <functional>
#include <string>
#include <string_view>

// Every log line of the program goes through one sink. The window and the
// command line leave it on standard output; tests capture it.
using LogSink = std::function<void(std::string_view text)>;

// Replaces the sink; an empty sink restores standard output.
void SetLogSink(LogSink sink);
// The sink in use (empty while it is standard output).
LogSink CurrentLogSink();

// Writes text to standard output at once; the default sink, and part of any
// sink that shows the log elsewhere as well.
void WriteLogToStandardOutput(std::string_view text);

// Sets the console's text colour for what is logged next, and remembers it so
// that a sink showing the log elsewhere can use the same colour.
void SetLogColour(ConsoleColour colour);
ConsoleColour CurrentLogColour();

// True for a line that reports a failure or a warning: a file that could not
// be read or written, a skipped item, a bitmap writer complaint.
bool IsFailureLine(std::string_view line);

// Writes printf-formatted text to the sink, as it stands (callers add "\n").
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs line (which carries its own "\n") only when written is true, so that
// a success line never follows a failed write. Returns written.
bool LogIfWritten(bool written, const char* line);

// Captures everything logged while it lives; restores the previous sink after.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
    LogSink previous_;
};
