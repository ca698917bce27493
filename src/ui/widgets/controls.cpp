/*
 * Makes named Qt controls and fits button texts with access keys and widths. The Make functions
 * hand each control to its parent, which then owns it. GiveAccessKeys works on the buttons a page
 * already has, so it belongs after they are made and given their texts.
 */
#include "ui/widgets/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include <algorithm>

namespace {

template <class Control> Control* Named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Where in text the access key goes: word initials first, then any letter.
qsizetype KeyPosition(const QString& text, const QString& used)
{
    // The letter is compared in upper case, so used must hold capitals only.
    const auto free = [&](qsizetype i) { return text[i].isLetter() && !used.contains(text[i].toUpper()); };
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((i == 0 || text[i - 1] == QLatin1Char(' ')) && free(i))
            return i;
    // With L and S used, "Load Sky" has no free initial left and gets the o at index 1.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (free(i))
            return i;
    return -1;
}

} // namespace

void GiveAccessKeys(QWidget* page, const QString& taken)
{
    QString used = taken.toUpper();
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (text.isEmpty() || !AccessKeyOf(text).isNull())
            continue;
        const qsizetype at = KeyPosition(text, used);
        if (at < 0)
            continue;
        // Noted at once, so that the buttons later in the loop cannot get the same letter.
        used += text[at].toUpper();
        // Position 5 in "Load Sky" gives "Load &Sky", which Qt shows with the S as its key.
        button->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
    }
}

QChar AccessKeyOf(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    // A text without the sign, or with it as the last character, gives a null QChar.
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
}

int WidthForText(const QPushButton& button)
{
    const QStyle& style = *button.style();
    // TextShowMnemonic leaves the access key's sign out of the measured width. The frame counts
    // twice, for the left and right edges.
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
           style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

int WidthFittingText(const QPushButton& button, int designWidth)
{
    return std::max(designWidth, WidthForText(button));
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text)
{
    return Named(new QPushButton(text, parent), name);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = Named(new QLabel(text, parent), name);
    label->adjustSize();
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text)
{
    QCheckBox* box = Named(new QCheckBox(text, parent), name);
    box->adjustSize();
    return box;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    QSlider* slider = Named(new QSlider(Qt::Horizontal, parent), name);
    // The range comes before the value, because a slider clamps its value: 150 would be cut to the
    // default maximum of 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    return slider;
}
