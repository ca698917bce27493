#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// An area that its owner paints: at every paint the handler draws the
// current data, so nothing shown is ever stale. With a hover handler it also
// tells what lies under the mouse, in its tooltip.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(PictureBox& box, QPainter& painter)>;
    // What to say about a logical point of the box on a screen of the given
    // device pixel ratio; empty where there is nothing to say.
    using HoverHandler = std::function<QString(PictureBox& box, QPointF point, double ratio)>;

    // background: the colour shown where the handler draws nothing; none
    // leaves the page's own.
    explicit PictureBox(const char* objectName, QWidget* parent, const QColor* background = nullptr);

    void SetPaintHandler(PaintHandler handler) { handler_ = std::move(handler); }
    void SetHoverHandler(HoverHandler handler);

    // What the hover handler says of a logical point at a device pixel
    // ratio, as plain text; empty without a handler.
    QString TextAt(QPointF point, double ratio);
    // What it said at the mouse's last move over the box; empty once the
    // mouse has left.
    const QString& HoverText() const { return hoverText_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowHoverText(const QString& text, QPoint globalPosition);

    PaintHandler handler_;
    HoverHandler hover_;
    QString hoverText_;
};
