#include "ui/widgets/picture_box.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The figures line up in columns, so the tip is set in a fixed-width face.
QString FixedWidthTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The face the system's fixed font resolves to: rich text does not look
    // up a generic name such as "monospace".
    const QString family = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family().toHtmlEscaped();
    return QStringLiteral("<pre style=\"font-family: '%1'\">%2</pre>").arg(family, text.toHtmlEscaped());
}

} // namespace

PictureBox::PictureBox(const char* objectName, QWidget* parent, const QColor* background) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    if (background) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, *background);
        setPalette(colours);
        setAutoFillBackground(true);
    }
}

void PictureBox::SetHoverHandler(HoverHandler handler)
{
    hover_ = std::move(handler);
    setMouseTracking(static_cast<bool>(hover_));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!handler_)
        return;
    QPainter painter(this);
    handler_(*this, painter);
}

QString PictureBox::TextAt(QPointF point, double ratio)
{
    return hover_ ? hover_(*this, point, ratio).trimmed() : QString();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (hover_)
        ShowHoverText(TextAt(event->position(), devicePixelRatioF()), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PictureBox::leaveEvent(QEvent* event)
{
    hoverText_.clear();
    setToolTip({});
    QWidget::leaveEvent(event);
}

// The tooltip comes up the usual way when the mouse rests; one already up
// follows the mouse from cell to cell.
void PictureBox::ShowHoverText(const QString& text, QPoint globalPosition)
{
    if (text == hoverText_)
        return;
    hoverText_ = text;
    setToolTip(FixedWidthTip(text));
    if (!QToolTip::isVisible())
        return;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPosition, toolTip(), this);
}
