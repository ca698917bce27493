#pragma once

#include <QLabel>

// A label that acts as a link: always underlined, reachable with the Tab key,
// and a click anywhere on it (or Space or Enter) counts.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const char* objectName, const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
