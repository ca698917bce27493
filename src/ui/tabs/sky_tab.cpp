/*
 * Shows the sky as an imported bitmap or a loaded table, and lets either be loaded, inspected and
 * written out. A held g_SkyBitmap takes precedence over g_Sky in both the preview and the hover
 * text; loading a table drops the bitmap so that the table can show. An import runs from decoding
 * through ImportPicture, which may go round again with a reduced picture. The count and the
 * reduction line are drawn from g_State.skyNote, so ShowState can rebuild them after the state was
 * replaced.
 */
#include "ui/tabs/sky_tab.h"

#include "app/globals.h"
#include "app/missing_colours.h"
#include "base/log.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/reduction_panel.h"
#include "ui/tabs/table_analysis.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/sharp_drawing.h"
#include "ui/widgets/table_images.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The callers place the buttons 48 pixels apart, which leaves 6 between them at this height.
// Anchored at the bottom, they keep clear of the palette picture above.
QPushButton* PlaceSkyButton(DesignPage* page, int y, const char* name, const QString& text)
{
    QPushButton* button = MakeButton(page, name, text);
    page->Place(button, QRect(8, y, 242, 42), Anchor::BottomLeft);
    return button;
}

// Where the preview draws the sky: from the top left, a pixel a cell.
SharpPlacement SkyPlacement(QSize picture, double ratio)
{
    // Painting and hovering both take their placement from here, so the cell named under the mouse
    // is the one drawn there.
    return PlaceSharp(picture, QPointF(0, 0), 1, ratio);
}

} // namespace

SkyTab::SkyTab(Prompts& prompts) : DesignPage("tabPage3"), prompts_(prompts)
{
    ctrlSkyPalettePic = new PictureBox("ctrlSkyPalettePic", this);
    Place(ctrlSkyPalettePic, QRect(0, 11, 256, 256));
    const QColor black(Qt::black);
    ctrlSkyPic = new PictureBox("ctrlSkyPic", this, &black);
    Place(ctrlSkyPic, QRect(256, 11, 512, 512));
    ctrlColorsFoundSky = MakeLabel(this, "ctrlColorsFoundSky", tr("Colors Found: 0"));
    Place(ctrlColorsFoundSky, QRect(QPoint(8, 321), ctrlColorsFoundSky->size()), Anchor::BottomLeft);
    // Made before the buttons, so that Tab reaches them first, as the eye does.
    PlaceReductionControls();
    ctrlLoadSky = PlaceSkyButton(this, 337, "ctrlLoadSky", tr("Load Sky"));
    ctrlLoadSkyBitmap = PlaceSkyButton(this, 385, "ctrlLoadSkyBitmap", tr("Load Sky Bitmap"));
    ctrlSkyGeneratePal = PlaceSkyButton(this, 433, "ctrlSkyGeneratePal", tr("Add to Palette"));
    ctrlExportSky = PlaceSkyButton(this, 481, "ctrlExportSky", tr("Export Sky"));

    // The handlers look at the globals each time they run, so a change of the sky needs only an
    // update() of the box.
    ctrlSkyPic->SetPaintHandler([this](PictureBox&, QPainter& painter) { ctrlSkyPic_Paint(painter); });
    ctrlSkyPic->SetHoverHandler(
        [this](PictureBox&, QPointF point, double ratio) { return InspectSkyAt(point, ratio); });
    ctrlSkyPalettePic->SetPaintHandler([this](PictureBox&, QPainter& painter) { ctrlSkyPalettePic_Paint(painter); });
    connect(ctrlLoadSky, &QPushButton::clicked, this, &SkyTab::ctrlLoadSky_Click);
    connect(ctrlLoadSkyBitmap, &QPushButton::clicked, this, &SkyTab::ctrlLoadSkyBitmap_Click);
    connect(ctrlSkyGeneratePal, &QPushButton::clicked, this, &SkyTab::ctrlSkyGeneratePal_Click);
    connect(ctrlExportSky, &QPushButton::clicked, this, &SkyTab::ctrlExportSky_Click);
}

void SkyTab::PlaceReductionControls()
{
    reduction_ = new ReductionPanel(this, prompts_, g_State.skyNote, kSkyColours, tr("Sky"));
    Place(reduction_->dither, QRect(QPoint(8, 272), reduction_->dither->size()), Anchor::BottomLeft);
    // The link starts 6 pixels right of the dither box, whose final size the panel has already
    // set.
    Place(reduction_->saveReduced,
          QRect(QPoint(8 + reduction_->dither->width() + 6, 274), reduction_->saveReduced->sizeHint()),
          Anchor::BottomLeft);
    // The figures end at y 291 + 28 = 319, just above the count at 321.
    Place(reduction_->figures, QRect(8, 291, 246, 28), Anchor::BottomLeft);
}

void SkyTab::ctrlLoadSky_Click()
{
    // Both parts are named because loading replaces the table and drops the imported bitmap; undo
    // has to bring back the two together.
    if (auto path = AskOpenPath(prompts_, {tr("Open Sky"), tr("Sky") + QStringLiteral("|*.dat"), CurrentFolder(), {}}))
        Step(tr("Load Sky"), {StatePart::SkyTable, StatePart::SkyImport}, [&] { LoadSkyFile(*path); });
}

void SkyTab::LoadSkyFile(const std::string& path)
{
    (void)g_Sky.Load(path);
    // Loading drops the image, also when the file could not be opened.
    g_SkyBitmap.reset();
    // Called after the reset, as it judges by the picture now held: with none left, the earlier
    // reduction has nothing to describe.
    reduction_->Imported(g_SkyBitmap);
    ctrlSkyPic->update();
}

void SkyTab::ctrlLoadSkyBitmap_Click()
{
    if (auto path = AskOpenPath(prompts_,
                                {tr("Open Sky Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"), CurrentFolder(), {}}))
        Step(tr("Load Sky Bitmap"), {StatePart::SkyImport}, [&] { ImportBitmapFile(*path); });
}

void SkyTab::ImportBitmapFile(const std::string& path)
{
    // A file that cannot be decoded ends here, before the note or the held picture is touched.
    PictureForImport picture = DecodeForImport(prompts_, path, {kSkySide, kSkySide});
    if (picture.Refused())
        return;
    // The first function reports whether the import stands, and the second redraws the controls
    // from the state. The picture is moved out of the first, so it can run only once.
    ImportKeepingHeld(
        StatePart::SkyImport,
        [&] {
            // Written before the import, so the new name is already in the note when the outcome
            // is added to it.
            g_State.skyNote.file = path;
            return ImportPicture(std::move(picture), path);
        },
        [this] { ShowState(); });
}

// Imports or refuses the picture, notes the outcome, then tells the user. The result is false only
// when there were too many colours and no reduced picture came of the offer; a wrong size is
// reported and still returns true.
bool SkyTab::ImportPicture(PictureForImport picture, const std::string& path)
{
    const ImportOutcome outcome = picture.wrongSize ? RejectSkyBitmapForSize() : ImportSkyBitmap(picture.image);
    // On the pass with a reduced picture this finds it held and keeps its note; on other passes it
    // drops a reduction that no longer belongs to the held picture.
    reduction_->Imported(g_SkyBitmap);
    NoteSkyOutcome(g_State.skyNote, outcome);
    ShowImportCount(*ctrlColorsFoundSky, g_State.skyNote);
    LogRefusal("sky bitmap", path, picture.pixels, outcome);
    switch (outcome.result) {
    case ImportResult::RejectedForSize:
        prompts_.Error(CoreText(outcome.message));
        break;
    case ImportResult::TooManyColours: {
        // The box names the count, as the BigFade's message does.
        const QString refusal = CoreText(outcome.message + " Found: " + std::to_string(outcome.colourCount));
        // The reduced picture takes the same route as one from a file, so the count, the note and
        // the previews are set in one place. The source can be moved away because this pass needs
        // it no more.
        if (std::shared_ptr<const Image> reduced = reduction_->OfferReduction(std::move(picture.image), refusal))
            return ImportPicture(PictureForImport::Decoded(std::move(reduced)), path);
        return false;
    }
    case ImportResult::TooFewColours: // a sky import never has too few
        prompts_.Error(CoreText(outcome.message));
        break;
    case ImportResult::Accepted:
        ctrlSkyPic->update();
        if (!outcome.warning.empty())
            prompts_.Warning(CoreText(outcome.warning));
        ctrlSkyPalettePic->update();
        break;
    }
    return true;
}

void SkyTab::ctrlSkyGeneratePal_Click()
{
    Step(tr("Add to Palette"), {StatePart::Palette, StatePart::Fade}, [this] {
        // A failure leaves the step before the log line and the signal, so nobody is told of a
        // palette change that did not happen.
        if (const Outcome<> added = AddSkyColorsToPalette(); !added) {
            prompts_.Error(CoreText(added.Message()));
            return;
        }
        // The last entry is inclusive, hence the - 1: four colours from entry 10 would fill 10 to
        // 13.
        LogPrintf("Added the colours of the sky bitmap to palette entries %d to %d\n", kSkyFirstEntry,
                  kSkyFirstEntry + kSkyColours - 1);
        emit paletteChanged();
    });
}

void SkyTab::ctrlExportSky_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Save Sky Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"),
                                           OutputFolder(), FilePrefix(TableKind::Sky)}))
        (void)g_Sky.Export(*path, g_Palette.entries);
}

// Needs the imported bitmap, since a loaded table alone has no picture to generate from.
void SkyTab::ctrlGenerateSky_Click()
{
    if (!g_SkyBitmap) {
        prompts_.Error(tr("No Sky bitmap loaded!"));
        return;
    }
    // The warning about missing colours follows only a successful write; a cancelled dialog or a
    // failed one skips it.
    if (auto path = AskSavePath(prompts_, {tr("Generate Sky"), tr("Sky") + QStringLiteral("|*.dat"), OutputFolder(),
                                           FilePrefix(TableKind::Sky)}))
        if (g_Sky.Generate(*path, g_Palette, *g_SkyBitmap).Ok())
            WarnOfMissingColours(prompts_, CurrentSkyColoursWarning());
}

// The bitmap is tried before the table, in the same order as InspectSkyAt; if the two differed,
// the hover text would describe something not on screen.
void SkyTab::ctrlSkyPic_Paint(QPainter& painter)
{
    QImage picture;
    if (g_SkyBitmap)
        picture = BitmapPicture(*g_SkyBitmap);
    else if (g_Sky.loaded)
        // Bytes that name no entry are drawn as entry 255, as the export does.
        picture = TablePicture(TableKind::Sky, g_Sky.table, g_Palette.entries);
    else
        return; // the black background stays
    painter.fillRect(ctrlSkyPic->rect(), ctrlSkyPic->palette().base());
    DrawPlaced(painter, picture, SkyPlacement(picture.size(), PaintRatio(painter)));
}

// What the preview shows: the imported bitmap, else the loaded table.
QString SkyTab::InspectSkyAt(QPointF point, double ratio) const
{
    if (!g_SkyBitmap && !g_Sky.loaded)
        return {};
    const QSize shown = g_SkyBitmap ? QSize(g_SkyBitmap->Width(), g_SkyBitmap->Height()) : PictureSize(TableKind::Sky);
    // Outside the picture there is no cell, and the text stays empty.
    const std::optional<QPoint> cell = CellAt(SkyPlacement(shown, ratio), point);
    if (!cell)
        return {};
    // The second part is empty unless the bitmap shown is the reduced one noted, so an ordinary
    // import gets only its own line.
    if (g_SkyBitmap)
        return BitmapPixelTip(TableKind::Sky, *g_SkyBitmap, *cell) + reduction_->ChangeAt(g_SkyBitmap, *cell);
    return CellTip(TableKind::Sky, g_Sky.table, *cell, 0, converter_);
}

// Draws the sky's own palette, g_SkyPalette, limited to its kSkyColours entries from
// kSkyFirstEntry on. These are the entries that Add to Palette reports as filled.
void SkyTab::ctrlSkyPalettePic_Paint(QPainter& painter)
{
    DrawFittedCentred(painter, *ctrlSkyPalettePic,
                      PaletteGridPicture(g_SkyPalette.entries, kSkyFirstEntry, kSkyColours));
}

QString SkyTab::Takes() const
{
    return tr("a sky file (.dat) or a sky bitmap");
}

// Hands the file to the same two functions the buttons use, so a dropped file is checked and
// reported as a chosen one is; the last text is for a file that is neither kind.
QString SkyTab::DropFile(const QString& path)
{
    return DropTableOrBitmap(
        path, [this](const std::string& file) { LoadSkyFile(file); },
        [this](const std::string& file) { ImportBitmapFile(file); },
        tr("Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab."));
}

// Also serves as the redraw that ImportBitmapFile passes along, so it must work from the state
// alone and not from the import just tried.
void SkyTab::ShowState()
{
    ShowImportCount(*ctrlColorsFoundSky, g_State.skyNote);
    reduction_->Show(g_SkyBitmap);
}
