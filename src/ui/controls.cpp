/*
 * Builds the controls the tab pages use: each maker creates a child of the given parent, so Qt
 * deletes it with that parent, and passes it through Named, which sets the object name and hands
 * back the same pointer with its own type.
 */
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

template <class Control> Control* Named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text)
{
    return Named(new QPushButton(QString::fromUtf8(text), parent), name);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = Named(new QLabel(text, parent), name);
    label->adjustSize();
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text)
{
    QCheckBox* box = Named(new QCheckBox(QString::fromUtf8(text), parent), name);
    box->adjustSize();
    return box;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    QSlider* slider = Named(new QSlider(Qt::Horizontal, parent), name);
    // The range comes before the value because a new QSlider spans 0 to 99 and clamps: 100 set
    // first would stay 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    return slider;
}
