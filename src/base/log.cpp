#include "base/log.h"

#include "base/atomic_file.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

ConsoleColour g_logColour = ConsoleColour::Default;

LogSink& CurrentSink()
{
    static LogSink sink;
    return sink;
}

std::string FormatV(const char* format, va_list args)
{
    // Measuring uses up the list it is given, so it gets a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
    // The extra byte is for vsnprintf's terminating null: "ab\n" measures 3 and needs 4.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

} // namespace

void WriteLogToStandardOutput(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void SetLogColour(ConsoleColour colour)
{
    g_logColour = colour;
    SetConsoleColour(colour);
}

ConsoleColour CurrentLogColour()
{
    return g_logColour;
}

void SetLogSink(LogSink sink)
{
    CurrentSink() = std::move(sink);
}

LogSink CurrentLogSink()
{
    return CurrentSink();
}

void LogText(LogSeverity severity, std::string_view text)
{
    if (CurrentSink())
        CurrentSink()(severity, text);
    else
        WriteLogToStandardOutput(text);
}

void LogPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogText(LogSeverity::Info, FormatV(format, args));
    va_end(args);
}

void LogWarning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogText(LogSeverity::Warning, FormatV(format, args));
    va_end(args);
}

void LogFailure(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogText(LogSeverity::Failure, FormatV(format, args));
    va_end(args);
}

FileResult LogIfWritten(FileResult written, const char* line)
{
    // In a write batch the file is not in place yet: the batch logs the line
    // once it is.
    if (written && !ScopedWriteBatch::LogWhenInPlace(line))
        LogPrintf("%s", line);
    return written;
}

ScopedLogCapture::ScopedLogCapture() : previous_(CurrentSink())
{
    // The sink keeps this object's address, so it must not outlive the object.
    SetLogSink([this](LogSeverity severity, std::string_view text) {
        text_.append(text);
        bySeverity_[static_cast<int>(severity)].append(text);
    });
}

ScopedLogCapture::~ScopedLogCapture()
{
    SetLogSink(std::move(previous_));
}

void ScopedLogCapture::Clear()
{
    text_.clear();
    for (std::string& text : bySeverity_)
        text.clear();
}
