#pragma once

#include "base/file_result.h"
#include "base/platform.h"

#include <functional>
#include <string>
#include <string_view>

// Every log line of the program goes through one sink, with its severity. The
// window and the command line leave it on standard output; the window's log
// pane also shows it; tests capture it. What a line reports is told by its
// severity, never read from its words.
enum class LogSeverity {
    Info,    // progress: "Generated Fade"
    Warning, // done, but not as the user may think: a file of the wrong size
    Failure, // not done: a file that could not be read or written
};

using LogSink = std::function<void(LogSeverity severity, std::string_view text)>;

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

// mingw's "printf" format check is Microsoft's, but its C++ programs format
// with the C99 printf (__USE_MINGW_ANSI_STDIO), which knows %td and %zu.
#ifdef __MINGW32__
#define HUELOOM_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define HUELOOM_PRINTF_FORMAT printf
#endif

// Write printf-formatted text to the sink, as it stands (callers add "\n"),
// with the severity of their name.
void LogPrintf(const char* format, ...) __attribute__((format(HUELOOM_PRINTF_FORMAT, 1, 2)));
void LogWarning(const char* format, ...) __attribute__((format(HUELOOM_PRINTF_FORMAT, 1, 2)));
void LogFailure(const char* format, ...) __attribute__((format(HUELOOM_PRINTF_FORMAT, 1, 2)));
// Writes text, which carries its own "\n", with a severity.
void LogText(LogSeverity severity, std::string_view text);

// Logs line (which carries its own "\n") only when written is done, so that
// a success line never follows a failed write; in a write batch, once the
// file is in place (ScopedWriteBatch). Returns written.
FileResult LogIfWritten(FileResult written, const char* line);

// Captures everything logged while it lives; restores the previous sink after.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::string& Text() const { return text_; }
    // The text logged with a severity, in order.
    const std::string& TextOf(LogSeverity severity) const { return bySeverity_[static_cast<int>(severity)]; }
    void Clear();

private:
    std::string text_;
    std::string bySeverity_[3];
    LogSink previous_;
};
