/*
 * RefreshLater starts a zero-length, single-shot timer, and its timeout runs Refresh, which calls
 * the summary and shows the result.
 */
#include "ui/widgets/summary_label.h"

SummaryLabel::SummaryLabel(const char* objectName, QWidget* parent, Summary summary)
    : QLabel(parent),
      summary_(std::move(summary))
{
    setObjectName(QString::fromLatin1(objectName));
    // Keeps angle brackets in a summary from being read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &SummaryLabel::Refresh);
}

void SummaryLabel::RefreshLater()
{
    timer_.start();
}

void SummaryLabel::Refresh()
{
    setText(summary_());
}
