/*
 * Drives the palette page of a real window with synthetic mouse and key events, button clicks and
 * triggered actions, then checks the global palette, the undo stack, the prompts and the log. A
 * test first opens the window, usually over a known palette file, because the grid and the editor
 * are reached through it. Dialogs never wait for a user: their answers are queued on the fake
 * prompts before the action that asks, and the calls they recorded are read afterwards. Expected
 * palettes mostly come from calling the core palette functions directly, so the tests check that
 * the interface passes the right range and settings to them. Texts and marks that appear only
 * after later events are polled for.
 */
#include "ui/window_fixture.h"

#include "imageio/palette_pictures.h"
#include "palette/palette_format.h"
#include "palette/sample_palette.h"
#include "support/sample_palettes.h"
#include "ui/document/window_project.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_editor.h"
#include "ui/tabs/palette_tab.h"
#include "ui/widgets/palette_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpinBox>
#include <QUndoStack>

namespace {

using Kind = FakePrompts::Kind;

// Builds an event with the button state Qt itself would report: a move names no button but shows
// the left one as held, and a release names the left button with none held any more. A drag
// handler that looks at the held buttons would ignore moves sent without this. sendEvent delivers
// directly, so the widget has handled the event when the call returns.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      modifiers);
    QApplication::sendEvent(&widget, &event);
}

void ClickAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    SendMouse(widget, QEvent::MouseButtonPress, at, modifiers);
    SendMouse(widget, QEvent::MouseButtonRelease, at, modifiers);
}

// Follows the order in which Qt delivers a real double click: press, release, double click,
// release. The first click therefore selects the cell before the double click acts on it.
void DoubleClickAt(QWidget& widget, QPoint at)
{
    ClickAt(widget, at);
    SendMouse(widget, QEvent::MouseButtonDblClick, at);
    SendMouse(widget, QEvent::MouseButtonRelease, at);
}

// Sends the press alone, without a release, and straight to the widget, so the widget needs no
// keyboard focus for it.
void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
}

// Runs the event loop until done holds, for what is shown after the events
// that asked for it; no fixed wait.
testing::AssertionResult Eventually(const std::function<bool()>& done)
{
    // The limit of 10 seconds only matters when the condition fails to come about; a condition
    // that holds already returns without running any events.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The condition is asked once more after the loop, so one that came true in the last pass
    // before the limit still counts as success.
    return done() ? testing::AssertionSuccess() : testing::AssertionFailure() << "never came about";
}

// The ramps with entry 77 a copy of 76, which the tables' searches never choose.
PaletteEntries Ramps()
{
    PaletteEntries entries = RampsPalette().entries;
    // The usage test relies on this copy: it takes 77 as the entry that neither the fade table nor
    // the ghost table uses.
    entries[77] = entries[76];
    return entries;
}

class PaletteEditorTest : public WindowTest {
protected:
    // The window with Ramps() loaded as pal.dat.
    MainForm& OpenWithRamps()
    {
        // The file has to be on disk before Open(), since the window reads its palette as it
        // starts; without the file it logs a failure and offers a palette instead.
        CPalette ramps;
        ramps.entries = Ramps();
        EXPECT_TRUE(WritePaletteFile(ramps, File("pal.dat")));
        MainForm& window = Open();
        ShowPage("tabPage4");
        return window;
    }
    PaletteGrid& Grid() { return *Window().tabPage4->ctrlPalettePic; }
    PaletteEditor& Editor() { return *Window().tabPage4->editor; }
    QPoint CellCentre(int entry) { return Grid().CellRect(entry).center().toPoint(); }
    // The undo button's tool tip carries the name of the next step to undo, as in "Undo Set 37",
    // which lets a test check the step's name without reaching into the stack.
    QString UndoText() { return Window().ctrlUndo->toolTip(); }
};

// Asks the grid for the text at a cell's centre instead of waiting for a tool tip to pop up.
// Entries 0 and 255 are the two ends of the palette.
TEST_F(PaletteEditorTest, HoveringACellNamesItsIndexColourAndHex)
{
    OpenWithRamps();
    for (int entry : {0, 17, 37, 255}) {
        SCOPED_TRACE(entry);
        const RGB colour = g_Palette.entries[entry];
        // Eight characters hold the hash sign, six hexadecimal digits and the closing zero, so the
        // text is never cut short.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.r, colour.g, colour.b);
        EXPECT_EQ(Grid().TextAt(Grid().CellRect(entry).center(), Grid().devicePixelRatioF()),
                  QStringLiteral("%1: R %2, G %3, B %4, %5")
                      .arg(entry)
                      .arg(colour.r)
                      .arg(colour.g)
                      .arg(colour.b)
                      .arg(QString::fromLatin1(hex)));
    }
    // A point to the left of and above the cells belongs to no entry and must give an empty text.
    EXPECT_EQ(Grid().TextAt(QPointF(-5, -5), 1), QString());
}

TEST_F(PaletteEditorTest, ClicksDragsAndKeysSelectAndTheSelectionIsFramed)
{
    OpenWithRamps();
    EXPECT_FALSE(Grid().Selection()) << "nothing is selected before a click";
    struct Row {
        const char* name;
        std::function<void()> act;
        PaletteRange selected;
    };
    // The rows run in order on one grid, and many start from the selection the row before left.
    // The click on 20 sets the anchor, and both Shift+clicks measure from it, giving 20-35 and
    // then 3-20. After the drag to 66, Right gives 67 and Down adds a row of 16, giving 83; that
    // is the anchor for Shift+Left to 82 and Shift+Up to 66. Reordering or removing a row changes
    // what later rows should expect.
    const Row rows[] = {
        {"a click", [&] { ClickAt(Grid(), CellCentre(20)); }, {20, 20}},
        {"Shift+click", [&] { ClickAt(Grid(), CellCentre(35), Qt::ShiftModifier); }, {20, 35}},
        {"Shift+click before the anchor", [&] { ClickAt(Grid(), CellCentre(3), Qt::ShiftModifier); }, {3, 20}},
        {"a drag",
         [&] {
             SendMouse(Grid(), QEvent::MouseButtonPress, CellCentre(50));
             SendMouse(Grid(), QEvent::MouseMove, CellCentre(66));
             SendMouse(Grid(), QEvent::MouseButtonRelease, CellCentre(66));
         },
         {50, 66}},
        {"an arrow key moves", [&] { Key(Grid(), Qt::Key_Right); }, {67, 67}},
        {"down is the next row", [&] { Key(Grid(), Qt::Key_Down); }, {83, 83}},
        {"Shift extends", [&] { Key(Grid(), Qt::Key_Left, Qt::ShiftModifier); }, {82, 83}},
        {"Shift+up extends before the anchor", [&] { Key(Grid(), Qt::Key_Up, Qt::ShiftModifier); }, {66, 83}},
        {"Esc selects nothing, and a key then starts from 0",
         [&] {
             // With nothing selected there is no entry to move from, so the next arrow key lands
             // on 0 itself and not on 1.
             Key(Grid(), Qt::Key_Escape);
             EXPECT_FALSE(Grid().Selection());
             Key(Grid(), Qt::Key_Right);
         },
         {0, 0}},
        {"a drag from beside the cells selects nothing",
         [&] {
             Key(Grid(), Qt::Key_Escape);
             // The press falls outside the cells, so no anchor is set, and moving over cell 40
             // with the button held must not begin a selection.
             SendMouse(Grid(), QEvent::MouseButtonPress, QPoint(-3, -3));
             SendMouse(Grid(), QEvent::MouseMove, CellCentre(40));
             SendMouse(Grid(), QEvent::MouseButtonRelease, CellCentre(40));
             EXPECT_FALSE(Grid().Selection());
             // The loop below requires a selection after each row, so this row ends with an
             // ordinary click, which also shows that the failed drag left nothing behind.
             ClickAt(Grid(), CellCentre(40));
         },
         {40, 40}},
        {"up from the top row stays",
         [&] {
             // Up from entry 2 would lead to 2 - 16 = -14, so the selection has to stay where it
             // is.
             ClickAt(Grid(), CellCentre(2));
             Key(Grid(), Qt::Key_Up);
         },
         {2, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        // This has to be an ASSERT: the next line dereferences the selection, which may be empty.
        ASSERT_TRUE(Grid().Selection());
        EXPECT_EQ(*Grid().Selection(), row.selected);
    }
    // A selected cell is framed in black and white; the middle keeps its colour.
    Grid().Select(16, 31);
    // Grabbing renders the widget as it would be shown, so the frame is checked in real pixels.
    // Cell 20 lies inside the selected range 16-31, and its corner pixel belongs to the frame
    // while its centre does not.
    const QImage shown = Grid().grab().toImage();
    const QRect cell = Grid().CellRect(20).toRect();
    EXPECT_EQ(shown.pixel(cell.topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(cell.center()),
              qRgb(g_Palette.entries[20].r, g_Palette.entries[20].g, g_Palette.entries[20].b));
    Grid().update();
    EXPECT_EQ(Grid().grab().toImage().pixel(cell.topLeft()), qRgb(0, 0, 0)) << "the selection survives a redraw";
}

TEST_F(PaletteEditorTest, DoubleClickOrEnterEditsAnEntryThroughThePickerWithItsRowOffered)
{
    MainForm& window = OpenWithRamps();
    // The answer must be queued before the double click, because the picker is asked for while the
    // events are being handled.
    prompts.AnswerColour(QColor(0xa0, 0xb0, 0xc0));
    DoubleClickAt(Grid(), CellCentre(37));
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].kind, Kind::Colour);
    EXPECT_EQ(prompts.calls[0].colour, QColor(Ramps()[37].r, Ramps()[37].g, Ramps()[37].b));
    // The picker is offered the 16 entries of the edited entry's own row. Entry 37 lies in the row
    // that starts at 37 / 16 * 16 = 32, so the first colour offered is entry 32.
    ASSERT_EQ(prompts.offeredColours[0].size(), 16u);
    EXPECT_EQ(prompts.offeredColours[0][0], QColor(Ramps()[32].r, Ramps()[32].g, Ramps()[32].b));
    EXPECT_EQ(g_Palette.entries[37], (RGB{0xa0, 0xb0, 0xc0}));
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Set 37"));

    // An empty answer stands for a cancelled picker. Return acts on entry 37, which the double
    // click left selected.
    prompts.AnswerColour(std::nullopt);
    Key(Grid(), Qt::Key_Return);
    EXPECT_EQ(window.undoStack->count(), 1) << "a cancelled picker is no step";
    window.ctrlUndo->click();
    EXPECT_EQ(g_Palette.entries, Ramps());
}

// Runs each editor action on a selection and compares the palette with what ApplyEdit makes of the
// same starting entries. It then checks the step's name and that one undo brings the starting
// entries back. The redo at the end of a round leaves the edit in place, so the rows work on a
// palette that changes as they go.
TEST_F(PaletteEditorTest, EveryRangeEditIsTheCoresEditAsOneUndoStepNamedForIt)
{
    MainForm& window = OpenWithRamps();
    const LabSpace lab;
    struct Row {
        const char* name;
        PaletteRange selection;
        // A pointer to member lets the table name an action without holding an editor object; it
        // is resolved against the current editor when the row runs.
        QAction* PaletteEditor::*action;
        PaletteEdit edit;
        // Sets up what the action reads besides the selection: a marked range, spin box values, a
        // queued colour or the clipboard. Rows that need nothing leave it empty, and the loop
        // tests for that before calling it.
        std::function<void()> prepare = {};
    };
    const auto edit = [](EditKind kind, PaletteRange range) {
        PaletteEdit made;
        made.kind = kind;
        made.range = range;
        return made;
    };
    PaletteEdit lab16 = edit(EditKind::Gradient, {16, 31});
    lab16.lab = true;
    PaletteEdit swap = edit(EditKind::Swap, {8, 15});
    // The other range is the one marked beforehand, and it has the same length as the selection:
    // eight entries each.
    swap.other = {0, 7};
    PaletteEdit tint = edit(EditKind::Tint, {40, 47});
    tint.colour = RGB{255, 0, 0};
    tint.percent = 40;
    PaletteEdit shift = edit(EditKind::Shift, {64, 79});
    shift.shift = HslShift{90, -20, 10};
    // A paste starts at the first selected entry and covers as many entries as there are colours,
    // not the whole selection. With 100-110 selected and two colours on the clipboard, only 100
    // and 101 change, and the step's name says so.
    PaletteEdit paste = edit(EditKind::Paste, {100, 100});
    paste.pasted = {{1, 2, 3}, {4, 5, 6}};
    const Row rows[] = {
        {"Gradient 16-31", {16, 31}, &PaletteEditor::actionGradientRgb, edit(EditKind::Gradient, {16, 31})},
        {"Gradient 16-31 in Lab", {16, 31}, &PaletteEditor::actionGradientLab, lab16},
        {"Reverse 48-63", {48, 63}, &PaletteEditor::actionReverse, edit(EditKind::Reverse, {48, 63})},
        {"Swap 8-15 with 0-7",
         {8, 15},
         &PaletteEditor::actionSwap,
         swap,
         [&] {
             // Marking takes the current selection, so 0-7 is selected for it first; the loop then
             // selects 8-15 as the range to swap with it.
             Grid().Select(0, 7);
             Editor().actionMarkForSwap->trigger();
         }},
        {"Tint 40-47",
         {40, 47},
         &PaletteEditor::actionTint,
         tint,
         [&] {
             Editor().ctrlTintPercent->setValue(40);
             prompts.AnswerColour(QColor(255, 0, 0));
         }},
        {"Shift 64-79",
         {64, 79},
         &PaletteEditor::actionShift,
         shift,
         [&] {
             Editor().ctrlHueShift->setValue(90);
             Editor().ctrlSaturationShift->setValue(-20);
             Editor().ctrlLightnessShift->setValue(10);
         }},
        {"Greyscale 128-255", {128, 255}, &PaletteEditor::actionGreyscale, edit(EditKind::Greyscale, {128, 255})},
        {"Invert 3", {3, 3}, &PaletteEditor::actionInvert, edit(EditKind::Invert, {3, 3})},
        {"Paste 100-101",
         {100, 110},
         &PaletteEditor::actionPaste,
         paste,
         [&] { QGuiApplication::clipboard()->setText(QStringLiteral("#010203\n040506\n")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.prepare)
            row.prepare();
        // The selection comes after the preparation, because preparing the swap moves the
        // selection itself.
        Grid().Select(row.selection.first, row.selection.last);
        const PaletteEntries before = g_Palette.entries;
        (Editor().*row.action)->trigger();
        EXPECT_EQ(g_Palette.entries, ApplyEdit(before, row.edit, &lab));
        // Without this, an action that did nothing could pass whenever the expected edit also
        // happened to change nothing.
        EXPECT_NE(g_Palette.entries, before);
        EXPECT_EQ(UndoText(), QStringLiteral("Undo ") + QString::fromLatin1(row.name));
        window.ctrlUndo->click();
        EXPECT_EQ(g_Palette.entries, before);
        window.ctrlRedo->click();
    }
    EXPECT_TRUE(prompts.Boxes().empty());
}

TEST_F(PaletteEditorTest, CopyGivesOneHexColourALineAndABadPasteIsRefusedSayingWhy)
{
    MainForm& window = OpenWithRamps();
    Grid().Select(2, 3);
    Editor().actionCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              ColourLines(std::vector<RGB>{Ramps()[2], Ramps()[3]}));
    // The first line is a valid colour and the second is not. The paste must be refused as a
    // whole, with the bad line's number in the message, and must not apply the colour that could
    // be read.
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456\nnot a colour\n"));
    Editor().actionPaste->trigger();
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: The clipboard holds no colours, one "
                                                                   "#RRGGBB a line: line 2: expected RRGGBB, six "
                                                                   "hexadecimal digits")});
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456\n#654321\n"));
    // Only one entry is left from 255 on, so two colours cannot fit; they are neither cut short
    // nor wrapped round to entry 0.
    Grid().Select(255, 255);
    Editor().actionPaste->trigger();
    EXPECT_EQ(prompts.Boxes().back(),
              QStringLiteral("error: 2 colours do not fit from entry 255, which leaves room for 1"));
    // Neither the copy nor the two refused pastes may leave a step on the undo stack.
    EXPECT_EQ(window.undoStack->count(), 0);
    EXPECT_EQ(g_Palette.entries, Ramps());
}

TEST_F(PaletteEditorTest, AnEditMarksTheTablesMadeFromThePaletteStaleAndGenerateEverythingListsThem)
{
    MainForm& window = OpenWithRamps();
    // Right after loading, the cliff table matches the palette. Were it stale already, the checks
    // after the edit would prove nothing.
    ASSERT_FALSE(window.tabPage6->TableIsStale());
    Grid().Select(200, 210);
    Editor().actionInvert->trigger();
    EXPECT_TRUE(window.tabPage6->TableIsStale());
    EXPECT_TRUE(window.tabPage6->ctrlCliffStale->isVisibleTo(window.tabPage6));
    EXPECT_TRUE(window.tabPage5->ctrlGhostStale->isVisibleTo(window.tabPage5));
    // The expected fade is built afresh from the edited palette. Unlike the cliff and ghost
    // tables, which are only marked stale, the fade has to follow the edit at once.
    EXPECT_EQ(g_Fade.table, [] {
        CFade fade;
        fade.UpdateTable(g_Palette);
        return fade.table;
    }()) << "the fade is rebuilt, as Load Palette rebuilds it";

    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("3"));
    // Declining the question is enough here, since the test only reads the text that lists the
    // stale tables.
    prompts.AnswerQuestion(false);
    Click("ctrlGenerateAll");
    ASSERT_FALSE(prompts.calls.empty());
    EXPECT_EQ(prompts.calls.back().kind, Kind::Question);
    EXPECT_NE(prompts.calls.back().text.indexOf(QStringLiteral("cliff0-3.dat: the cliff table was made for another "
                                                               "palette")),
              -1)
        << prompts.calls.back().text.toStdString();
    // Undo brings back the palette the cliff table was made for, so the stale mark has to go
    // without the table being made again.
    window.ctrlUndo->click();
    EXPECT_FALSE(window.tabPage6->TableIsStale());
}

TEST_F(PaletteEditorTest, TheSelectedEntrysUsesAreCountedAndUnusedEntriesCanBeMarked)
{
    OpenWithRamps();
    // Counts how often each palette index occurs as a byte of the ghost table, which gives the
    // number the usage text must show independently of the editor.
    std::array<int, 256> ghostUses{};
    for (const std::uint8_t byte : g_Ghost.table)
        ++ghostUses[byte];
    const int unusedEntry = 77;
    Grid().Select(unusedEntry, unusedEntry);
    // The usage text is filled in after the selection changes, as later events are handled, so it
    // is waited for instead of read at once.
    EXPECT_TRUE(Eventually([&] {
        return Editor().ctrlEntryUsage->text().contains(QStringLiteral("fade table 0 cells, ghost table 0 cells"));
    }));
    // The position of the highest count is the index of the most used entry, so its count is
    // certainly not zero and the text must differ from that of entry 77.
    const int used = static_cast<int>(std::max_element(ghostUses.begin(), ghostUses.end()) - ghostUses.begin());
    Grid().Select(used, used);
    EXPECT_TRUE(Eventually([&] {
        return Editor().ctrlEntryUsage->text().contains(QStringLiteral("ghost table %1 cells").arg(ghostUses[used]));
    })) << Editor().ctrlEntryUsage->text().toStdString();

    const QRect cell = Grid().CellRect(unusedEntry).toRect();
    // The pixel is taken a little inside the cell of entry 77 while another entry is selected, so
    // the selection frame plays no part in the comparison. It is the reference for both waits: the
    // mark must change this pixel, and unmarking must bring it back.
    const QRgb plain = Grid().grab().toImage().pixel(cell.topLeft() + QPoint(4, 4));
    Editor().ctrlMarkUnused->setChecked(true);
    EXPECT_TRUE(Eventually([&] { return Grid().grab().toImage().pixel(cell.topLeft() + QPoint(4, 4)) != plain; }));
    Editor().ctrlMarkUnused->setChecked(false);
    EXPECT_TRUE(Eventually([&] { return Grid().grab().toImage().pixel(cell.topLeft() + QPoint(4, 4)) == plain; }));
}

TEST_F(PaletteEditorTest, LoadPaletteAndADropTakeEveryKindAndAMalformedFileChangesNothing)
{
    MainForm& window = OpenWithRamps();
    const PaletteEntries random = RandomPalette().entries;
    for (const PaletteCodec* codec : AllPaletteCodecs()) {
        if (codec->name == "vga" || codec->name == "vga4")
            continue;
        SCOPED_TRACE(std::string(codec->name));
        const std::string file = File("random" + std::string(codec->extension));
        ASSERT_TRUE(WritePaletteAs(random, *codec, file).result);
        // Assigned directly, without an undo step, so that the load has something to change. If
        // the random palette were still in place, a load that did nothing would pass; the same
        // goes for the drop below.
        g_Palette.entries = Ramps();
        prompts.AnswerFile(QString::fromStdString(file));
        Click("ctrlLoadPalette");
        EXPECT_EQ(g_Palette.entries, random);
        EXPECT_EQ(UndoText(), QStringLiteral("Undo Load Palette"));
        g_Palette.entries = Ramps();
        Drop(QString::fromStdString(file));
        EXPECT_EQ(g_Palette.entries, random);
    }
    // The streamed text is evaluated only when the expectation fails, that is when there is a box,
    // so front() is not called on an empty list.
    EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();

    WriteAll(File("bad.gpl"), {'G', 'I', 'M', 'P', ' ', 'P', 'a', 'l', 'e', 't', 't', 'e', '\n', '1', ' ', '2', '\n'});
    const PaletteEntries before = g_Palette.entries;
    // The loads above have already pushed steps, so the count is compared with this value and not
    // with zero.
    const int steps = window.undoStack->count();
    // QFile here is the fixture's helper that gives a path in the test folder as a QString, not
    // Qt's file class.
    prompts.AnswerFile(QFile("bad.gpl"));
    Click("ctrlLoadPalette");
    const QString refusal = QFile("bad.gpl") + QStringLiteral(": line 2: expected three numbers from 0 to 255");
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{QStringLiteral("error: ") + refusal});
    EXPECT_NE(log.Text().find(refusal.toStdString() + "\n"), std::string::npos);
    EXPECT_EQ(g_Palette.entries, before);
    EXPECT_EQ(window.undoStack->count(), steps) << "a refused file is no step";

    // A file with fewer than 256 colours is accepted with a warning: its single colour goes to
    // entry 0 and the rest become black, instead of keeping what the palette held before.
    WriteAll(File("few.hex"), {'a', 'b', 'c', 'd', 'e', 'f', '\n'});
    prompts.AnswerFile(QFile("few.hex"));
    Click("ctrlLoadPalette");
    EXPECT_EQ(prompts.Boxes().back(), QStringLiteral("warning: ") + QFile("few.hex") +
                                          QStringLiteral(" holds 1 colour: entries 1 to 255 are black"));
    EXPECT_EQ(g_Palette.entries[0], (RGB{0xab, 0xcd, 0xef}));
    EXPECT_EQ(g_Palette.entries[1], RGB{});
}

TEST_F(PaletteEditorTest, A6BitPaletteIsReadScaledBy255Over63OrOnAskingBy4)
{
    OpenWithRamps();
    // The 768 bytes are 256 entries of three, and they run through 0 to 63 over and over. No byte
    // exceeds 63, so the file can be taken for 6-bit levels and the question comes up.
    std::vector<std::uint8_t> levels(768);
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = std::uint8_t(i % 64);
    WriteAll(File("dos.pal"), levels);
    for (const bool times4 : {false, true}) {
        SCOPED_TRACE(times4);
        // Yes stands for "Read x 4" and no for scaling by 255/63. The file dialog comes first and
        // the question after it, although the answers are queued the other way round.
        prompts.AnswerQuestion(times4);
        prompts.AnswerFile(QFile("dos.pal"));
        Click("ctrlLoadPalette");
        EXPECT_EQ(prompts.calls.back().kind, Kind::Question);
        EXPECT_EQ(prompts.calls.back().action, QStringLiteral("Read x 4"));
        // Entry 21 starts at byte 63, so its levels are 63, 0 and 1. Times 4 they give 252, 0 and
        // 4; scaled by 255/63 they give 255, 0 and 4.05, rounded to 4. Only the scaling reaches
        // full brightness.
        EXPECT_EQ(g_Palette.entries[21], times4 ? (RGB{252, 0, 4}) : (RGB{255, 0, 4}));
        // Entry 10 has the levels 30, 31 and 32. Scaled, they are 121.4, 125.5 and 129.5, which
        // round to 121, 125 and 130, so a version that cut off the fraction would fail here.
        EXPECT_EQ(g_Palette.entries[10], times4 ? (RGB{120, 124, 128}) : (RGB{121, 125, 130}));
    }
    EXPECT_TRUE(prompts.Boxes().empty()) << "the question says what the note would";
}

TEST_F(PaletteEditorTest, ExportPaletteAsWritesTheKindItsNameGivesAll256EntriesInOrder)
{
    OpenWithRamps();
    struct Row {
        const char* name;
        std::optional<int> choice; // of the kinds the extension names, in the list's order
        std::string_view kind;
    };
    const Row rows[] = {
        {"out.gpl", std::nullopt, "gpl"}, {"jasc.pal", 0, "jasc"},          {"riff.pal", 1, "riff"},
        {"short.act", 0, "act"},          {"long.act", 1, "act772"},        {"out.png", std::nullopt, "png"},
        {"out.gif", std::nullopt, "gif"}, {"out.dat", std::nullopt, "dat"}, {"out.txt", std::nullopt, "paintnet"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prompts.AnswerFile(QFile(row.name));
        // A choice is queued only where the extension stands for more than one kind; for the
        // others no question is expected.
        if (row.choice)
            prompts.AnswerChoice(row.choice);
        Click("ctrlExportPaletteAs");
        // The file is read back with the whole list of codecs on offer, so the kind has to be
        // recognised again and is not told to the reader.
        const PaletteFileRead read = ReadPaletteFile(File(row.name), AllPaletteCodecs(), PaletteEntries{});
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.codec->name, row.kind);
        EXPECT_EQ(read.entries, Ramps());
    }
    EXPECT_EQ(prompts.calls[0].request.title, QStringLiteral("Export Palette As"));
    // The calls are numbered across the rows: 0 is the file dialog for out.gpl, 1 the one for
    // jasc.pal, and 2 the choice that follows it. Changing the first two rows shifts these
    // numbers.
    EXPECT_EQ(prompts.calls[2].kind, Kind::Choice);
    EXPECT_EQ(prompts.calls[2].text, QStringLiteral("Which kind of .pal file is jasc.pal to be?"));
    EXPECT_EQ(prompts.calls[2].action, QStringLiteral("JASC-PAL text palette (Paint Shop Pro)|Microsoft RIFF palette"));
    EXPECT_NE(log.Text().find("Exported palette to " + File("out.gpl") + " as GIMP palette\n"), std::string::npos);

    prompts.AnswerFile(QFile("dos.vga"));
    prompts.AnswerChoice(std::nullopt);
    Click("ctrlExportPaletteAs");
    EXPECT_FALSE(std::filesystem::exists(File("dos.vga"))) << "a cancelled choice writes nothing";
    prompts.AnswerFile(QFile("out.doc"));
    Click("ctrlExportPaletteAs");
    // This is the first box of the whole test, so the count also shows that the exports above and
    // the cancelled choice raised none.
    EXPECT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(File("out.doc")));
}

TEST_F(PaletteEditorTest, AFirstStartWithoutAPaletteOffersOneAndTheSampleIsAnUndoStep)
{
    // Opened without writing pal.dat first, which is what makes this a start without a palette.
    MainForm& window = Open();
    EXPECT_NE(log.Text().find("Failed to load the color palette"), std::string::npos) << log.Text();
    PaletteTab& tab = *window.tabPage4;
    EXPECT_FALSE(tab.ctrlPalettePic->isVisibleTo(&tab));
    EXPECT_TRUE(tab.ctrlLoadAPalette->isVisibleTo(&tab));
    EXPECT_TRUE(tab.ctrlStartFromSample->isVisibleTo(&tab));

    Click("ctrlStartFromSample");
    EXPECT_EQ(g_Palette.entries, SamplePaletteOfRamps());
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Start from a Sample Palette"));
    // The palette and the tables made from it change together, yet a single undo must take the
    // whole start back.
    EXPECT_EQ(window.undoStack->count(), 1);
    EXPECT_TRUE(tab.ctrlPalettePic->isVisibleTo(&tab));
    EXPECT_FALSE(tab.ctrlStartFromSample->isVisibleTo(&tab));
    EXPECT_FALSE(window.tabPage6->TableIsStale()) << "the cliff is made from the sample";
    EXPECT_FALSE(g_State.ghostNote.StaleFor(g_Palette.entries)) << "the ghost too";

    window.ctrlUndo->click();
    // Undoing returns to the empty palette, and with it the grid gives way to the offers again.
    EXPECT_EQ(g_Palette.entries, PaletteEntries{});
    EXPECT_TRUE(tab.ctrlStartFromSample->isVisibleTo(&tab));

    ASSERT_TRUE(
        WritePaletteAs(RandomPalette().entries, *CodecNamed(AllPaletteCodecs(), "gpl"), File("mine.gpl")).result);
    prompts.AnswerFile(QFile("mine.gpl"));
    Click("ctrlLoadAPalette");
    EXPECT_EQ(g_Palette.entries, RandomPalette().entries);
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Load Palette"));
    EXPECT_FALSE(tab.ctrlLoadAPalette->isVisibleTo(&tab));
}

TEST_F(PaletteEditorTest, AProjectKeepsTheEditedPalette)
{
    MainForm& window = OpenWithRamps();
    Grid().Select(16, 31);
    Editor().actionGradientLab->trigger();
    Editor().actionInvert->trigger();
    const PaletteEntries edited = g_Palette.entries;
    prompts.AnswerFile(QFile("mymod.hueloom"));
    window.project->SaveAs();
    // This edit comes after the save. It makes the open palette differ from the saved one, so that
    // reopening has something to restore, and it leaves unsaved work, for which the Discard answer
    // is queued.
    Editor().actionGreyscale->trigger();
    prompts.AnswerSaveQuestion(UnsavedChoice::Discard);
    prompts.AnswerFile(QFile("mymod.hueloom"));
    window.project->OpenChosen();
    EXPECT_EQ(g_Palette.entries, edited);
    EXPECT_TRUE(prompts.Boxes().empty()) << prompts.Boxes().front().toStdString();
}

} // namespace
