#pragma once

#include "palette/palette_edits.h"
#include "ui/widgets/picture_box.h"

#include <array>
#include <functional>
#include <optional>

// The palette as a 16 x 16 grid that is also its editor's selection: a click
// selects an entry, Shift+click or a drag a range (in index order), the arrow
// keys move the selection (from entry 0 when there is none) and Shift extends
// it, Esc selects nothing; a double-click or Enter asks to edit the entry. The selection is framed, and entries the
// owner names unused can be crossed out. Its tip names the entry under the mouse with its R, G, B and hex.
class PaletteGrid : public PictureBox {
    Q_OBJECT
public:
    // entries gives the palette at every paint.
    PaletteGrid(const char* objectName, QWidget* parent, std::function<const PaletteEntries&()> entries);

    // Nothing until an entry is clicked or a key moves onto one.
    std::optional<PaletteRange> Selection() const;
    // The entry the keys move from, the last one clicked; nothing before.
    std::optional<int> Current() const;
    // Selects anchor to current (either may be the larger).
    void Select(int anchor, int current);
    // Selects nothing, as Esc does.
    void ClearSelection();
    // Entries to cross out; none when marks is empty.
    void SetUnusedMarks(std::optional<std::array<bool, kPaletteEntries>> marks);

    // The entry drawn under a logical point at a device pixel ratio (the
    // widget's own by default), or nothing.
    std::optional<int> EntryAt(QPointF point, double ratio = 0) const;
    // Where an entry's cell is drawn, in logical pixels.
    QRectF CellRect(int entry) const;

signals:
    void selectionChanged();
    void editRequested(int entry);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Draw(QPainter& painter);
    void DrawFrame(QPainter& painter, int entry, int width);

    std::function<const PaletteEntries&()> entries_;
    int anchor_ = -1; // both -1 while nothing is selected
    int current_ = -1;
    bool dragging_ = false; // the left button went down on a cell
    std::optional<std::array<bool, kPaletteEntries>> unused_;
};

// "37: R 160, G 176, B 192, #a0b0c0", as the grid's tip and the editor say it.
QString EntryText(int entry, RGB colour);
