/*
 * Chains itself into the log: each line goes first to the sink found at construction, or to
 * standard output without one, and is then kept.
 */
#include "ui/widgets/log_history.h"

namespace {

// The pane keeps no more than this either.
constexpr std::size_t kMaxKeptLines = 5000;

} // namespace

LogHistory::LogHistory() : previous_(CurrentLogSink())
{
    current_ = this;
    SetLogSink([this, previous = previous_](LogSeverity severity, std::string_view text) {
        if (previous)
            previous(severity, text);
        else
            WriteLogToStandardOutput(text);
        // Dropping the oldest line before adding keeps the count at 5000.
        if (lines_.size() == kMaxKeptLines)
            lines_.pop_front();
        lines_.push_back({severity, CurrentLogColour(), std::string(text)});
    });
}

LogHistory::~LogHistory()
{
    // The sink must go back first, since the lambda it replaces uses this object.
    SetLogSink(std::move(previous_));
    current_ = nullptr;
}
