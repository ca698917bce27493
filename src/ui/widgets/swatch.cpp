/*
 * Shows one colour and signals clicks, activating keys and the pointer's entry. The colour is held
 * only in the palette's Window role, which SetColour writes, Colour reads and the automatic
 * background fill paints. The number is likewise read back from the object name, so renaming a
 * swatch changes what Number returns.
 */
#include "ui/widgets/swatch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

Swatch::Swatch(int number, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("AlphaPicture%1").arg(number));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(56, 51);
    setAutoFillBackground(true);
    // Its "Column #k" tip shows even while the window is not active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::StrongFocus);
}

int Swatch::Number() const
{
    // "AlphaPicture" is 12 characters: one digit for 1 to 9, two after.
    const QString name = objectName();
    // "AlphaPicture7" has 13 characters and gives 7; "AlphaPicture12" has 14 and gives 12.
    return (name.size() == 13 ? name.right(1) : name.right(2)).toInt();
}

QColor Swatch::Colour() const
{
    return palette().color(QPalette::Window);
}

void Swatch::SetColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAccessibleName(
        tr("Effect colour #%1: %2, %3, %4").arg(Number()).arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void Swatch::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

void Swatch::enterEvent(QEnterEvent*)
{
    emit entered();
}

void Swatch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void Swatch::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(2, 2, -2, -2);
    // Tells the style which colour lies beneath, so that it can choose a focus frame that shows on
    // it.
    option.backgroundColor = Colour();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
