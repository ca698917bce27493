#pragma once

#include "base/log.h"
#include "base/platform.h"

#include <deque>
#include <string>

// Every line logged since the program started, kept so that the log pane,
// built later, can show the banner and a work folder that could not be made.
// While it lives it records what passes through the sink it found.
class LogHistory {
public:
    struct Line {
        LogSeverity severity;
        ConsoleColour colour;
        std::string text;
    };

    LogHistory();
    ~LogHistory();
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    const std::deque<Line>& Lines() const { return lines_; }
    // The history of the running program, or nothing before it started one.
    static const LogHistory* Current() { return current_; }

private:
    static inline LogHistory* current_ = nullptr;
    std::deque<Line> lines_;
    LogSink previous_;
};
