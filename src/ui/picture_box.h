#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// An area that its owner paints: at every paint the handler draws the
// current data, so nothing shown is ever stale.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(PictureBox& box, QPainter& painter)>;

    // background: the colour shown where the handler draws nothing; none
    // leaves the page's own.
    explicit PictureBox(const char* objectName, QWidget* parent, const QColor* background = nullptr);

    void SetPaintHandler(PaintHandler handler) { handler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler handler_;
};
