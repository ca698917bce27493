/*
 * Lets the user edit the sixteen effect colours and run the alpha actions on palette and alpha
 * files. The colours live in the global alpha_table_colours; the swatches and the list only mirror
 * it, so code that changes the array has to refresh both. The constructor builds the controls,
 * LoadStep fills them, and the handlers pass the names in the two boxes to the actions together
 * with g_Alpha. alphaFromWindowPalette_ remembers whether that table was made from the window's
 * palette, which decides if the quality line has anything to show.
 */
#include "ui/tabs/alpha_tab.h"

#include "app/alpha_actions.h"
#include "app/globals.h"
#include "base/log.h"
#include "base/work_folders.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/table_analysis.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/summary_label.h"
#include "ui/widgets/swatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Numbers start at 1 and each colour takes three bytes, so number 5 reads bytes 12, 13 and 14. The
// number is not checked; callers keep it within 1 to 16.
QColor AlphaColour(int number)
{
    const std::size_t at = 3 * static_cast<std::size_t>(number - 1);
    return QColor(alpha_table_colours[at], alpha_table_colours[at + 1], alpha_table_colours[at + 2]);
}

// Writes the array only and drops the colour's alpha; the caller brings the swatch and the list up
// to date.
void StoreAlphaColour(int number, const QColor& colour)
{
    const std::size_t at = 3 * static_cast<std::size_t>(number - 1);
    alpha_table_colours[at] = static_cast<std::uint8_t>(colour.red());
    alpha_table_colours[at + 1] = static_cast<std::uint8_t>(colour.green());
    alpha_table_colours[at + 2] = static_cast<std::uint8_t>(colour.blue());
}

QComboBox* MakeNameBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // A typed name is for the single buttons; the list holds what was found.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Appends without clearing, so a box that already has names must be cleared first, as
// RefillNameBox does.
void FillNameBox(QComboBox* box, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        box->addItem(QString::fromStdString(name));
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

// The box lists names anew; the selection stays on its name while it is
// still there.
void RefillNameBox(QComboBox* box, const std::vector<std::string>& names)
{
    // Takes the listed item's text, not the edit field's, so a name the user typed over it is not
    // carried across the refill. It must be read before clear() drops the items.
    const QString selected = box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString();
    box->clear();
    FillNameBox(box, names);
    // A name that has gone gives -1, and the first item chosen by FillNameBox stays selected.
    const int kept = box->findText(selected);
    if (kept >= 0)
        box->setCurrentIndex(kept);
}

// An ALL button with nothing listed says what it looked for.
bool ListHasItems(const QComboBox* box, const char* pattern)
{
    if (box->count() > 0)
        return true;
    LogWarning("No %s in %s\n", pattern, kInputFolder);
    return false;
}

} // namespace

AlphaTab::AlphaTab(Prompts& prompts) : DesignPage("tabPage1", 3), prompts_(prompts)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(3, 3, 3, 3);
    stack->setSpacing(0);
    // The three build steps create the panels that are added to the stack below, so they have to
    // run first.
    BuildSwatchPanel();
    BuildColourList();
    BuildGroupBox();
    stack->addWidget(flowLayoutPanel1);
    stack->addWidget(flowLayoutPanel2);
    // The stretch of 1 gives the group box the spare height; the two panels above have none.
    stack->addWidget(groupBox1, 1);
}

void AlphaTab::BuildSwatchPanel()
{
    flowLayoutPanel1 = new QWidget(this);
    flowLayoutPanel1->setObjectName(QStringLiteral("flowLayoutPanel1"));
    auto* flow = new FlowLayout(flowLayoutPanel1, 3, 6);
    for (int k = 1; k <= 16; ++k) {
        Swatch* swatch = new Swatch(k, flowLayoutPanel1);
        AlphaPicture[k - 1] = swatch;
        flow->addWidget(swatch);
        // The lambda captures its own swatch, so one handler serves all sixteen.
        connect(swatch, &Swatch::clicked, this, [this, swatch] { AlphaPicture1_MouseClick(swatch); });
        connect(swatch, &Swatch::entered, this, [this, swatch] { AlphaPicture1_MouseEnter(swatch); });
    }
    ctrlAlphaSaveRGB = MakeButton(flowLayoutPanel1, "ctrlAlphaSaveRGB", tr("Save RGB"));
    ctrlAlphaLoadRGB = MakeButton(flowLayoutPanel1, "ctrlAlphaLoadRGB", tr("Load RGB"));
    for (QPushButton* button : {ctrlAlphaSaveRGB, ctrlAlphaLoadRGB}) {
        // The widths start from 70 and follow the text, so a longer translation still fits.
        button->setFixedSize(WidthFittingText(*button, 70), 48);
        flow->addWidget(button);
    }
    connect(ctrlAlphaSaveRGB, &QPushButton::clicked, this, &AlphaTab::ctrlAlphaSaveRGB_Click);
    connect(ctrlAlphaLoadRGB, &QPushButton::clicked, this, &AlphaTab::ctrlAlphaLoadRGB_Click);
}

void AlphaTab::BuildColourList()
{
    flowLayoutPanel2 = new QWidget(this);
    flowLayoutPanel2->setObjectName(QStringLiteral("flowLayoutPanel2"));
    auto* panel = new QVBoxLayout(flowLayoutPanel2);
    panel->setContentsMargins(3, 3, 3, 3);
    ctrlAlphaRGBList = new QListWidget(flowLayoutPanel2);
    ctrlAlphaRGBList->setObjectName(QStringLiteral("ctrlAlphaRGBList"));
    ctrlAlphaRGBList->setFixedHeight(137);
    ctrlAlphaRGBList->setViewMode(QListView::IconMode);
    ctrlAlphaRGBList->setMovement(QListView::Static);
    ctrlAlphaRGBList->setResizeMode(QListView::Adjust);
    ctrlAlphaRGBList->setWrapping(true);
    ctrlAlphaRGBList->setGridSize(QSize(92, 40));
    ctrlAlphaRGBList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection stays visible when the list loses focus.
    QPalette colours = ctrlAlphaRGBList->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    ctrlAlphaRGBList->setPalette(colours);
    ctrlAlphaRGBList->setAccessibleName(tr("Effect colours"));
    // Space or Enter on the selected colour opens the picker, as its swatch does.
    ctrlAlphaRGBList->installEventFilter(this);
    panel->addWidget(ctrlAlphaRGBList);
}

void AlphaTab::BuildGroupBox()
{
    groupBox1 = new QGroupBox(this);
    groupBox1->setObjectName(QStringLiteral("groupBox1"));
    ctrlAlphaInputPal = MakeNameBox(groupBox1, "ctrlAlphaInputPal");
    ctrlAlphaInputPal->setAccessibleName(tr("Game palette (pal0-*.dat)"));
    ctrlAlphaInputPal->setGeometry(6, 19, 131, 21);
    ctrlCreateAlphaDat = MakeButton(groupBox1, "ctrlCreateAlphaDat", tr("Generate Alpha"));
    ctrlCreateAlphaDatAll = MakeButton(groupBox1, "ctrlCreateAlphaDatAll", tr("Generate Alpha ALL"));
    ctrlAlphaGenerateBitmapPreview = MakeCheckBox(groupBox1, "ctrlAlphaGenerateBitmapPreview", tr("Bitmap Preview"));
    ctrlAlphaInputAlpha = MakeNameBox(groupBox1, "ctrlAlphaInputAlpha");
    ctrlAlphaInputAlpha->setAccessibleName(tr("Alpha table (al0-*.dat)"));
    ctrlAlphaInputAlpha->setGeometry(6, 55, 131, 21);
    ctrlCreateAlphaBitmap = MakeButton(groupBox1, "ctrlCreateAlphaBitmap", tr("Export Alpha"));
    ctrlCreateAlphaBitmapAll = MakeButton(groupBox1, "ctrlCreateAlphaBitmapAll", tr("Export Alpha ALL"));
    ctrlAlphaRefresh = MakeButton(groupBox1, "ctrlAlphaRefresh", tr("Refresh"));
    ctrlAlphaRefresh->setToolTip(tr("List the files of input-files again"));
    LineUpGroupBox();
    // The label gets its text from this function, which gives an empty one unless the table came
    // from the window's palette. QualityLine measures against g_Palette, so a figure for a table
    // made from some other palette file would mean nothing.
    ctrlAlphaQuality = new SummaryLabel("ctrlAlphaQuality", groupBox1, [this] {
        return alphaFromWindowPalette_ ? QualityLine(TableKind::Alpha, g_Alpha.table, 0) : QString();
    });
    ctrlAlphaQuality->setGeometry(6, 92, 750, 30);

    connect(ctrlCreateAlphaDat, &QPushButton::clicked, this, &AlphaTab::ctrlCreateAlphaDat_Click);
    connect(ctrlCreateAlphaDatAll, &QPushButton::clicked, this, &AlphaTab::ctrlCreateAlphaDatAll_Click);
    connect(ctrlCreateAlphaBitmap, &QPushButton::clicked, this, &AlphaTab::ctrlCreateAlphaBitmap_Click);
    connect(ctrlCreateAlphaBitmapAll, &QPushButton::clicked, this, &AlphaTab::ctrlCreateAlphaBitmapAll_Click);
    connect(ctrlAlphaRefresh, &QPushButton::clicked, this, &AlphaTab::ctrlAlphaRefresh_Click);
}

void AlphaTab::ctrlAlphaRefresh_Click()
{
    // Reads the folder again; RefillNameBox then keeps each box on its selected name where that
    // file is still listed.
    const AlphaInputFiles files = ListAlphaInputFiles(WindowAlphaFolders().input);
    RefillNameBox(ctrlAlphaInputPal, files.palettes);
    RefillNameBox(ctrlAlphaInputAlpha, files.alphas);
}

// Fills the empty controls for the first time. The name boxes are appended to, not cleared, so a
// second call would list each name twice; later updates go through ctrlAlphaRefresh_Click.
void AlphaTab::LoadStep()
{
    const AlphaInputFiles files = ListAlphaInputFiles(WindowAlphaFolders().input);
    FillNameBox(ctrlAlphaInputPal, files.palettes);
    FillNameBox(ctrlAlphaInputAlpha, files.alphas);
    FillAlphaRGBList();
    PaintSwatches();
}

void AlphaTab::FillAlphaRGBList()
{
    // clear() loses the current row, so it is remembered here. The rebuilt list has the same
    // sixteen rows in the same order, so the row still means the same colour; before the first
    // fill it is -1 and nothing gets selected.
    const int selected = ctrlAlphaRGBList->currentRow();
    ctrlAlphaRGBList->clear();
    for (int k = 1; k <= 16; ++k) {
        const QColor colour = AlphaColour(k);
        const QString rgb = QStringLiteral("%1, %2, %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
        // Giving the list as parent appends the item and hands over its ownership. The UserRole
        // data holds the bare "r, g, b" text without the number line.
        auto* item = new QListWidgetItem(QStringLiteral("#%1\n%2").arg(k).arg(rgb), ctrlAlphaRGBList);
        item->setData(Qt::UserRole, rgb);
    }
    if (selected >= 0)
        ctrlAlphaRGBList->setCurrentRow(selected);
}

void AlphaTab::PaintSwatches()
{
    // Each swatch looks up its colour by its own number, not by its place in the array.
    for (Swatch* swatch : AlphaPicture)
        swatch->SetColour(AlphaColour(swatch->Number()));
}

void AlphaTab::AlphaPicture1_MouseClick(Swatch* swatch)
{
    // A cancelled picker returns before Step is entered, so nothing changes.
    const std::optional<QColor> chosen = prompts_.PickColour(swatch->Colour(), {});
    if (!chosen)
        return;
    // Rebuilt from the three channels to force full opacity, since the table has no byte for
    // alpha.
    const QColor opaque(chosen->red(), chosen->green(), chosen->blue());
    Step(tr("Pick Effect Colour"), {StatePart::AlphaColours}, [&] {
        swatch->SetColour(opaque);
        // The colour has to be stored before the list is filled, because FillAlphaRGBList reads it
        // back from the array.
        StoreAlphaColour(swatch->Number(), opaque);
        FillAlphaRGBList();
        ctrlAlphaQuality->RefreshLater();
    });
}

void AlphaTab::AlphaPicture1_MouseEnter(Swatch* swatch)
{
    swatch->setToolTip(tr("Column #%1").arg(swatch->Number()));
}

void AlphaTab::ctrlAlphaSaveRGB_Click()
{
    if (auto path = AskSavePath(prompts_,
                                {tr("Save RGB Preset"), tr("Preset") + QStringLiteral("|*.rgb"), CurrentFolder(), {}}))
        (void)SaveAlphaPreset(*path);
}

void AlphaTab::ctrlAlphaLoadRGB_Click()
{
    // The path is asked for outside Step, so a cancelled dialog does not start one.
    if (auto path = AskOpenPath(prompts_,
                                {tr("Open RGB Preset"), tr("Preset") + QStringLiteral("|*.rgb"), CurrentFolder(), {}}))
        Step(tr("Load RGB"), {StatePart::AlphaColours}, [&] { LoadPresetFile(*path); });
}

// Takes a button made elsewhere into the bottom row of the last column. The layout runs again
// because its text may need a wider column.
void AlphaTab::PlaceInGroupBox(QPushButton* button)
{
    groupBoxExtra_ = button;
    LineUpGroupBox();
}

// The buttons stand in columns at their design places (x 157, 282, 422 and
// 547, 119 wide); a column whose text needs more room widens and moves the
// columns right of it along, so a longer translation is never cut off.
void AlphaTab::LineUpGroupBox()
{
    const struct {
        QWidget* top;
        QPushButton* bottom;
        int gapBefore;
    } columns[] = {
        {ctrlCreateAlphaDat, ctrlCreateAlphaBitmap, 20},
        {ctrlCreateAlphaDatAll, ctrlCreateAlphaBitmapAll, 6},
        {ctrlAlphaGenerateBitmapPreview, ctrlAlphaRefresh, 21},
        {nullptr, groupBoxExtra_, 6},
    };
    // Starts at the right edge of the name boxes (6 + 131). With all widths at 119 the gaps give
    // 157, 157 + 119 + 6 = 282, 282 + 119 + 21 = 422 and 422 + 119 + 6 = 547.
    int x = 137;
    for (const auto& column : columns) {
        x += column.gapBefore;
        int width = 119;
        // The width from the top control is the starting point for the bottom one, so the column
        // takes the larger need. qobject_cast gives null for the check box and for an absent
        // control, and neither affects the width.
        for (QWidget* control : {column.top, static_cast<QWidget*>(column.bottom)})
            if (auto* button = qobject_cast<QPushButton*>(control))
                width = WidthFittingText(*button, width);
        // Push buttons share the column's width; the check box keeps its own size and is only
        // moved, 4 pixels lower than the buttons.
        if (auto* button = qobject_cast<QPushButton*>(column.top))
            button->setGeometry(x, 17, width, 23);
        else if (column.top)
            column.top->move(x, 21);
        if (column.bottom)
            column.bottom->setGeometry(x, 55, width, 23);
        // Carries any widening to the right: a first column of 139 instead of 119 puts the second
        // at 302 instead of 282.
        x += width;
    }
}

// Shared by the Load RGB button and by dropped files. The views are refreshed even if loading
// fails, so they show whatever the array then holds.
void AlphaTab::LoadPresetFile(const std::string& path)
{
    (void)LoadAlphaPresetOrLog(path);
    FillAlphaRGBList();
    PaintSwatches();
    ctrlAlphaQuality->RefreshLater();
}

void AlphaTab::ctrlCreateAlphaDat_Click()
{
    // A typed name is enough even when the list is empty; the warning needs both the text and the
    // list to be empty.
    if (ctrlAlphaInputPal->currentText().isEmpty() && !ListHasItems(ctrlAlphaInputPal, "pal0-*.dat"))
        return;
    (void)GenerateAlphaFromPaletteFile(g_Alpha, NativePath(ctrlAlphaInputPal->currentText()),
                                       ctrlAlphaGenerateBitmapPreview->isChecked());
    // The flag is cleared whatever the result was, which blanks the quality line: the table is no
    // longer known to belong to the window's palette.
    AlphaTableFrom(false);
}

void AlphaTab::ctrlCreateAlphaDatAll_Click()
{
    // Only listed files count here; a typed name alone does not start a run.
    if (!ListHasItems(ctrlAlphaInputPal, "pal0-*.dat"))
        return;
    RunForEveryItemLastFirst(ctrlAlphaInputPal, &AlphaTab::ctrlCreateAlphaDat_Click);
}

void AlphaTab::ctrlCreateAlphaBitmap_Click()
{
    // As with the palette box, a typed name will do without any listed file.
    if (ctrlAlphaInputAlpha->currentText().isEmpty() && !ListHasItems(ctrlAlphaInputAlpha, "al0-*.dat"))
        return;
    (void)ExportAlphaFile(g_Alpha, NativePath(ctrlAlphaInputAlpha->currentText()));
    // The export is handed g_Alpha as well, so its table no longer counts as made from the
    // window's palette.
    AlphaTableFrom(false);
}

void AlphaTab::ctrlCreateAlphaBitmapAll_Click()
{
    if (!ListHasItems(ctrlAlphaInputAlpha, "al0-*.dat"))
        return;
    RunForEveryItemLastFirst(ctrlAlphaInputAlpha, &AlphaTab::ctrlCreateAlphaBitmap_Click);
}

// Each item is selected while it runs, so the box always names the file at
// work; the user's own typed name is not kept.
void AlphaTab::RunForEveryItemLastFirst(QComboBox* box, void (AlphaTab::*handler)())
{
    // The handler takes its file from the box's current text, so the item has to be selected
    // before the call. Three items run as 2, 1, 0, which leaves the first one selected at the end.
    for (int i = box->count() - 1; i >= 0; --i) {
        box->setCurrentIndex(i);
        (this->*handler)();
    }
}

// Works from g_Palette in memory and not from a file in the palette box, so this is the one
// handler that marks the table as the window palette's own. A cancelled dialog leaves both the
// table and the mark as they were.
void AlphaTab::ctrlGenerateAlphaGlobalPalette_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Generate Alpha"), tr("Alpha") + QStringLiteral("|*.dat"), OutputFolder(),
                                           FilePrefix(TableKind::Alpha)})) {
        // The table is built in memory also when the file cannot be written.
        (void)g_Alpha.GenerateDialogPath(*path, g_Palette, ctrlAlphaGenerateBitmapPreview->isChecked());
        AlphaTableFrom(true);
    }
}

void AlphaTab::AlphaTableFrom(bool windowPalette)
{
    // Set before the refresh is asked for, because the label's text function reads it.
    alphaFromWindowPalette_ = windowPalette;
    ctrlAlphaQuality->RefreshLater();
}

bool AlphaTab::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the colour list are handled here; everything else goes to the base
    // class.
    if (watched != ctrlAlphaRGBList || event->type() != QEvent::KeyPress)
        return DesignPage::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int row = ctrlAlphaRGBList->currentRow();
    // Returning false passes other keys, such as the arrows, on to the list. A row below 0 means
    // there is no current colour to edit.
    if ((key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) || row < 0)
        return false;
    // Rows and swatches are both filled in the order 1 to 16, so row 0 is swatch 1.
    AlphaPicture1_MouseClick(AlphaPicture[static_cast<std::size_t>(row)]);
    // Stops the list from handling the key a second time.
    return true;
}

QString AlphaTab::Takes() const
{
    return tr("a colour preset (.rgb)");
}

// An empty answer means the file was taken; any other text tells the user why it was not. The
// ending is compared without regard to case, so "A.RGB" is taken too.
QString AlphaTab::DropFile(const QString& path)
{
    if (path.endsWith(QStringLiteral(".rgb"), Qt::CaseInsensitive)) {
        LoadPresetFile(NativePath(path));
        return {};
    }
    if (path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        return tr("The Alpha tab takes only a colour preset (.rgb). Put the game's palette and alpha "
                  "files (.dat) in input-files; they are listed at the next start.");
    return tr("Only a colour preset (.rgb) can be dropped on the Alpha tab.");
}

void AlphaTab::AfterPaletteChange()
{
    // The quality is measured against g_Palette, so the line goes stale when the palette changes
    // even though the table stays the same.
    ctrlAlphaQuality->RefreshLater();
}
