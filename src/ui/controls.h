#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The window's controls, made with their design names and texts.

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text);
// A label sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
// Unchecked, sized to its text.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text);
// A horizontal track bar with a tick at every step.
QSlider* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int value);
