/*
 * Drives the alpha tab through a real main window and checks what its handlers do to the colours,
 * the tables, the widgets, the log and the output files. A test writes game files into the
 * fixture's folder, opens the window, queues the answers its dialogs will get, clicks a control
 * and compares the results. Handlers and tests share the globals alpha_table_colours, g_Alpha and
 * g_Palette, so expected values are copied out or computed before or apart from the click. Files
 * that the combo boxes should list must exist before Open(), and an answer must be queued before
 * the click that asks for it.
 */
#include "ui/window_fixture.h"

#include "app/alpha_actions.h"
#include "support/bitmap_file.h"
#include "support/counting_colours.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/widgets/swatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QEnterEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Palette n: the counting colours turned by 37 n entries, so that the
// palettes differ from each other and the entries of each from one another.
CPalette PaletteNumber(int n)
{
    const PaletteEntries counting = CountingColours();
    CPalette palette;
    // The index wraps at the end, so each entry of the counting colours appears once. For n = 2,
    // entry 0 is counting[74].
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = counting[(i + 37 * n) % kPaletteEntries];
    return palette;
}

// The alpha table of a palette with the effect colours as they are now.
std::vector<std::uint8_t> AlphaOf(const CPalette& palette)
{
    // Built in a local CAlpha, so that the expected table does not come from g_Alpha, which the
    // handlers under test fill.
    CAlpha alpha;
    alpha.UpdateTable(palette);
    return {alpha.table.begin(), alpha.table.end()};
}

// A copy of all the colour bytes, colour 17 included, so a snapshot taken before a click stays as
// it was when the handler changes the global array.
std::vector<std::uint8_t> Colours()
{
    return {alpha_table_colours.begin(), alpha_table_colours.end()};
}

// k counts from 1, as the labels on the tab do. Colour k takes bytes 3(k - 1) to 3(k - 1) + 2, so
// colour 16 is bytes 45 to 47 and colour 17 is bytes 48 to 50. k = 0 would wrap around in size_t
// and index far outside the array.
QColor ColourNumber(int k)
{
    const std::size_t at = 3 * std::size_t(k - 1);
    return QColor(alpha_table_colours[at], alpha_table_colours[at + 1], alpha_table_colours[at + 2]);
}

// For k = 1 and the colour 245, 49, 37 this gives "#1", a line break and "245, 49, 37", the exact
// text expected of a list tile.
QString TileText(int k, const QColor& colour)
{
    return QStringLiteral("#%1\n%2, %3, %4").arg(k).arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The application's palette replaced for its lifetime.
class ScopedApplicationPalette {
public:
    // saved_ is initialised before the body runs, so it holds the palette from before the
    // replacement, and the destructor can put it back even when an ASSERT leaves the test early.
    explicit ScopedApplicationPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ScopedApplicationPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

class AlphaTabTest : public WindowTest {
protected:
    // The tests call this, and the helpers built on it, only after Open().
    AlphaTab& Tab() { return *Window().tabPage1; }
    Swatch& SwatchNumber(int k) { return *Tab().AlphaPicture[std::size_t(k - 1)]; }

    // name is relative to the test's folder. An ASSERT in a helper returns from the helper alone,
    // so after a failed write the test is marked as failed but runs on.
    void AddPalette(const std::string& name, int n) { ASSERT_TRUE(WritePaletteFile(PaletteNumber(n), File(name))); }

    std::vector<std::string> OutputFiles() const
    {
        std::vector<std::string> names;
        // The iterator throws if output-files does not exist, so an empty result means that the
        // folder is there and holds nothing.
        for (const auto& entry : fs::directory_iterator(folder.path() / "output-files"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order. Sorting lets the tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<QString> ListTexts()
    {
        std::vector<QString> texts;
        for (int i = 0; i < Tab().ctrlAlphaRGBList->count(); ++i)
            texts.push_back(Tab().ctrlAlphaRGBList->item(i)->text());
        return texts;
    }

    // The list and the sixteen swatches show colours 1 to 16 as they are now.
    void ExpectListAndSwatchesShowTheColours()
    {
        // Asserted before the loop because QListWidget::item() returns null for a row that does
        // not exist, and the loop dereferences it.
        ASSERT_EQ(Tab().ctrlAlphaRGBList->count(), 16) << "colour 17 is never shown";
        for (int k = 1; k <= 16; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Tab().ctrlAlphaRGBList->item(k - 1)->text(), TileText(k, ColourNumber(k)));
            EXPECT_EQ(SwatchNumber(k).Colour(), ColourNumber(k));
        }
    }

    // Sends only the press, with no release after it. sendEvent() returns once the handler has
    // finished, so the answer for the colour picker must be queued beforehand, and its effects can
    // be checked right after the call.
    void ClickSwatch(int k)
    {
        Swatch& swatch = SwatchNumber(k);
        const QPointF centre(swatch.width() / 2.0, swatch.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, centre, swatch.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&swatch, &press);
    }

    // Takes a full local path. The window is cast to QObject because event() is public there but
    // protected in QWidget, which makes the direct call possible.
    void Drop(const QString& path)
    {
        // QDropEvent keeps a pointer to its mime data, so data has to be declared before the event
        // and outlive its handling. Both live on the stack, which works because event() is handled
        // before it returns.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window: the application hands drops only to the
        // target of a drag it runs itself.
        static_cast<QObject&>(Window()).event(&drop);
    }

    // The text of box at every log line that contains marker (any line for
    // ""), in order.
    std::vector<QString> BoxTextAtEach(QComboBox* box, const char* marker, void (AlphaTab::*handler)())
    {
        std::vector<QString> seen;
        // The earlier sink is kept for two reasons: each message is passed on to it, so the tests
        // can still compare log.Text() afterwards, and it has to be put back before returning,
        // because the temporary sink refers to local variables of this method.
        const LogSink previous = CurrentLogSink();
        SetLogSink([&](LogSeverity severity, std::string_view text) {
            // Searching for an empty marker succeeds at position 0 of any text, which is how ""
            // selects every message. One message is one entry in seen, even if its text spans
            // several lines.
            if (text.find(marker) != std::string_view::npos)
                seen.push_back(box->currentText());
            previous(severity, text);
        });
        (Tab().*handler)();
        SetLogSink(previous);
        return seen;
    }
};

// Of the names written here, only pal0-a.dat and pal0-b-c.dat belong in the palette box. The
// others fail on the prefix, on its case or on the extension, and al0-a.dat goes to the alpha box.
// All are written before Open(), since the boxes are filled while the window loads.
TEST_F(AlphaTabTest, TheLoadStepListsTheGameFilesAndShowsTheColours)
{
    for (const char* name : {"pal0-a.dat", "pal0-b-c.dat", "al0-a.dat", "PAL0-x.dat", "pal.dat", "pal0-y.txt"})
        AddPalette(std::string("input-files/") + name, 1);
    // The name fits the pattern but it is a directory; the count of 2 below shows that it is left
    // out.
    fs::create_directory(folder.path() / "input-files" / "pal0-folder.dat");
    Open();
    QComboBox* palettes = Tab().ctrlAlphaInputPal;
    ASSERT_EQ(palettes->count(), 2);
    EXPECT_EQ(palettes->currentIndex(), 0);
    EXPECT_EQ(palettes->currentText(), palettes->itemText(0)) << "the box shows its first item";
    std::vector<QString> names = {palettes->itemText(0), palettes->itemText(1)};
    // The box lists the files in whatever order the folder gives them, so the names are compared
    // sorted.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("pal0-a.dat"), QStringLiteral("pal0-b-c.dat")}));
    ASSERT_EQ(Tab().ctrlAlphaInputAlpha->count(), 1);
    EXPECT_EQ(Tab().ctrlAlphaInputAlpha->currentText(), QStringLiteral("al0-a.dat"));

    ExpectListAndSwatchesShowTheColours();
    // The helper above compares the widgets with the array, so it would accept any array content.
    // The literal numbers here and below also pin the first two colours themselves.
    EXPECT_EQ(ListTexts().front(), QStringLiteral("#1\n245, 49, 37")) << "the tile shows its RGB column below";
    EXPECT_EQ(Tab().ctrlAlphaRGBList->item(0)->data(Qt::UserRole).toString(), QStringLiteral("245, 49, 37"));
    // Colour() reports only what the swatch was told. Rendering it and reading the centre pixel
    // shows that the colour reaches the screen.
    const QImage swatch = SwatchNumber(2).grab().toImage();
    EXPECT_EQ(swatch.pixel(swatch.width() / 2, swatch.height() / 2), qRgb(247, 175, 0)) << "the swatch is painted";
}

TEST_F(AlphaTabTest, TheTileListKeepsItsSelectionVisibleWithoutFocus)
{
    // As on desktops whose inactive selection is a faint grey.
    QPalette faint = QApplication::palette();
    faint.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
    // Set before Open(), so that the window is created under this palette, as it would be on such
    // a desktop.
    const ScopedApplicationPalette desktop(faint);
    Open();
    ShowPage("tabPage1");
    QListWidget* list = Tab().ctrlAlphaRGBList;
    EXPECT_EQ(list->viewMode(), QListView::IconMode) << "shown as tiles";
    list->setCurrentRow(2);
    // Another window takes the focus, as a file dialog or the log would.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    // Preconditions of the pixel check: in a window that is still active the selection would be
    // drawn in the active highlight anyway, and the test would prove nothing.
    ASSERT_FALSE(list->hasFocus());
    ASSERT_FALSE(Window().isActiveWindow());
    // visualItemRect() is in the coordinates of the viewport, so the picture below is taken of the
    // viewport and not of the whole list, whose frame would shift the pixels.
    const QRect tile = list->visualItemRect(list->item(2));
    const QImage shown = list->viewport()->grab().toImage();
    // The active highlight is expected although the window is inactive. The faint palette changed
    // the inactive group alone, so the two colours differ.
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    // The tile's top left corner holds no text, only the selection.
    EXPECT_EQ(QColor(shown.pixel(tile.topLeft() + QPoint(1, 1))), highlight);
}

TEST_F(AlphaTabTest, EverySwatchTellsItsColumnNumberOnEnter)
{
    Open();
    // Both ends of the range, and the step from one digit to two.
    for (int k : {1, 9, 10, 16}) {
        SCOPED_TRACE(k);
        Swatch& swatch = SwatchNumber(k);
        EXPECT_TRUE(swatch.testAttribute(Qt::WA_AlwaysShowToolTips)) << "also while the window is inactive";
        const QPointF at(5, 5);
        QEnterEvent enter(at, at, swatch.mapToGlobal(at));
        QApplication::sendEvent(&swatch, &enter);
        EXPECT_EQ(swatch.toolTip(), QStringLiteral("Column #%1").arg(k));
    }
}

// The three picks build on one another, as the array is not reset between rounds. For k = 12 the
// chosen colour is 22, 32, 42 and lands in bytes 33 to 35, while colour 1 must still be 11, 21, 31
// from the round before.
TEST_F(AlphaTabTest, APickedColourChangesColourKAndItsTileAtOnceButNoTable)
{
    Open();
    log.Clear();
    for (int k : {1, 12, 16}) {
        SCOPED_TRACE(k);
        const std::vector<std::uint8_t> before = Colours();
        // Read before the click, because the picker's starting colour is compared after the pick
        // has already replaced it.
        const QColor start = SwatchNumber(k).Colour();
        const QColor chosen(10 + k, 20 + k, 30 + k);
        prompts.AnswerColour(chosen);
        ClickSwatch(k);
        ASSERT_EQ(prompts.calls.back().kind, FakePrompts::Kind::Colour);
        EXPECT_EQ(prompts.calls.back().colour, start) << "the picker starts on the swatch's colour";
        std::vector<std::uint8_t> expected = before;
        expected[3 * (k - 1)] = std::uint8_t(chosen.red());
        expected[3 * (k - 1) + 1] = std::uint8_t(chosen.green());
        expected[3 * (k - 1) + 2] = std::uint8_t(chosen.blue());
        EXPECT_EQ(Colours(), expected) << "only colour k changed";
        EXPECT_EQ(SwatchNumber(k).Colour(), chosen);
        EXPECT_EQ(Tab().ctrlAlphaRGBList->item(k - 1)->text(), TileText(k, chosen));
        ExpectListAndSwatchesShowTheColours();
    }
    // The global table still equals that of a newly constructed CAlpha, so picking colours did not
    // run a generation.
    EXPECT_EQ(g_Alpha.table, CAlpha().table) << "nothing is regenerated";
    EXPECT_TRUE(OutputFiles().empty());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(AlphaTabTest, ACancelledPickerChangesNothing)
{
    Open();
    const std::vector<std::uint8_t> before = Colours();
    const std::vector<QString> tiles = ListTexts();
    const QColor swatch = SwatchNumber(3).Colour();
    // No value stands for a dialog that was cancelled.
    prompts.AnswerColour(std::nullopt);
    ClickSwatch(3);
    // Shows that the picker did open, so the unchanged state below comes from the cancel and not
    // from a click that went astray.
    EXPECT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(Colours(), before);
    EXPECT_EQ(ListTexts(), tiles);
    EXPECT_EQ(SwatchNumber(3).Colour(), swatch);
}

TEST_F(AlphaTabTest, APresetSavedAndLoadedRestoresAll51BytesForEveryByteValue)
{
    Open();
    // Six presets of 51 bytes take every value from 0 to 255 at least once.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::uint8_t> preset(kAlphaColourBytes);
        for (std::size_t i = 0; i < preset.size(); ++i)
            preset[i] = std::uint8_t((51 * round + i) % 256);
        std::copy(preset.begin(), preset.end(), alpha_table_colours.begin());
        const QString path = QFile("preset" + std::to_string(round) + ".rgb");
        prompts.AnswerFile(path);
        Click("ctrlAlphaSaveRGB");
        // The file holds the 51 bytes as they are, with no header and nothing after them.
        EXPECT_EQ(ReadAll(path.toStdString()), preset);

        // Clears the colours between saving and loading, so that the comparison can succeed only
        // through what the load brings back.
        alpha_table_colours.fill(0);
        prompts.AnswerFile(path);
        Click("ctrlAlphaLoadRGB");
        EXPECT_EQ(Colours(), preset) << "colour 17 survives too";
        ExpectListAndSwatchesShowTheColours();
    }
    // Each round asks twice, first to save and then to open, so calls 0 and 1 are the two dialogs
    // of round 0.
    const FileDialogRequest& save = prompts.calls[0].request;
    EXPECT_EQ(prompts.calls[0].kind, FakePrompts::Kind::Save);
    EXPECT_EQ(save.title, QStringLiteral("Save RGB Preset"));
    EXPECT_EQ(save.filter, QStringLiteral("Preset|*.rgb"));
    EXPECT_EQ(save.folder, QString::fromStdString(GetCurrentDir()));
    EXPECT_EQ(save.proposedName, QString()) << "no proposed name";
    const FileDialogRequest& open = prompts.calls[1].request;
    EXPECT_EQ(prompts.calls[1].kind, FakePrompts::Kind::Open);
    EXPECT_EQ(open.title, QStringLiteral("Open RGB Preset"));
    EXPECT_EQ(open.filter, QStringLiteral("Preset|*.rgb"));
    EXPECT_EQ(open.folder, QString::fromStdString(GetCurrentDir()));
    EXPECT_TRUE(prompts.Boxes().empty());
}

struct PresetRow {
    const char* name;
    std::size_t size;
    // Bytes that reach the colours: the file size, but at most 51.
    std::size_t replaced;
};

// A short preset overlays the start of the array and leaves the rest alone. With 25 bytes, the
// first 24 fill colours 1 to 8 and the last one is the red of colour 9; its green and blue keep
// their values.
TEST_F(AlphaTabTest, APresetOfAnyLengthReplacesOnlyWhatItHoldsAndRefreshesTheTab)
{
    const PresetRow rows[] = {
        {"an empty preset changes nothing", 0, 0},
        {"3 bytes change colour 1 only", 3, 3},
        {"25 bytes cut colour 9 after its red", 25, 25},
        {"60 bytes: those after the 51st are ignored", 60, 51},
    };
    Open();
    for (const PresetRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> bytes(row.size);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(100 + i);
        WriteAll(File("p.rgb"), bytes);
        // Changed behind the tab's back: the load must show it.
        alpha_table_colours[45] = 77;
        // Copied after byte 45, the red of colour 16, was set, so 77 is expected there unless the
        // file reaches that far. Only the 60-byte file does, and puts 100 + 45 = 145 there. The
        // rows that do not reach it still require the tab to refresh, even for an empty file.
        std::vector<std::uint8_t> expected = Colours();
        std::copy_n(bytes.begin(), row.replaced, expected.begin());
        log.Clear();
        prompts.AnswerFile(QFile("p.rgb"));
        Click("ctrlAlphaLoadRGB");
        EXPECT_EQ(Colours(), expected);
        ExpectListAndSwatchesShowTheColours();
        EXPECT_EQ(log.Text(),
                  "Warning: " + File("p.rgb") + " is " + std::to_string(row.size) + " bytes long, expected 51.\n");
        // Each row's bytes start at 100 again. Without this reset the 25-byte preset would find
        // 100, 101, 102 already in place from the 3-byte one, and a load that did nothing would be
        // harder to notice.
        alpha_table_colours.fill(0);
    }
    EXPECT_TRUE(prompts.Boxes().empty());
}

TEST_F(AlphaTabTest, APresetThatCannotBeOpenedIsLoggedAndChangesNothing)
{
    // A directory with a preset's name exists but cannot be read as a file, which gives a
    // different reason in the log than a name that does not exist.
    fs::create_directory(folder.path() / "folder.rgb");
    Open();
    const struct {
        const char* name;
        const char* reason;
    } rows[] = {{"folder.rgb", "Is a directory"}, {"gone.rgb", "No such file or directory"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::uint8_t> before = Colours();
        log.Clear();
        prompts.AnswerFile(QFile(row.name));
        Click("ctrlAlphaLoadRGB");
        EXPECT_EQ(log.Text(), "Could not open " + File(row.name) + ": " + row.reason + "\n");
        EXPECT_EQ(Colours(), before);
        ExpectListAndSwatchesShowTheColours();
    }
    EXPECT_TRUE(prompts.Boxes().empty());
}

TEST_F(AlphaTabTest, SaveRGBCancelledWritesNothingAndAFailedWriteIsLogged)
{
    Open();
    log.Clear();
    prompts.AnswerFile(std::nullopt);
    Click("ctrlAlphaSaveRGB");
    // An empty path counts as a cancelled dialog, just like no value.
    prompts.AnswerFile(QString());
    Click("ctrlAlphaSaveRGB");
    EXPECT_EQ(log.Text(), "");

    prompts.AnswerFile(QFile("no-folder/p.rgb"));
    Click("ctrlAlphaSaveRGB");
    // rfind() with position 0 matches only at the start of the text, so the path is checked
    // exactly while the reason after the colon is left open.
    EXPECT_EQ(log.Text().rfind("Could not write " + File("no-folder/p.rgb") + ": ", 0), 0u) << log.Text();
    EXPECT_FALSE(fs::exists(folder.path() / "no-folder"));
    EXPECT_TRUE(prompts.Boxes().empty());
}

// pal.dat gives the application a current palette that differs from the one in input-files, so the
// result shows which of the two was used. The output name is the palette's with pal0 turned into
// al0, and the bitmap adds .bmp to that.
TEST_F(AlphaTabTest, GenerateAlphaBuildsFromThePaletteFileWithOrWithoutItsBitmap)
{
    AddPalette("input-files/pal0-a.dat", 1);
    AddPalette("pal.dat", 5);
    Open();
    EXPECT_FALSE(Tab().ctrlAlphaGenerateBitmapPreview->isChecked());
    log.Clear();
    Click("ctrlCreateAlphaDat");
    EXPECT_EQ(log.Text(), "Alpha::Generate done\n");
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"al0-a.dat"});
    const std::vector<std::uint8_t> expected = AlphaOf(PaletteNumber(1));
    EXPECT_EQ(ReadAll(File("output-files/al0-a.dat")), expected) << "from the file's palette, not g_Palette";
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g_Alpha.table.begin()));

    Tab().ctrlAlphaGenerateBitmapPreview->setChecked(true);
    Click("ctrlCreateAlphaDat");
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"al0-a.dat", "al0-a.dat.bmp"}));
    const std::vector<std::uint8_t> bitmap = ReadAll(File("output-files/al0-a.dat.bmp"));
    // The pixel at column 7, row 20 shows table byte 256 * 20 + 7 = 5127, drawn in the colour that
    // this byte selects from the palette.
    EXPECT_EQ(BitmapPixel(bitmap, 256, 256, 7, 20), PaletteNumber(1).entries[expected[256 * 20 + 7]]);
}

// The alpha file is drawn with the palette of the same suffix: al0-e.dat takes pal0-e.dat. The
// pixel checked is at column 200, row 3, table byte 968. Its value is 968 * 7 = 6776, cut to 8
// bits as 120, so palette entry 120 is expected.
TEST_F(AlphaTabTest, ExportAlphaDrawsTheAlphaFileThroughItsPalette)
{
    AddPalette("input-files/pal0-e.dat", 2);
    std::vector<std::uint8_t> table(kAlphaBytes);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(i * 7);
    WriteAll(File("input-files/al0-e.dat"), table);
    Open();
    log.Clear();
    Click("ctrlCreateAlphaBitmap");
    EXPECT_EQ(log.Text(), "Alpha::Export done\n");
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"al0-e.dat.bmp"});
    EXPECT_TRUE(std::equal(table.begin(), table.end(), g_Alpha.table.begin()));
    const std::vector<std::uint8_t> bitmap = ReadAll(File("output-files/al0-e.dat.bmp"));
    EXPECT_EQ(BitmapPixel(bitmap, 256, 256, 200, 3), PaletteNumber(2).entries[table[256 * 3 + 200]]);
}

TEST_F(AlphaTabTest, GenerateAlphaAllRunsLastItemFirstAndLeavesTheFirstSelected)
{
    AddPalette("input-files/pal0-a.dat", 1);
    AddPalette("input-files/pal0-b.dat", 2);
    AddPalette("input-files/pal0-c.dat", 3);
    Open();
    QComboBox* box = Tab().ctrlAlphaInputPal;
    // Confirms that the load step found all three files before the list is replaced by the same
    // names in a fixed order.
    ASSERT_EQ(box->count(), 3);
    // The folder lists in the file system's order; put the three in a known one.
    box->clear();
    box->addItems({QStringLiteral("pal0-a.dat"), QStringLiteral("pal0-b.dat"), QStringLiteral("pal0-c.dat")});
    // Changes the text of the box but not its items. The run has to go by the items and overwrite
    // this text.
    box->setEditText(QStringLiteral("typed by hand"));
    log.Clear();
    // The handler is called directly so that the box can be read at the moment each generation
    // reports done. The texts show that the run selects every item in the box in turn, from the
    // last index down to 0.
    const std::vector<QString> order =
        BoxTextAtEach(box, "Alpha::Generate done", &AlphaTab::ctrlCreateAlphaDatAll_Click);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("pal0-c.dat"), QStringLiteral("pal0-b.dat"),
                                           QStringLiteral("pal0-a.dat")}));
    EXPECT_EQ(log.Text(), "Alpha::Generate done\nAlpha::Generate done\nAlpha::Generate done\n");
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->currentText(), QStringLiteral("pal0-a.dat"));
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"al0-a.dat", "al0-b.dat", "al0-c.dat"}));
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        // n = 1, 2, 3 gives the letters a, b, c, matching the palette numbers used when the files
        // were written.
        const std::string name = std::string("output-files/al0-") + char('a' + n - 1) + ".dat";
        EXPECT_EQ(ReadAll(File(name)), AlphaOf(PaletteNumber(n)));
    }
    const std::vector<std::uint8_t> first = AlphaOf(PaletteNumber(1));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), g_Alpha.table.begin())) << "A was done last";
}

// The current index is already 0 while the box shows another name. pal0-typed.dat exists, so if
// the run used the text, al0-typed.dat would appear among the output files.
TEST_F(AlphaTabTest, AnAllRunReplacesANameTypedOverTheOnlyItem)
{
    AddPalette("input-files/pal0-a.dat", 1);
    AddPalette("input-files/pal0-typed.dat", 2);
    Open();
    QComboBox* box = Tab().ctrlAlphaInputPal;
    box->clear();
    box->addItem(QStringLiteral("pal0-a.dat"));
    box->setEditText(QStringLiteral("pal0-typed.dat"));
    Click("ctrlCreateAlphaDatAll");
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"al0-a.dat"});
    EXPECT_EQ(box->currentText(), QStringLiteral("pal0-a.dat"));
}

TEST_F(AlphaTabTest, ExportAlphaAllRunsLastItemFirstAndGoesOnAfterAFailure)
{
    for (int n : {1, 2, 3}) {
        const std::string suffix(1, char('a' + n - 1));
        AddPalette("input-files/pal0-" + suffix + ".dat", n);
        // The second alpha file is left out. As the run goes c, b, a, the failure falls in the
        // middle and the export of a shows that the run continued.
        if (n != 2)
            WriteAll(File("input-files/al0-" + suffix + ".dat"),
                     std::vector<std::uint8_t>(kAlphaBytes, std::uint8_t(n)));
    }
    Open();
    QComboBox* box = Tab().ctrlAlphaInputAlpha;
    box->clear();
    box->addItems({QStringLiteral("al0-a.dat"), QStringLiteral("al0-b.dat"), QStringLiteral("al0-c.dat")});
    log.Clear();
    // The empty marker records the box at the failure message as well as at the two successes, so
    // three entries are expected.
    const std::vector<QString> order = BoxTextAtEach(box, "", &AlphaTab::ctrlCreateAlphaBitmapAll_Click);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("al0-c.dat"), QStringLiteral("al0-b.dat"),
                                           QStringLiteral("al0-a.dat")}));
    EXPECT_EQ(log.Text(), "Alpha::Export done\n"
                          "Failed to load the alpha table, ensure the following file exists:\n    al0-b.dat\n"
                          "Alpha::Export done\n");
    EXPECT_EQ(box->currentText(), QStringLiteral("al0-a.dat"));
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"al0-a.dat.bmp", "al0-c.dat.bmp"}));
    const std::vector<std::uint8_t> bitmap = ReadAll(File("output-files/al0-c.dat.bmp"));
    // Every byte of al0-c.dat is 3, so any pixel shows entry 3 of palette 3.
    EXPECT_EQ(BitmapPixel(bitmap, 256, 256, 0, 0), PaletteNumber(3).entries[3]);
    EXPECT_EQ(g_Alpha.table[0], 1) << "A was done last";
}

TEST_F(AlphaTabTest, TheAllButtonsDoNothingWithEmptyListsButSayWhatIsMissing)
{
    Open();
    log.Clear();
    Click("ctrlCreateAlphaDatAll");
    Click("ctrlCreateAlphaBitmapAll");
    // Filtered by severity, so the two messages must have been logged as warnings and not as plain
    // lines.
    EXPECT_EQ(log.TextOf(LogSeverity::Warning), "No pal0-*.dat in input-files\nNo al0-*.dat in input-files\n");
    EXPECT_TRUE(OutputFiles().empty());
}

struct TypedNameRow {
    const char* name;
    bool generate; // typed into the palette box, else into the alpha box
    std::string logged;
};

// The files behind the rejected paths, and pal0x.dat, do exist. A skipped row is therefore refused
// because of its name and not because the file could not be found.
TEST_F(AlphaTabTest, ATypedNameThatLeavesItsFolderOrCannotPairIsLoggedAndSkipped)
{
    AddPalette("pal0-up.dat", 1);
    AddPalette("input-files/pal0x.dat", 1);
    fs::create_directory(folder.path() / "input-files" / "sub");
    AddPalette("input-files/sub/pal0-s.dat", 1);
    WriteAll(File("al0-up.dat"), std::vector<std::uint8_t>(kAlphaBytes, 1));
    // Begins with the quote that closes the name in each message.
    const std::string separator = "\": the name must not hold a path separator\n";
    const TypedNameRow rows[] = {
        {"../pal0-up.dat", true, "Skipping \"../pal0-up.dat" + separator},
        {"sub/pal0-s.dat", true, "Skipping \"sub/pal0-s.dat" + separator},
        {"pal0x.dat", true, "Skipping \"pal0x.dat\": the name has no \"-\" to pair it by\n"},
        {"", true, "No pal0-*.dat in input-files\n"},
        {"../al0-up.dat", false, "Skipping \"../al0-up.dat" + separator},
        {"al0", false, "Skipping \"al0\": the name has no \"-\" to pair it by\n"},
        {"", false, "No al0-*.dat in input-files\n"},
    };
    Open();
    Tab().ctrlAlphaGenerateBitmapPreview->setChecked(true);
    for (const TypedNameRow& row : rows) {
        SCOPED_TRACE(row.name);
        QComboBox* box = row.generate ? Tab().ctrlAlphaInputPal : Tab().ctrlAlphaInputAlpha;
        box->setEditText(QString::fromLatin1(row.name));
        log.Clear();
        Click(row.generate ? "ctrlCreateAlphaDat" : "ctrlCreateAlphaBitmap");
        EXPECT_EQ(log.Text(), row.logged);
    }
    EXPECT_TRUE(OutputFiles().empty());
    // This is where the export of ../al0-up.dat would end up if the name were simply appended to
    // output-files.
    EXPECT_FALSE(fs::exists(folder.path() / "al0-up.dat.bmp"));
    EXPECT_TRUE(prompts.Boxes().empty()) << "no handler of the tab shows a box";
}

struct BadGameFileRow {
    const char* name;
    std::size_t size; // of the palette file pal0-<name>.dat
    std::string logged;
    // Entries filled completely, at four bytes of the file each. 770 bytes make 192 entries with 2
    // bytes over, and 1030 bytes fill all 256 with the last 6 ignored.
    std::size_t entriesFilled;
};

TEST_F(AlphaTabTest, EmptyTruncatedOrOversizedPaletteFilesFillWhatTheyCover)
{
    Open();
    const auto warning = [this](const char* name, std::size_t size) {
        return "Warning: " + GetCurrentDir() + "input-files/pal0-" + name + ".dat is " + std::to_string(size) +
               " bytes long, expected 1024.\n";
    };
    const BadGameFileRow rows[] = {
        {"empty", 0, warning("empty", 0), 0},
        {"truncated", 770, warning("truncated", 770), 192},
        {"oversized", 1030, warning("oversized", 1030), 256},
    };
    for (const BadGameFileRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Written after Open(), so the box does not list these files; their names are typed into
        // it instead.
        WriteAll(File(std::string("input-files/pal0-") + row.name + ".dat"), std::vector<std::uint8_t>(row.size, 9));
        CPalette expected;
        for (std::size_t i = 0; i < row.entriesFilled; ++i)
            expected.entries[i] = RGB{9, 9, 9};
        // The size check keeps the oversized file out: 1030 also leaves a remainder of 2, but its
        // entriesFilled is 256, one past the last entry. For 770 bytes the cut entry is number
        // 192, and its blue stays 0.
        if (row.size < 1024 && row.size % 4 != 0)
            expected.entries[row.entriesFilled] = RGB{9, 9, 0}; // a record cut after its green
        Tab().ctrlAlphaInputPal->setEditText(QStringLiteral("pal0-%1.dat").arg(row.name));
        log.Clear();
        Click("ctrlCreateAlphaDat");
        EXPECT_EQ(log.Text(), row.logged + "Alpha::Generate done\n");
        EXPECT_EQ(ReadAll(File(std::string("output-files/al0-") + row.name + ".dat")), AlphaOf(expected));
    }
}

TEST_F(AlphaTabTest, ADirectoryForAGameFileIsLoggedAndChangesNoTable)
{
    fs::create_directory(folder.path() / "input-files" / "pal0-d.dat");
    // A readable palette for al0-f.dat, so that the export fails on the alpha directory and not on
    // its palette.
    AddPalette("input-files/pal0-f.dat", 1);
    fs::create_directory(folder.path() / "input-files" / "al0-f.dat");
    Open();
    // A value set by the test, so that any write to the table, even of a default one, would show.
    g_Alpha.table.fill(5);
    const CPalette palette = g_Palette;
    Tab().ctrlAlphaInputPal->setEditText(QStringLiteral("pal0-d.dat"));
    Tab().ctrlAlphaInputAlpha->setEditText(QStringLiteral("al0-f.dat"));
    log.Clear();
    Click("ctrlCreateAlphaDat");
    Click("ctrlCreateAlphaBitmap");
    EXPECT_EQ(log.Text(), "Failed to load the color palette: " + GetCurrentDir() +
                              "input-files/pal0-d.dat is a folder, not a palette file\n"
                              "Failed to load the alpha table, ensure the following file exists:\n    al0-f.dat\n");
    EXPECT_TRUE(std::all_of(g_Alpha.table.begin(), g_Alpha.table.end(), [](std::uint8_t b) { return b == 5; }));
    EXPECT_EQ(g_Palette.entries, palette.entries);
    EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(AlphaTabTest, ThePaletteTabsGenerateAlphaBuildsFromTheCurrentPalette)
{
    // Read while the window loads and then held as the current palette, which the button uses
    // instead of a file from input-files.
    AddPalette("pal.dat", 4);
    Open();
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        Tab().ctrlAlphaGenerateBitmapPreview->setChecked(preview);
        // Each round writes a name of its own, so a bitmap from one cannot be mistaken for the
        // other's.
        const std::string name = preview ? "al0-p.dat" : "al0-n.dat";
        prompts.AnswerFile(QFile("output-files/" + name));
        log.Clear();
        Click("ctrlGenerateAlphaGlobalPalette");
        const FileDialogRequest& request = prompts.calls.back().request;
        EXPECT_EQ(prompts.calls.back().kind, FakePrompts::Kind::Save);
        EXPECT_EQ(request.title, QStringLiteral("Generate Alpha"));
        EXPECT_EQ(request.filter, QStringLiteral("Alpha|*.dat"));
        EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir() + "output-files/"));
        EXPECT_EQ(request.proposedName, QStringLiteral("al0-"));
        EXPECT_EQ(log.Text(), "Alpha::Generate done\n");
        EXPECT_EQ(ReadAll(File("output-files/" + name)), AlphaOf(PaletteNumber(4)));
        EXPECT_EQ(fs::exists(folder.path() / "output-files" / (name + ".bmp")), preview);
    }
    const std::vector<std::string> written = OutputFiles();
    prompts.AnswerFile(std::nullopt);
    Click("ctrlGenerateAlphaGlobalPalette");
    EXPECT_EQ(OutputFiles(), written) << "a cancelled dialog writes nothing";
}

// box and loads are separate because a file can be taken without changing a colour: gone.rgb is
// accepted by its extension, shows no box, and then fails to open, which is only logged.
struct DropRow {
    const char* name;
    QString box; // empty when the file is taken
    std::string logged;
    bool loads;
};

// The extension is matched without regard to case, as UPPER.RGB shows. Refusals appear in a
// message box and leave the log empty, while problems with an accepted preset go to the log with
// no box.
TEST_F(AlphaTabTest, DroppedFilesLoadPresetsAndRefuseTheRest)
{
    WriteAll(File("three.rgb"), {1, 2, 3});
    WriteAll(File("UPPER.RGB"), {4, 5, 6});
    AddPalette("pal0-x.dat", 1);
    WriteAll(File("picture.bmp"), {66, 77});
    fs::create_directory(folder.path() / "folder.rgb");
    const QString datRefusal = QStringLiteral(
        "error: The Alpha tab takes only a colour preset (.rgb). Put the game's palette and alpha files (.dat) in "
        "input-files; they are listed at the next start.");
    const QString otherRefusal = QStringLiteral("error: Only a colour preset (.rgb) can be dropped on the Alpha tab.");
    const DropRow rows[] = {
        {"three.rgb", {}, "Warning: " + File("three.rgb") + " is 3 bytes long, expected 51.\n", true},
        {"UPPER.RGB", {}, "Warning: " + File("UPPER.RGB") + " is 3 bytes long, expected 51.\n", true},
        {"pal0-x.dat", datRefusal, "", false},
        {"picture.bmp", otherRefusal, "", false},
        {"folder.rgb",
         QStringLiteral("error: %1 is a folder. The Alpha tab takes a colour preset (.rgb).").arg(QFile("folder.rgb")),
         "", false},
        {"gone.rgb", {}, "Could not open " + File("gone.rgb") + ": No such file or directory\n", false},
    };
    Open();
    ShowPage("tabPage1");
    for (const DropRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> expected = Colours();
        if (row.loads) {
            const std::vector<std::uint8_t> preset = ReadAll(File(row.name));
            std::copy(preset.begin(), preset.end(), expected.begin());
        }
        alpha_table_colours[45] = 99; // behind the tab's back: a taken preset shows it
        // Set after the overlay, which is possible because the presets dropped here hold 3 bytes
        // and do not reach byte 45, the red of colour 16.
        expected[45] = 99;
        // Boxes() reports on the recorded calls, so those of the row before have to go first.
        prompts.calls.clear();
        log.Clear();
        Drop(QFile(row.name));
        EXPECT_EQ(prompts.Boxes(), row.box.isEmpty() ? std::vector<QString>{} : std::vector<QString>{row.box});
        EXPECT_EQ(log.Text(), row.logged);
        EXPECT_EQ(Colours(), expected);
        if (row.box.isEmpty())
            ExpectListAndSwatchesShowTheColours();
    }
    EXPECT_EQ(g_Palette.entries, CPalette().entries) << "a dropped palette is not loaded";
}

TEST_F(AlphaTabTest, WideningFitsMoreSwatchesInTheFirstRow)
{
    MainForm& window = Open();
    ShowPage("tabPage1");
    // At the initial width the first row has room for 12 swatches, and the 13th opens the second
    // row.
    EXPECT_EQ(SwatchNumber(13).y(), 60);
    window.resize(window.width() + 100, window.height());
    // Lets the pending resize and layout events run before the new positions are read.
    QApplication::processEvents();
    EXPECT_EQ(SwatchNumber(13).pos(), QPoint(747, 3));
    // y() is relative to the parent panel, so the list keeps its 3 pixels even when the panel
    // itself moves. The next check covers the panel's own position.
    EXPECT_EQ(Tab().ctrlAlphaRGBList->y(), 3) << "within its own panel";
    EXPECT_GE(Tab().flowLayoutPanel2->y(), SwatchNumber(16).geometry().bottom()) << "the list follows the swatches";
}

} // namespace
