#pragma once

#include <QColor>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The window's controls, made with their design names and texts.

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text);
// A label sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
// Unchecked, sized to its text.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text);
// Gives every button and check box on page an access key (Alt+letter) that
// no other on the page has, nor any letter of taken: the first free initial
// of a word of its text, else its first free letter.
void GiveAccessKeys(QWidget* page, const QString& taken = {});
// The letter of text's access key, or nothing.
QChar AccessKeyOf(const QString& text);

// The width a push button needs to show its whole text within the style's
// margins (the least width some styles give every button aside).
int WidthForText(const QPushButton& button);
// A design width, widened where the button's text needs more: a longer
// translation, a larger font.
int WidthFittingText(const QPushButton& button, int designWidth);

// A horizontal track bar with a tick at every step.
QSlider* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int value);
