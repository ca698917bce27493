#pragma once

#include "base/log.h"

class LogHistory;

#include <QPlainTextEdit>

// The log in view: every line the program logs, in the colours the terminal
// shows it in, for a user who started Hueloom without a terminal. While it
// lives the log goes to the terminal and to the pane.
class LogPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogPane(QWidget* parent);
    ~LogPane() override;

    // Shows text, which ends with a line break, in the colour logged with it;
    // warnings and failures stand out.
    void Append(const QString& text, ConsoleColour colour, LogSeverity severity);
    // Shows the lines logged before the pane was built.
    void ShowEarlierLines(const LogHistory& history);

signals:
    // A line reporting a failure or a warning was shown.
    void failureLogged();

private:
    LogSink previous_;
};
