#include "ui/swatch.h"

Swatch::Swatch(int number, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("AlphaPicture%1").arg(number));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(56, 51);
    setAutoFillBackground(true);
    // Its "Column #k" tip shows even while the window is not active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

int Swatch::Number() const
{
    // "AlphaPicture" is 12 characters: one digit for 1 to 9, two after.
    const QString name = objectName();
    // "AlphaPicture7" has 13 characters and gives 7; "AlphaPicture12" has 14 and gives 12.
    // Renaming the widget would break this.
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
}

void Swatch::mousePressEvent(QMouseEvent*)
{
    // Fires on the press, whichever button it is.
    emit clicked();
}

void Swatch::enterEvent(QEnterEvent*)
{
    emit entered();
}
