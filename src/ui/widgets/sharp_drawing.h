#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <optional>

class QPainter;
class QWidget;

// Drawing table pictures so that every cell is a sharp square of one colour,
// on any screen: the scale is a whole number of device pixels per cell.

// Clears box to white and draws image as large as fits, centred, sharp: the
// palette grids and the ghost table.
void DrawFittedCentred(QPainter& painter, const QWidget& box, const QImage& image);

// Clears box to white and draws image at a fixed scale, centred and cropped
// equally on both sides when the box is smaller: the fade and cliff tables.
void DrawScaledCentred(QPainter& painter, const QWidget& box, const QImage& image, int scale);

// Where the two drawings above (and the previews drawn from a corner) put the
// cells of a picture of a given size, in device pixels. Drawing and finding the cell under the mouse both come
// from it, so that they can never disagree.
struct SharpPlacement {
    QPoint origin;    // the top left of the first cell; negative when cropped
    int cell = 1;     // the side of every cell
    QSize cells;      // the picture's size, in cells
    double ratio = 1; // device pixels per logical pixel
};

// From topLeft, each cell scale logical pixels wide (rounded down to whole
// device pixels, so that all cells are equal).
SharpPlacement PlaceSharp(QSize picture, QPointF topLeft, double scale, double ratio);
SharpPlacement PlaceFittedCentred(QSize box, QSize picture, double ratio);
SharpPlacement PlaceScaledCentred(QSize box, QSize picture, int scale, double ratio);

// Draws image, without smoothing, where placement puts its cells.
void DrawPlaced(QPainter& painter, const QImage& image, const SharpPlacement& placement);
// Device pixels per logical pixel where painter draws: the screen's ratio in
// a window, the target's when a widget is rendered into an image of another
// ratio (the widget's own ratio is then not the one drawn at).
double PaintRatio(const QPainter& painter);

// The cell drawn under a logical point of the box (column, row), or nothing
// where no cell is drawn.
std::optional<QPoint> CellAt(const SharpPlacement& placement, QPointF point);
