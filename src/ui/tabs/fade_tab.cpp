/*
 * Shows the global fade table as a picture drawn through g_Palette, and loads, exports, generates
 * and compares it. The paint handler, the hover handler and the summary read the globals when they
 * run, so code that changes the table only has to ask for a repaint and a refresh. The Load button
 * and a dropped file both end in LoadFadeFile.
 */
#include "ui/tabs/fade_tab.h"

#include "app/globals.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/table_analysis.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/sharp_drawing.h"
#include "ui/widgets/summary_label.h"
#include "ui/widgets/table_images.h"

#include <QPushButton>

namespace {

// Each fade byte is a 4 x 4 block: the box of the design holds the table exactly.
constexpr int kFadeZoom = 4;

} // namespace

FadeTab::FadeTab(Prompts& prompts) : DesignPage("tabPage7"), prompts_(prompts)
{
    ctrlLoadFade = MakeButton(this, "ctrlLoadFade", tr("Load Fade"));
    Place(ctrlLoadFade, QRect(8, 14, 233, 37));
    ctrlExportFade = MakeButton(this, "ctrlExportFade", tr("Export Fade"));
    Place(ctrlExportFade, QRect(8, 57, 233, 37));
    // Wider than the page at the first size: the rest shows when the window widens.
    ctrlFadePic = new PictureBox("ctrlFadePic", this);
    // At 4 pixels a cell the box holds 256 cells across and 64 down. On a page 776 wide the
    // columns from 192 on are cut off, as 8 + 192 * 4 is 776.
    Place(ctrlFadePic, QRect(8, 127, 1024, 256));
    // Under the preview: the left column holds no more room between the
    // buttons and the preview.
    ctrlFadeQuality =
        new SummaryLabel("ctrlFadeQuality", this, [] { return QualityLine(TableKind::Fade, g_Fade.table, 0); });
    Place(ctrlFadeQuality, QRect(8, 392, 760, 30), Anchor::TopLeftRight);
    ctrlCompareFade = MakeButton(this, "ctrlCompareFade", tr("Compare with Palette"));
    Place(ctrlCompareFade, QRect(8, 425, 233, 37));

    ctrlFadePic->SetPaintHandler([](PictureBox& box, QPainter& painter) {
        DrawScaledCentred(painter, box, TablePicture(TableKind::Fade, g_Fade.table, g_Palette.entries), kFadeZoom);
    });
    ctrlFadePic->SetHoverHandler(
        [this](PictureBox& box, QPointF point, double ratio) { return InspectFadeAt(box, point, ratio); });
    connect(ctrlLoadFade, &QPushButton::clicked, this, &FadeTab::ctrlLoadFade_Click);
    connect(ctrlExportFade, &QPushButton::clicked, this, &FadeTab::ctrlExportFade_Click);
    connect(ctrlCompareFade, &QPushButton::clicked, this, &FadeTab::ctrlCompareFade_Click);
}

QString FadeTab::InspectFadeAt(const PictureBox& box, QPointF point, double ratio) const
{
    // The size and zoom must be those the paint handler draws with, or the tip would describe
    // another cell than the one under the mouse. A point outside the picture has no cell and gives
    // an empty tip.
    const std::optional<QPoint> cell =
        CellAt(PlaceScaledCentred(box.size(), PictureSize(TableKind::Fade), kFadeZoom, ratio), point);
    return cell ? CellTip(TableKind::Fade, g_Fade.table, *cell, 0, converter_) : QString();
}

void FadeTab::ctrlLoadFade_Click()
{
    // The path is asked for before the step starts, so a cancelled dialog makes no step. The
    // action borrows path by reference and so has to run before this handler returns.
    if (auto path =
            AskOpenPath(prompts_, {tr("Open Fade"), tr("Fade") + QStringLiteral("|*.dat"), CurrentFolder(), {}}))
        Step(tr("Load Fade"), {StatePart::Fade}, [&] { LoadFadeFile(*path); });
}

void FadeTab::LoadFadeFile(const std::string& path)
{
    (void)g_Fade.Load(path);
    // Done whether or not the load succeeded, so the page shows whatever g_Fade now holds.
    ctrlFadePic->update();
    ctrlFadeQuality->RefreshLater();
}

void FadeTab::ctrlExportFade_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Save Fade Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"),
                                           OutputFolder(), FilePrefix(TableKind::Fade)}))
        (void)g_Fade.Export(*path, g_Palette.entries);
}

void FadeTab::ctrlGenerateFade_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Generate Fade"), tr("Fade") + QStringLiteral("|*.dat"), OutputFolder(),
                                           FilePrefix(TableKind::Fade)})) {
        (void)g_Fade.Generate(*path, g_Palette);
        ctrlFadeQuality->RefreshLater();
    }
}

void FadeTab::ctrlCompareFade_Click()
{
    ShowComparisonWithPalette(prompts_, TableKind::Fade, g_Fade.table);
}

QString FadeTab::Takes() const
{
    return tr("a fade file (.dat)");
}

QString FadeTab::DropFile(const QString& path)
{
    return DropTableFile(
        path, [this](const std::string& file) { LoadFadeFile(file); },
        tr("Only a fade file (.dat) can be dropped on the Fade tab."));
}

void FadeTab::AfterPaletteChange()
{
    // The table is not rebuilt here. PaletteEditor::Make, for one, updates g_Fade before it
    // announces its change, so the summary then reads a table that already fits the palette.
    ctrlFadeQuality->RefreshLater();
}
