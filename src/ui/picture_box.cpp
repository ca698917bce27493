/*
 * Paints through the owner's handler; a given background is filled in by Qt first, so it also
 * shows while no handler is set.
 */
#include "ui/picture_box.h"

#include <QPainter>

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

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!handler_)
        return;
    QPainter painter(this);
    handler_(*this, painter);
}
