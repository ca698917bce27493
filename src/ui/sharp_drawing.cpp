#include "ui/sharp_drawing.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels per logical pixel where painter draws: the screen's ratio in
// a window, the target's when a widget is rendered into an image of another
// ratio (the widget's own ratio is then not the one drawn at).
double DeviceRatio(const QPainter& painter)
{
    const double ratio = painter.deviceTransform().m11();
    return ratio > 0 ? ratio : 1.0;
}

// A logical coordinate moved onto the nearest device pixel.
double OnDevicePixel(double logical, double ratio)
{
    return std::round(logical * ratio) / ratio;
}

// The whole number of device pixels one cell takes at scale.
double DevicePerCell(double scale, double ratio)
{
    return std::max(1.0, std::floor(scale * ratio + 1e-9));
}

// The top left that centres image at scale in box, truncated toward zero.
// Worked out in device pixels from the cells DrawSharp really draws, so that
// a scale it has to round down still leaves the picture centred.
QPointF CentredTopLeft(const QPainter& painter, const QWidget& box, const QImage& image, double scale)
{
    const double ratio = DeviceRatio(painter);
    const double cell = DevicePerCell(scale, ratio);
    const double left = std::trunc((std::floor(box.width() * ratio) - image.width() * cell) / 2);
    const double top = std::trunc((std::floor(box.height() * ratio) - image.height() * cell) / 2);
    return QPointF(left / ratio, top / ratio);
}

} // namespace

void DrawSharp(QPainter& painter, const QImage& image, QPointF topLeft, double scale)
{
    const double ratio = DeviceRatio(painter);
    const double cell = DevicePerCell(scale, ratio) / ratio;
    const QPointF origin(OnDevicePixel(topLeft.x(), ratio), OnDevicePixel(topLeft.y(), ratio));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(origin, QSizeF(image.width() * cell, image.height() * cell)), image);
}

void DrawFittedCentred(QPainter& painter, const QWidget& box, const QImage& image)
{
    painter.fillRect(box.rect(), Qt::white);
    const double scale = std::min(double(box.width()) / image.width(), double(box.height()) / image.height());
    DrawSharp(painter, image, CentredTopLeft(painter, box, image, scale), scale);
}

void DrawScaledCentred(QPainter& painter, const QWidget& box, const QImage& image, int scale)
{
    painter.fillRect(box.rect(), Qt::white);
    DrawSharp(painter, image, CentredTopLeft(painter, box, image, scale), scale);
}
