#pragma once

#include "ui/window_fixture.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class PictureBox;

// A palette in which every entry is a different colour, so that a preview
// pixel names the one table byte it shows.
CPalette DistinctPalette();

// Every palette and table of the program, to prove that an action left them
// alone.
struct ProgramTables {
    PaletteEntries palette;
    decltype(CFade::table) fade;
    decltype(CGhost::table) ghost;
    decltype(CCliff::table) cliff;

    static ProgramTables Now();
    // This snapshot with its copy of the global table that table views
    // zeroed: everything but that table, to compare.
    ProgramTables Except(std::span<const std::uint8_t> table) const;
    bool operator==(const ProgramTables&) const = default;
};

// Where a preview should show its table, in device pixels: the top left of
// the table's first cell (negative when cropped) and the side of every cell.
struct PreviewPlacement {
    QPoint topLeft;
    int cell;
};

// Compares every device pixel of shot with a table drawn at placement over
// white; names the first pixel that differs with the table cell it is in.
testing::AssertionResult ShowsTable(const QImage& shot, std::span<const std::uint8_t> bytes, int width,
                                    const PaletteEntries& colours, PreviewPlacement placement);

// One paint of a preview: the box's size, the device pixel ratio, and where
// the table must then stand.
struct PreviewRow {
    const char* name;
    QSize box;
    double ratio;
    PreviewPlacement placement;
};
// Resizes box to each row's size, paints it at the row's ratio and compares
// every pixel with the table (width bytes a row) through g_Palette.
void ExpectPreviews(PictureBox& box, std::span<const PreviewRow> rows, std::span<const std::uint8_t> table, int width);

// The bitmap at path is the table drawn through g_Palette, a pixel a byte.
testing::AssertionResult IsTableBitmap(const std::string& path, std::span<const std::uint8_t> table, int width);

// The picture box painted into an image of the given device pixel ratio,
// through its own paint handler, as a screen of that density would show it.
QImage RenderAtRatio(PictureBox& box, double ratio);

// Counts the paints a widget receives, so that a test can tell a repaint
// from none.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget);
    // The paints since the last call, after the pending events were handled.
    int Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int paints_ = 0;
};

// One file dialog as a handler should open it.
struct DialogRow {
    const char* page; // where the button is
    const char* button;
    FakePrompts::Kind kind;
    const char* title;
    const char* filter;
    bool inOutputFolder; // else the current folder
    const char* proposedName;
    const char* picture; // the preview that a cancelled dialog must not repaint; none for buttons off its tab
};

// The window with a distinct palette, helpers for the three table tabs.
class TableTabTest : public WindowTest {
protected:
    // Opens the window on a distinct pal.dat, with the log cleared.
    MainForm& OpenWithPalette();

    // Presses each button and cancels its dialog: the dialog is asked as the
    // row says, and no table, log line or repaint follows.
    void ExpectDialogsThatCancelToNothing(std::span<const DialogRow> rows);

    // Drops a file on the window while page shows, as the desktop does.
    void Drop(const char* page, const QString& path);

    // A file dropped on a tab and what follows: the boxes shown, the log, and
    // the tab's table afterwards, or none when nothing may change at all.
    struct DropRow {
        const char* file;
        std::vector<QString> boxes;
        std::string line;
        std::optional<std::vector<std::uint8_t>> table;
    };
    void ExpectDrops(const char* page, std::span<const DropRow> rows, std::span<const std::uint8_t> table);

    // Hands the button's open dialog the table files a user may bring by
    // mistake (empty, short, too long, a folder, missing): a log line each,
    // never a box, and only a short file's own bytes change the table.
    void ExpectBadTableFilesHandled(const char* page, const char* button, std::span<const std::uint8_t> table);

    // A save button whose file goes into a folder that does not exist: the
    // failure is logged, the success line is not, and no box appears.
    struct FailedSave {
        const char* page;
        const char* button;
        const char* failure; // the log line's start, before the path
        const char* successLine;
    };
    void ExpectFailedSavesLogged(std::span<const FailedSave> rows);
};

// A picture file of width x height in which pixel (x, y) has colour(x, y).
void WritePicture(const std::string& path, int width, int height, QRgb (*colour)(int x, int y));
