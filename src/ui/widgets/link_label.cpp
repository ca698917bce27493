/*
 * Sets the link look up once in the constructor, then turns a mouse release or an activating key
 * into the same clicked signal.
 */
#include "ui/widgets/link_label.h"

#include <QKeyEvent>

LinkLabel::LinkLabel(const char* objectName, const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setObjectName(QString::fromLatin1(objectName));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    adjustSize();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main Enter key and Key_Enter the keypad's, so both are tested.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit clicked();
    else
        QLabel::keyPressEvent(event);
}
