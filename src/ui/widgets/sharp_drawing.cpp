/*
 * Places the cells of a picture on whole device pixels, then draws or finds cells from that
 * placement. The Place functions work out an origin and a cell size; DrawPlaced converts them to
 * logical coordinates for the painter, and CellAt goes the other way, from a logical point to a
 * cell. Both agree only while the placement was made for the ratio being drawn at.
 */
#include "ui/widgets/sharp_drawing.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The whole number of device pixels one cell takes at scale.
int DevicePerCell(double scale, double ratio)
{
    // Scale 3.3 at ratio 1.5 is 4.95, so 4 pixels. The tiny addition keeps a product just short of
    // a whole number, through rounding, from losing a pixel; the minimum of 1 keeps CellIndex from
    // dividing by zero.
    return static_cast<int>(std::max(1.0, std::floor(scale * ratio + 1e-9)));
}

// Centres picture at scale in box, truncated toward zero. Worked out in
// device pixels from the cells really drawn, so that a scale that has to be
// rounded down still leaves the picture centred.
SharpPlacement CentredPlacement(QSize box, QSize picture, double scale, double ratio)
{
    const int cell = DevicePerCell(scale, ratio);
    // At ratio 1, a box 500 wide with 16 cells of 31 has 4 pixels left over and starts at 2. A box
    // of 100 with 128 cells of 1 starts at -14, cropping both sides equally.
    const double left = std::trunc((std::floor(box.width() * ratio) - picture.width() * cell) / 2);
    const double top = std::trunc((std::floor(box.height() * ratio) - picture.height() * cell) / 2);
    return {QPoint(static_cast<int>(left), static_cast<int>(top)), cell, picture, ratio};
}

// The cell of a device coordinate, counted from origin; negative before it.
int CellIndex(double device, int origin, int cell)
{
    // Flooring the quotient, where a cast would truncate, keeps pixels just before the origin out
    // of cell 0: with origin 2 and cell 31, device pixel 1 gives -1.
    return static_cast<int>(std::floor((std::floor(device) - origin) / cell));
}

} // namespace

double PaintRatio(const QPainter& painter)
{
    const double ratio = painter.deviceTransform().m11();
    return ratio > 0 ? ratio : 1.0;
}

void DrawPlaced(QPainter& painter, const QImage& image, const SharpPlacement& placement)
{
    const double ratio = placement.ratio;
    const double cell = placement.cell / ratio;
    const QPointF origin(placement.origin.x() / ratio, placement.origin.y() / ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(origin, QSizeF(image.width() * cell, image.height() * cell)), image);
}

SharpPlacement PlaceSharp(QSize picture, QPointF topLeft, double scale, double ratio)
{
    const QPoint origin(static_cast<int>(std::round(topLeft.x() * ratio)),
                        static_cast<int>(std::round(topLeft.y() * ratio)));
    return {origin, DevicePerCell(scale, ratio), picture, ratio};
}

SharpPlacement PlaceFittedCentred(QSize box, QSize picture, double ratio)
{
    // The tighter direction decides: a 400 by 300 box for 16 by 16 cells gives 18.75, drawn as 18
    // at ratio 1.
    const double scale = std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    return CentredPlacement(box, picture, scale, ratio);
}

SharpPlacement PlaceScaledCentred(QSize box, QSize picture, int scale, double ratio)
{
    return CentredPlacement(box, picture, scale, ratio);
}

std::optional<QPoint> CellAt(const SharpPlacement& placement, QPointF point)
{
    const int column = CellIndex(point.x() * placement.ratio, placement.origin.x(), placement.cell);
    const int row = CellIndex(point.y() * placement.ratio, placement.origin.y(), placement.cell);
    if (column < 0 || row < 0 || column >= placement.cells.width() || row >= placement.cells.height())
        return std::nullopt;
    return QPoint(column, row);
}

void DrawFittedCentred(QPainter& painter, const QWidget& box, const QImage& image)
{
    painter.fillRect(box.rect(), box.palette().base());
    DrawPlaced(painter, image, PlaceFittedCentred(box.size(), image.size(), PaintRatio(painter)));
}

void DrawScaledCentred(QPainter& painter, const QWidget& box, const QImage& image, int scale)
{
    painter.fillRect(box.rect(), box.palette().base());
    DrawPlaced(painter, image, PlaceScaledCentred(box.size(), image.size(), scale, PaintRatio(painter)));
}
