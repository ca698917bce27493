#pragma once

#include <QFrame>

// One alpha colour swatch: a sunken box showing a colour, telling when it is
// clicked (or, with focus, Space or Enter is pressed) and when the pointer
// enters it.
class Swatch : public QFrame {
    Q_OBJECT
public:
    Swatch(int number, QWidget* parent);

    // 1 to 16, from the end of the swatch's name ("AlphaPicture12").
    int Number() const;
    QColor Colour() const;
    void SetColour(const QColor& colour);

signals:
    void clicked();
    void entered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};
