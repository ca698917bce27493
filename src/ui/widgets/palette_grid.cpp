/*
 * Turns mouse and key input into an anchor and a current entry, and paints the palette with that
 * selection over it. Mouse points are resolved by EntryAt and cells are painted by CellRect; both
 * start from Placement, so at the same ratio a click finds the cell drawn there. Input handlers
 * change the selection through Select or ClearSelection, which repaint and signal only when
 * something changes. The colours are not stored here but fetched through entries_ whenever they
 * are painted or named.
 */
#include "ui/widgets/palette_grid.h"

#include "palette/palette_text.h"
#include "ui/widgets/sharp_drawing.h"
#include "ui/widgets/table_images.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kColumns = 16;

SharpPlacement Placement(const QWidget& grid, double ratio)
{
    return PlaceFittedCentred(grid.size(), QSize(kColumns, kColumns), ratio);
}

// A frame seen on any colour: black outside, white inside.
void FrameCell(QPainter& painter, const QRectF& cell, int width)
{
    painter.setBrush(Qt::NoBrush);
    // Each ring lies one pixel further in than the last, and the half pixel centres the pen on the
    // pixels it covers. Width 3 gives black, white, black.
    for (int ring = 0; ring < width; ++ring) {
        painter.setPen(QPen(ring % 2 == 0 ? Qt::black : Qt::white, 1));
        painter.drawRect(cell.adjusted(ring + 0.5, ring + 0.5, -ring - 0.5, -ring - 0.5));
    }
}

} // namespace

QString EntryText(int entry, RGB colour)
{
    return QStringLiteral("%1: R %2, G %3, B %4, %5")
        .arg(entry)
        .arg(colour.r)
        .arg(colour.g)
        .arg(colour.b)
        .arg(QString::fromStdString(HexText(colour)));
}

PaletteGrid::PaletteGrid(const char* objectName, QWidget* parent, std::function<const PaletteEntries&()> entries)
    : PictureBox(objectName, parent),
      entries_(std::move(entries))
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Palette"));
    SetPaintHandler([this](PictureBox&, QPainter& painter) { Draw(painter); });
    SetHoverHandler([this](PictureBox&, QPointF point, double ratio) {
        const std::optional<int> entry = EntryAt(point, ratio);
        return entry ? EntryText(*entry, entries_()[*entry]) : QString();
    });
}

std::optional<PaletteRange> PaletteGrid::Selection() const
{
    // Anchor and current are set and cleared together, so testing one of them is enough.
    if (current_ < 0)
        return std::nullopt;
    // The anchor may be the later one: anchor 20 and current 5 give 5 to 20, both included.
    return PaletteRange{std::min(anchor_, current_), std::max(anchor_, current_)};
}

std::optional<int> PaletteGrid::Current() const
{
    return current_ < 0 ? std::nullopt : std::optional<int>(current_);
}

void PaletteGrid::Select(int anchor, int current)
{
    anchor = std::clamp(anchor, 0, kPaletteEntries - 1);
    current = std::clamp(current, 0, kPaletteEntries - 1);
    // A drag calls this at every mouse move, so moves within one cell end here without a repaint
    // or a signal.
    if (anchor == anchor_ && current == current_)
        return;
    anchor_ = anchor;
    current_ = current;
    update();
    emit selectionChanged();
}

void PaletteGrid::ClearSelection()
{
    if (current_ < 0)
        return;
    anchor_ = current_ = -1;
    update();
    emit selectionChanged();
}

void PaletteGrid::SetUnusedMarks(std::optional<std::array<bool, kPaletteEntries>> marks)
{
    if (marks == unused_)
        return;
    unused_ = marks;
    update();
}

std::optional<int> PaletteGrid::EntryAt(QPointF point, double ratio) const
{
    const std::optional<QPoint> cell = CellAt(Placement(*this, ratio > 0 ? ratio : devicePixelRatioF()), point);
    if (!cell)
        return std::nullopt;
    // Cells count row by row: column 5 of row 2 is entry 2 * 16 + 5 = 37.
    return cell->y() * kColumns + cell->x();
}

QRectF PaletteGrid::CellRect(int entry) const
{
    const SharpPlacement placement = Placement(*this, devicePixelRatioF());
    // The placement is in device pixels and the painter works in logical ones: a cell of 30 at
    // ratio 1.5 is 20 wide.
    const double side = placement.cell / placement.ratio;
    const int column = entry % kColumns;
    const int row = entry / kColumns;
    return QRectF(placement.origin.x() / placement.ratio + column * side,
                  placement.origin.y() / placement.ratio + row * side, side, side);
}

void PaletteGrid::Draw(QPainter& painter)
{
    // This clears the whole box before drawing the cells, so the crosses and frames have to follow
    // it.
    DrawFittedCentred(painter, *this, PaletteGridPicture(entries_()));
    if (unused_) {
        for (int entry = 0; entry < kPaletteEntries; ++entry) {
            if (!(*unused_)[entry])
                continue;
            const QRectF cell = CellRect(entry).adjusted(3, 3, -3, -3);
            const RGB colour = entries_()[entry];
            // White on dark colours and black on light ones, so that the cross shows on either.
            painter.setPen(QPen(LumaOf(colour) < 128 ? Qt::white : Qt::black, 1.5));
            painter.drawLine(cell.topLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomLeft());
        }
    }
    const std::optional<PaletteRange> selected = Selection();
    if (!selected)
        return;
    for (int entry = selected->first; entry <= selected->last; ++entry)
        FrameCell(painter, CellRect(entry), 2);
    // Drawn after the range, over the narrower frame this cell has already been given, so that the
    // current entry stands out.
    FrameCell(painter, CellRect(current_), hasFocus() ? 4 : 3);
}

// The current entry's frame is wider while the grid has the keys.
void PaletteGrid::focusInEvent(QFocusEvent* event)
{
    update();
    PictureBox::focusInEvent(event);
}

void PaletteGrid::focusOutEvent(QFocusEvent* event)
{
    update();
    PictureBox::focusOutEvent(event);
}

void PaletteGrid::mousePressEvent(QMouseEvent* event)
{
    const std::optional<int> entry = EntryAt(event->position());
    // A press beside the cells starts no drag, which would select from entry 0.
    dragging_ = entry && event->button() == Qt::LeftButton;
    // Shift keeps the anchor: with 10 selected, Shift+click on 14 selects 10 to 14. A plain press
    // moves both ends to the pressed entry.
    if (dragging_)
        Select(event->modifiers() & Qt::ShiftModifier && current_ >= 0 ? anchor_ : *entry, *entry);
    PictureBox::mousePressEvent(event);
}

void PaletteGrid::mouseMoveEvent(QMouseEvent* event)
{
    // A release does not clear dragging_, so the button is checked too. Beside the cells the
    // selection keeps its last end, and the drag goes on once the mouse is back over one.
    if (dragging_ && event->buttons() & Qt::LeftButton)
        if (const std::optional<int> entry = EntryAt(event->position()))
            Select(anchor_, *entry);
    PictureBox::mouseMoveEvent(event);
}

void PaletteGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const std::optional<int> entry = EntryAt(event->position()); entry && event->button() == Qt::LeftButton) {
        // Selected before the signal, so that whoever answers it finds this entry current.
        Select(*entry, *entry);
        emit editRequested(*entry);
    }
}

void PaletteGrid::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -kColumns;
        break;
    case Qt::Key_Down:
        step = kColumns;
        break;
    case Qt::Key_Escape:
        ClearSelection();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current_ >= 0)
            emit editRequested(current_);
        return;
    default:
        PictureBox::keyPressEvent(event);
        return;
    }
    // A step off the grid stays where it is.
    const int moved = current_ + step;
    // From entry 5, Up gives -11 and so stays at 5; with nothing selected, any arrow goes to entry
    // 0. Left and Right run on across rows, from 15 to 16. Without Shift, even a step that stays
    // put reduces a range to its current entry.
    const int next = current_ < 0 ? 0 : moved < 0 || moved >= kPaletteEntries ? current_ : moved;
    Select(event->modifiers() & Qt::ShiftModifier && current_ >= 0 ? anchor_ : next, next);
}
