#include "ui/widgets/log_pane.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/log_history.h"
#include "ui/widgets/theme.h"

#include <QMetaObject>
#include <QThread>

namespace {

// A long ALL run must not grow the pane without end.
constexpr int kMaxLines = 5000;

QColor ShownColour(ConsoleColour colour, LogSeverity severity)
{
    if (severity != LogSeverity::Info)
        return WarningTextColour();
    if (colour == ConsoleColour::BrightGreen)
        return SuccessTextColour();
    return QColor(); // the pane's own text colour, for white and default
}

} // namespace

LogPane::LogPane(QWidget* parent) : QPlainTextEdit(parent), previous_(CurrentLogSink())
{
    setObjectName(QStringLiteral("ctrlLog"));
    setReadOnly(true);
    setMaximumBlockCount(kMaxLines);
    // Every line is read from its start: a long one wraps, at a space if it
    // can, rather than move the view sideways.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    SetLogSink([this, previous = previous_](LogSeverity severity, std::string_view text) {
        if (previous)
            previous(severity, text);
        else
            WriteLogToStandardOutput(text);
        const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const ConsoleColour colour = CurrentLogColour();
        if (QThread::currentThread() == thread())
            Append(line, colour, severity);
        else
            QMetaObject::invokeMethod(
                this, [this, line, colour, severity] { Append(line, colour, severity); }, Qt::QueuedConnection);
    });
}

LogPane::~LogPane()
{
    SetLogSink(std::move(previous_));
}

void LogPane::Append(const QString& text, ConsoleColour colour, LogSeverity severity)
{
    QString shown = text;
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    const QColor tint = ShownColour(colour, severity);
    // Spaces kept as they are, indents too, and still places to wrap at.
    const QString html = shown.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    const QString style = tint.isValid() ? QStringLiteral("color:%1;").arg(tint.name()) : QString();
    appendHtml(QStringLiteral("<span style=\"%1white-space:pre-wrap\">%2</span>").arg(style, html));
    if (severity != LogSeverity::Info)
        emit failureLogged();
}

void LogPane::ShowEarlierLines(const LogHistory& history)
{
    for (const LogHistory::Line& line : history.Lines())
        Append(QString::fromStdString(line.text), line.colour, line.severity);
}
