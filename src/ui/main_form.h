#pragma once

#include <QWidget>

// The main window; its tabs live in one unit each.
class MainForm : public QWidget {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);

    // The client area the window opens with, also its smallest size.
    static constexpr int kClientWidth = 784;
    static constexpr int kClientHeight = 561;
};
