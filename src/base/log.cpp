#include "base/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

void WriteToStandardOutput(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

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

void SetLogSink(LogSink sink)
{
    CurrentSink() = std::move(sink);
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
        WriteToStandardOutput(text);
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
