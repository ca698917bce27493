#pragma once

#include <QImage>
#include <QPointF>

class QPainter;
class QWidget;

// Drawing table pictures so that every cell is a sharp square of one colour,
// on any screen: the scale is a whole number of device pixels per cell.

// Draws image with its top left at topLeft, each pixel scale logical pixels
// wide, without smoothing. On a screen of device pixel ratio r a cell is
// floor(scale * r) device pixels, so all cells are equal.
void DrawSharp(QPainter& painter, const QImage& image, QPointF topLeft, double scale);

// Clears box to white and draws image as large as fits, centred, sharp: the
// palette grids and the ghost table.
void DrawFittedCentred(QPainter& painter, const QWidget& box, const QImage& image);

// Clears box to white and draws image at a fixed scale, centred and cropped
// equally on both sides when the box is smaller: the fade and cliff tables.
void DrawScaledCentred(QPainter& painter, const QWidget& box, const QImage& image, int scale);
