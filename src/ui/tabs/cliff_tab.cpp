/*
 * Shows the table in g_Cliff through the palette and replaces it by generating, loading a file or
 * converting a bitmap. These three ways end in ShowNewTable, which notes the palette of that
 * moment and then refreshes the stale marker, the picture and the quality line. A palette change
 * leaves the table alone and only has the marker and the quality line brought up to date. Export
 * and ctrlGenerateCliff_Click share AskAndWriteCliff, which writes the table as it stands.
 */
#include "ui/tabs/cliff_tab.h"

#include "app/globals.h"
#include "imageio/image_file_decoder.h"
#include "tables/cliff_bitmap.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/table_analysis.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/sharp_drawing.h"
#include "ui/widgets/summary_label.h"
#include "ui/widgets/table_images.h"
#include "ui/widgets/theme.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Each cliff byte is a 4 x 4 block: the box of the design holds the table exactly.
constexpr int kCliffZoom = 4;

} // namespace

CliffTab::CliffTab(Prompts& prompts) : DesignPage("tabPage6"), prompts_(prompts)
{
    ctrlCliffRegenerate = MakeButton(this, "ctrlCliffRegenerate", tr("Regenerate Cliff"));
    Place(ctrlCliffRegenerate, QRect(8, 18, 229, 37));
    ctrlCliffPic = new PictureBox("ctrlCliffPic", this);
    // 512 x 256 is room for 128 x 64 cells at kCliffZoom; the two have to change together.
    Place(ctrlCliffPic, QRect(243, 18, 512, 256));
    ctrlCliffLoad = MakeButton(this, "ctrlCliffLoad", tr("Load Cliff"));
    Place(ctrlCliffLoad, QRect(8, 61, 229, 37));
    ctrlLoadCliffBitmap = MakeButton(this, "ctrlLoadCliffBitmap", tr("Load Cliff Bitmap"));
    Place(ctrlLoadCliffBitmap, QRect(8, 104, 229, 37));
    ctrlCliffExport = MakeButton(this, "ctrlCliffExport", tr("Export Cliff"));
    Place(ctrlCliffExport, QRect(8, 147, 229, 37));
    // Its x below stays 530 for a text up to 225 pixels wide; one of 300 starts at 455 and so ends
    // at 755, the preview's right edge (243 + 512).
    label1 = MakeLabel(this, "label1", tr("Current Cliff generation algorithm is suboptimal."));
    SetTextColour(*label1, NormalTextColour());
    // Sized to its text; a wider system font grows it leftwards from the
    // preview's right edge instead of off the page.
    Place(label1, QRect(QPoint(std::min(530, 755 - label1->width()), 277), label1->size()));
    ctrlCompareCliff = MakeButton(this, "ctrlCompareCliff", tr("Compare with Palette"));
    Place(ctrlCompareCliff, QRect(8, 190, 229, 37));
    // The function reads g_Cliff when it is called and keeps no copy, so a refresh measures the
    // table held at that time.
    ctrlCliffQuality =
        new SummaryLabel("ctrlCliffQuality", this, [] { return QualityLine(TableKind::Cliff, g_Cliff.table, 0); });
    Place(ctrlCliffQuality, QRect(8, 237, 229, 90));
    ctrlCliffStale = MakeStaleMarker(this, "ctrlCliffStale");
    ctrlCliffStale->setText(
        tr("The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date."));
    Place(ctrlCliffStale, QRect(8, 333, 229, 60));

    ctrlCliffPic->SetPaintHandler([](PictureBox& box, QPainter& painter) {
        DrawScaledCentred(painter, box, TablePicture(TableKind::Cliff, g_Cliff.table, g_Palette.entries), kCliffZoom);
    });
    ctrlCliffPic->SetHoverHandler(
        [this](PictureBox& box, QPointF point, double ratio) { return InspectCliffAt(box, point, ratio); });
    connect(ctrlCliffRegenerate, &QPushButton::clicked, this, &CliffTab::ctrlCliffRegenerate_Click);
    connect(ctrlCliffLoad, &QPushButton::clicked, this, &CliffTab::ctrlCliffLoad_Click);
    connect(ctrlLoadCliffBitmap, &QPushButton::clicked, this, &CliffTab::ctrlLoadCliffBitmap_Click);
    connect(ctrlCliffExport, &QPushButton::clicked, this, &CliffTab::ctrlCliffExport_Click);
    connect(ctrlCompareCliff, &QPushButton::clicked, this, &CliffTab::ctrlCompareCliff_Click);
}

// The placement has to match the one the paint handler draws with, centred and at kCliffZoom, or
// the tip would name another cell. In the 512 x 256 box at a ratio of 1, the point (9, 6) lies in
// column 2, row 1.
QString CliffTab::InspectCliffAt(const PictureBox& box, QPointF point, double ratio) const
{
    const std::optional<QPoint> cell =
        CellAt(PlaceScaledCentred(box.size(), PictureSize(TableKind::Cliff), kCliffZoom, ratio), point);
    return cell ? CellTip(TableKind::Cliff, g_Cliff.table, *cell, 0, converter_) : QString();
}

// To be called only once g_Cliff holds the new table. A loaded file is noted as made with the
// present palette too, so it counts as stale only from a later palette change on.
void CliffTab::ShowNewTable()
{
    g_State.cliffNote.madeWith = g_Palette.entries;
    ShowWhetherStale();
    ctrlCliffPic->update();
    ctrlCliffQuality->RefreshLater();
}

// Leaves cliffNote alone, unlike ShowNewTable: noting the present palette here would hide that a
// restored table is out of date.
void CliffTab::ShowState()
{
    ShowWhetherStale();
    ctrlCliffQuality->RefreshLater();
}

void CliffTab::ShowWhetherStale()
{
    ctrlCliffStale->setVisible(TableIsStale());
}

void CliffTab::ctrlCliffRegenerate_Click()
{
    Step(tr("Regenerate Cliff"), {StatePart::Cliff}, [this] {
        // Given a palette, Generate makes the table; given a path, as in AskAndWriteCliff, it
        // writes the one there is.
        g_Cliff.Generate(g_Palette);
        ShowNewTable();
    });
}

void CliffTab::ctrlCliffLoad_Click()
{
    if (auto path =
            AskOpenPath(prompts_, {tr("Open Cliff"), tr("Cliff") + QStringLiteral("|*.dat"), CurrentFolder(), {}}))
        Step(tr("Load Cliff"), {StatePart::Cliff}, [&] { LoadCliffFile(*path); });
}

void CliffTab::LoadCliffFile(const std::string& path)
{
    // After a failed load the note stays as it was, so the marker goes on speaking of the palette
    // noted before.
    if (g_Cliff.Load(path))
        ShowNewTable();
}

void CliffTab::ctrlLoadCliffBitmap_Click()
{
    auto path =
        AskOpenPath(prompts_, {tr("Open Cliff Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"), CurrentFolder(), {}});
    if (!path)
        return;
    Step(tr("Load Cliff Bitmap"), {StatePart::Cliff}, [&] {
        if (const QString refusal = LoadCliffBitmapFile(*path); !refusal.isEmpty())
            prompts_.Error(refusal);
    });
}

// Answers with an empty text on success, otherwise with the reason, which the button and the drop
// each put into an error box.
QString CliffTab::LoadCliffBitmapFile(const std::string& path)
{
    const ImageFileOutcome decoded = DecodeImageFile(path);
    if (!decoded)
        return CoreText(decoded.Message());
    // The conversion matches against g_Palette, the same palette that ShowNewTable then notes. Its
    // messages get the path in front here, while the decoder's are passed on as they are.
    if (const Outcome<> converted = ConvertCliffBitmap(*decoded.Value(), g_Palette, g_Cliff); !converted)
        return QString::fromStdString(path + ": " + converted.Message());
    ShowNewTable();
    return {};
}

void CliffTab::ctrlCliffExport_Click()
{
    // Nothing is redrawn when the dialog was cancelled.
    if (AskAndWriteCliff())
        ctrlCliffPic->update();
}

void CliffTab::ctrlGenerateCliff_Click()
{
    (void)AskAndWriteCliff();
}

// The answer tells whether a file name was chosen, not how the writing went.
bool CliffTab::AskAndWriteCliff()
{
    auto path = AskSavePath(prompts_, {tr("Generate Cliff"), tr("Cliff") + QStringLiteral("|*.dat"), OutputFolder(),
                                       FilePrefix(TableKind::Cliff)});
    if (!path)
        return false;
    // The table as it stands: a loaded or converted cliff is written unchanged.
    (void)g_Cliff.Generate(*path);
    return true;
}

void CliffTab::ctrlCompareCliff_Click()
{
    ShowComparisonWithPalette(prompts_, TableKind::Cliff, g_Cliff.table);
}

QString CliffTab::Takes() const
{
    return tr("a cliff file (.dat) or a cliff bitmap");
}

QString CliffTab::DropFile(const QString& path)
{
    // The text is returned only for a file of the wrong kind; a bitmap that cannot be converted
    // gets its box in the callback, and the drop still counts as taken.
    return DropTableOrBitmap(
        path, [this](const std::string& file) { LoadCliffFile(file); },
        [this](const std::string& file) {
            if (const QString refusal = LoadCliffBitmapFile(file); !refusal.isEmpty())
                prompts_.Error(refusal);
        },
        tr("Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab."));
}

// The table is not made again here, so a loaded or converted cliff is not overwritten by a palette
// change; that is left to the Regenerate button.
void CliffTab::AfterPaletteChange()
{
    ShowWhetherStale();
    ctrlCliffQuality->RefreshLater();
}
