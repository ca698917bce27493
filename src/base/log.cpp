#include "base/log.h"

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
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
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

bool IsFailureLine(std::string_view line)
{
    static constexpr std::string_view kFailurePrefixes[] = {
        "Could not ", "Couldn't ", "Failed to ", "Skipping ", "Warning: ", "EasyBMP Error", "EasyBMP Warning",
    };
    for (std::string_view prefix : kFailurePrefixes)
        if (line.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

void SetLogSink(LogSink sink)
{
    CurrentSink() = std::move(sink);
}

LogSink CurrentLogSink()
{
    return CurrentSink();
}

void LogPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    if (CurrentSink())
        CurrentSink()(text);
    else
        WriteLogToStandardOutput(text);
}

bool LogIfWritten(bool written, const char* line)
{
    if (written)
        LogPrintf("%s", line);
    return written;
}

ScopedLogCapture::ScopedLogCapture() : previous_(CurrentSink())
{
    SetLogSink([this](std::string_view text) { text_.append(text); });
}

ScopedLogCapture::~ScopedLogCapture()
{
    SetLogSink(std::move(previous_));
}
