/*
 * Checks what table tabs paint, save and change against the program's global tables. ProgramTables
 * copies those globals before an action and is compared with a fresh copy afterwards, while
 * ShowsTable does the pixel comparison for painted previews and saved bitmaps alike. The table
 * spans given to the tab checks must view the global's own storage: Except recognises a table by
 * its address, and the checks read the span again after the action to see its new bytes. Prompt
 * answers are scripted before the button is pressed.
 */
#include "ui/table_tab_fixture.h"

#include "imageio/image_file_decoder.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/table_images.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

QString Describe(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

QRgb Colour(const RGB& entry)
{
    return qRgb(entry.r, entry.g, entry.b);
}

// Rounds down for negative values too, where plain division rounds towards zero: -1 by 4 gives -1
// and -5 by 4 gives -2. The divisor must be positive.
int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

// Red alone tells entries apart, up to 256 of them; entry 10 is (10, 114, 245). Red and blue add
// up to 255, so no entry is the white expected around a table or the magenta of an undrawn pixel.
CPalette DistinctPalette()
{
    CPalette palette;
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = {std::uint8_t(i), std::uint8_t((i * 37) & 255), std::uint8_t(255 - i)};
    return palette;
}

// Copies the arrays, so a snapshot stays as it was when the globals change. The values follow the
// order of the struct's members.
ProgramTables ProgramTables::Now()
{
    return {g_Palette.entries, g_Fade.table, g_Ghost.table, g_Cliff.table};
}

// Compares addresses, not contents: a span over a copy of a table matches none of these, and
// nothing is zeroed.
ProgramTables ProgramTables::Except(std::span<const std::uint8_t> table) const
{
    ProgramTables rest = *this;
    if (table.data() == g_Fade.table.data())
        rest.fade.fill(0);
    if (table.data() == g_Ghost.table.data())
        rest.ghost.fill(0);
    if (table.data() == g_Cliff.table.data())
        rest.cliff.fill(0);
    return rest;
}

testing::AssertionResult ShowsTable(const QImage& shot, std::span<const std::uint8_t> bytes, int width,
                                    const PaletteEntries& colours, PreviewPlacement placement)
{
    // A last row that is not full is left out by this division.
    const int height = static_cast<int>(bytes.size()) / width;
    for (int y = 0; y < shot.height(); ++y) {
        // Rounding down keeps margin pixels outside: 3 pixels above the table with cells of 4 is
        // row -1, where plain division would say row 0. A cropped table starting at -6 shows row 1
        // at pixel 0.
        const int row = FloorDiv(y - placement.topLeft.y(), placement.cell);
        for (int x = 0; x < shot.width(); ++x) {
            const int column = FloorDiv(x - placement.topLeft.x(), placement.cell);
            const bool inside = row >= 0 && row < height && column >= 0 && column < width;
            const QRgb expected =
                inside ? Colour(colours[bytes[static_cast<std::size_t>(width) * row + column]]) : qRgb(255, 255, 255);
            // Sets the alpha bits, because the expected colours come from qRgb and are opaque.
            const QRgb actual = shot.pixel(x, y) | 0xff000000u;
            if (actual == expected)
                continue;
            const QString where = inside ? QStringLiteral("table cell row %1, column %2").arg(row).arg(column)
                                         : QStringLiteral("outside the table");
            return testing::AssertionFailure()
                   << "device pixel (" << x << ", " << y << "), " << where.toStdString() << ", is "
                   << Describe(actual).toStdString() << ", expected " << Describe(expected).toStdString();
        }
    }
    return testing::AssertionSuccess();
}

QImage RenderAtRatio(PictureBox& box, double ratio)
{
    // The image is sized in device pixels: a box 100 wide at ratio 1.5 needs 150.
    QImage shot(qRound(box.width() * ratio), qRound(box.height() * ratio), QImage::Format_RGB32);
    // Must be set before rendering, so that the box paints in its own logical units and fills the
    // larger image.
    shot.setDevicePixelRatio(ratio);
    // Magenta shows where the paint handler left the box undrawn.
    shot.fill(qRgb(255, 0, 255));
    box.render(&shot);
    return shot;
}

void ExpectPreviews(PictureBox& box, std::span<const PreviewRow> rows, std::span<const std::uint8_t> table, int width)
{
    for (const PreviewRow& row : rows) {
        SCOPED_TRACE(row.name);
        box.resize(row.box);
        EXPECT_TRUE(ShowsTable(RenderAtRatio(box, row.ratio), table, width, g_Palette.entries, row.placement));
    }
}

testing::AssertionResult IsTableBitmap(const std::string& path, std::span<const std::uint8_t> table, int width)
{
    const ImageFileOutcome written = DecodeImageFile(path);
    if (!written)
        return testing::AssertionFailure() << written.Message();
    const int height = static_cast<int>(table.size()) / width;
    // The size has to be checked first, since ShowsTable looks only at pixels the picture has and
    // would pass one that lacks rows.
    if (written.Value()->Width() != width || written.Value()->Height() != height)
        return testing::AssertionFailure() << "the bitmap is " << written.Value()->Width() << " x "
                                           << written.Value()->Height() << ", expected " << width << " x " << height;
    return ShowsTable(BitmapPicture(*written.Value()), table, width, g_Palette.entries, {{0, 0}, 1});
}

// The widget becomes the parent, so a counter that is not deleted earlier goes away with it.
PaintCounter::PaintCounter(QWidget* widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

int PaintCounter::Take()
{
    // A requested repaint may still be waiting in the event queue; handling it first counts it now
    // instead of in the next call.
    QApplication::processEvents();
    const int paints = paints_;
    paints_ = 0;
    return paints;
}

// Returning false lets the event go on to the widget, which still paints as usual.
bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints_;
    return false;
}

MainForm& TableTabTest::OpenWithPalette()
{
    EXPECT_TRUE(WritePaletteFile(DistinctPalette(), File("pal.dat")));
    MainForm& window = Open();
    // ExpectDialogsThatCancelToNothing compares the log with an empty text, so messages from
    // opening must not remain.
    log.Clear();
    return window;
}

// The log must be empty on entry, as it is compared but not cleared here, and the output-files
// folder must exist, or the last check throws.
void TableTabTest::ExpectDialogsThatCancelToNothing(std::span<const DialogRow> rows)
{
    for (const DialogRow& row : rows) {
        SCOPED_TRACE(row.button);
        ShowPage(row.page);
        PaintCounter* paints = row.picture ? new PaintCounter(Find<QWidget>(row.picture)) : nullptr;
        // Throws away the paints caused by showing the page, so that only those after the click
        // count.
        if (paints)
            paints->Take();
        const ProgramTables before = ProgramTables::Now();
        prompts.calls.clear();
        prompts.AnswerFile(std::nullopt);
        Click(row.button);
        ASSERT_EQ(prompts.calls.size(), 1u) << "one dialog and no box";
        const FakePrompts::Call& call = prompts.calls[0];
        EXPECT_EQ(call.kind, row.kind);
        EXPECT_EQ(call.request.title, QString::fromLatin1(row.title));
        EXPECT_EQ(call.request.filter, QString::fromLatin1(row.filter));
        // The folder name is appended directly, so GetCurrentDir() has to end in a separator.
        EXPECT_EQ(call.request.folder,
                  QString::fromStdString(GetCurrentDir() + (row.inOutputFolder ? "output-files/" : "")));
        EXPECT_EQ(call.request.proposedName, QString::fromLatin1(row.proposedName));
        EXPECT_TRUE(ProgramTables::Now() == before) << "a cancelled dialog changes no table";
        EXPECT_EQ(log.Text(), "");
        if (paints) {
            EXPECT_EQ(paints->Take(), 0) << "nor repaints";
            delete paints;
        }
    }
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
}

// Sends the enter event before the drop, as a real drag does, and stops if the window turns it
// down. sendEvent returns only after delivery, so the mime data on the stack outlives both events.
void TableTabTest::Drop(const char* page, const QString& path)
{
    ShowPage(page);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(400, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Window(), &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the window takes one local file";
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Window(), &drop);
}

// Rows build on each other: the snapshot is taken anew for each, so a refused file must leave
// whatever the row before it put there.
void TableTabTest::ExpectDrops(const char* page, std::span<const DropRow> rows, std::span<const std::uint8_t> table)
{
    for (const DropRow& row : rows) {
        SCOPED_TRACE(row.file);
        const ProgramTables before = ProgramTables::Now();
        prompts.calls.clear();
        log.Clear();
        Drop(page, QFile(row.file));
        EXPECT_EQ(prompts.Boxes(), row.boxes);
        EXPECT_EQ(log.Text(), row.line);
        if (row.table) {
            // Giving both ends of both ranges makes a difference in length fail as well.
            EXPECT_TRUE(std::equal(table.begin(), table.end(), row.table->begin(), row.table->end()));
            EXPECT_TRUE(ProgramTables::Now().Except(table) == before.Except(table));
        } else {
            EXPECT_TRUE(ProgramTables::Now() == before) << "a refused file changes nothing";
        }
    }
}

// Expects the table to hold more than 100 bytes, or short.dat would not be short.
void TableTabTest::ExpectBadTableFilesHandled(const char* page, const char* button, std::span<const std::uint8_t> table)
{
    const std::size_t size = table.size();
    fs::create_directory(folder.path() / "folder.dat");
    WriteAll(File("empty.dat"), {});
    WriteAll(File("short.dat"), std::vector<std::uint8_t>(100, 0xab));
    std::vector<std::uint8_t> longer(size + 100);
    // Counts up in sevens, wrapping at 256, so neighbouring bytes differ and a shifted copy would
    // be noticed.
    for (std::size_t i = 0; i < longer.size(); ++i)
        longer[i] = std::uint8_t(i * 7 + 1);
    WriteAll(File("long.dat"), longer);
    const struct {
        const char* file;
        std::string line;  // what the log says about it
        std::size_t taken; // leading bytes the file gives the table
    } rows[] = {
        {"empty.dat", "Warning: " + File("empty.dat") + " is 0 bytes long, expected " + std::to_string(size) + ".\n",
         0},
        {"short.dat", "Warning: " + File("short.dat") + " is 100 bytes long, expected " + std::to_string(size) + ".\n",
         100},
        {"long.dat",
         "Warning: " + File("long.dat") + " is " + std::to_string(size + 100) + " bytes long, expected " +
             std::to_string(size) + ".\n",
         size},
        {"folder.dat", "Could not open " + File("folder.dat") + ": Is a directory\n", 0},
        {"missing.dat", "Could not open " + File("missing.dat") + ": No such file or directory\n", 0},
    };
    ShowPage(page);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        // Starts from the table as the previous row left it: after short.dat its first 100 bytes
        // are 0xab, and after long.dat it holds that file's first size bytes, which the folder and
        // the missing file must leave alone.
        std::vector<std::uint8_t> expected(table.begin(), table.end());
        // The folder and the missing file have no bytes to read; their rows take 0, so the copy
        // below does nothing.
        const std::vector<std::uint8_t> file =
            fs::is_regular_file(File(row.file)) ? ReadAll(File(row.file)) : std::vector<std::uint8_t>{};
        std::copy_n(file.begin(), row.taken, expected.begin());
        // The table under test is blanked on both sides of the later comparison, because it is
        // allowed to change.
        const ProgramTables others = ProgramTables::Now().Except(table);
        log.Clear();
        prompts.calls.clear();
        prompts.AnswerFile(QFile(row.file));
        Click(button);
        EXPECT_EQ(log.Text(), row.line);
        EXPECT_TRUE(prompts.Boxes().empty()) << "the log says it; no box";
        EXPECT_TRUE(std::equal(table.begin(), table.end(), expected.begin(), expected.end()))
            << "only the file's own bytes replace the table's";
        EXPECT_TRUE(ProgramTables::Now().Except(table) == others) << "no other table or the palette changed";
    }
}

void TableTabTest::ExpectFailedSavesLogged(std::span<const FailedSave> rows)
{
    for (const FailedSave& row : rows) {
        SCOPED_TRACE(row.button);
        ShowPage(row.page);
        log.Clear();
        prompts.calls.clear();
        prompts.AnswerFile(QFile("no-such-folder/table0-1"));
        Click(row.button);
        // Searching backwards from position 0 can match only at the start, so this tests how the
        // log begins and leaves the rest of the line open.
        EXPECT_EQ(log.Text().rfind(row.failure + File("no-such-folder/table0-1"), 0), 0u) << log.Text();
        EXPECT_EQ(log.Text().find(row.successLine), std::string::npos);
        EXPECT_TRUE(prompts.Boxes().empty());
    }
}

// QImage picks the file format from the path's ending. A failed save is a fatal failure but
// returns only from this function, so the caller runs on.
void WritePicture(const std::string& path, int width, int height, QRgb (*colour)(int x, int y))
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colour(x, y));
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
}
