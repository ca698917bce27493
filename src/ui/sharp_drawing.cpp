#include "ui/sharp_drawing.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double DeviceRatio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// A logical coordinate moved onto the nearest device pixel.
double OnDevicePixel(double logical, double ratio)
{
    return std::round(logical * ratio) / ratio;
}

} // namespace

void DrawSharp(QPainter& painter, const QImage& image, QPointF topLeft, double scale)
{
    const double ratio = DeviceRatio(painter);
    const double devicePerCell = std::max(1.0, std::floor(scale * ratio + 1e-9));
    const double cell = devicePerCell / ratio;
    const QPointF origin(OnDevicePixel(topLeft.x(), ratio), OnDevicePixel(topLeft.y(), ratio));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(origin, QSizeF(image.width() * cell, image.height() * cell)), image);
}

void DrawFittedCentred(QPainter& painter, const QWidget& box, const QImage& image)
{
    painter.fillRect(box.rect(), Qt::white);
    const double scale = std::min(double(box.width()) / image.width(), double(box.height()) / image.height());
    const int left = static_cast<int>((box.width() - image.width() * scale) * 0.5);
    const int top = static_cast<int>((box.height() - image.height() * scale) * 0.5);
    DrawSharp(painter, image, QPointF(left, top), scale);
}

void DrawScaledCentred(QPainter& painter, const QWidget& box, const QImage& image, int scale)
{
    painter.fillRect(box.rect(), Qt::white);
    const int left = (box.width() - scale * image.width()) / 2;
    const int top = (box.height() - scale * image.height()) / 2;
    DrawSharp(painter, image, QPointF(left, top), scale);
}
