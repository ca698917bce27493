/*
 * Shows g_BigFadeBitmap or, without one, the loaded g_BigFade table in a zoomable preview, and
 * offers the steps that load, import, export and generate. An import runs from a path through
 * decoding to ImportPicture, which brings the reduction panel, the note, the count label and the
 * preview's size up to date before it deals with the outcome. Loading a table drops the bitmap, so
 * the preview turns to the table. Painting, resizing and the mouse tip share the helpers for
 * source size and placement, which keeps the tip on the cell that is drawn there.
 */
#include "ui/tabs/bigfade_tab.h"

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
#include <QScrollArea>
#include <QSlider>

namespace {

// What the preview shows before its marker rows: a copy of the imported
// bitmap, else the loaded table through the palette; null when there is
// neither.
QImage PreviewSource()
{
    // The bitmap is tested before the table here, in PreviewSourceSize and in InspectBigFadeAt.
    // With another order in one of them, the size or the tip would belong to a picture that is not
    // the one drawn.
    if (g_BigFadeBitmap)
        return BitmapPicture(*g_BigFadeBitmap);
    if (g_BigFade.loaded)
        return TablePicture(TableKind::BigFade, g_BigFade.table, g_Palette.entries);
    return {};
}

// Has to be true in just the cases where PreviewSource has a picture to give: resizing and the
// mouse tip ask here and then use the size or the table without a further test.
bool HasPreviewSource()
{
    return g_BigFadeBitmap || g_BigFade.loaded;
}

// The size of PreviewSource's picture, without building it.
QSize PreviewSourceSize()
{
    if (g_BigFadeBitmap)
        return QSize(g_BigFadeBitmap->Width(), g_BigFadeBitmap->Height());
    // This is also the answer when nothing is loaded, so callers ask HasPreviewSource first.
    return PictureSize(TableKind::BigFade);
}

// Where the preview draws its source: from the top left, zoom pixels a cell.
SharpPlacement PreviewPlacement(QSize source, int zoom, double ratio)
{
    return PlaceSharp(source, QPointF(0, 0), zoom, ratio);
}

// The four buttons differ in height on the page, name and text only. Callers step y by 43, which
// leaves 6 pixels between buttons 37 high.
QPushButton* PlaceBigFadeButton(DesignPage* page, int y, const char* name, const QString& text)
{
    QPushButton* button = MakeButton(page, name, text);
    page->Place(button, QRect(8, y, 298, 37), Anchor::BottomLeftRight);
    return button;
}

} // namespace

BigFadeTab::BigFadeTab(Prompts& prompts) : DesignPage("tabPage2", 3), prompts_(prompts)
{
    ctrlBigFadePalettePic = new PictureBox("ctrlBigFadePalettePic", this);
    Place(ctrlBigFadePalettePic, QRect(20, 9, 256, 256));
    label2 = MakeLabel(this, "label2", tr("Zoom"));
    Place(label2, QRect(QPoint(17, 281), label2->size()), Anchor::BottomLeft);
    ctrlBigFadeZoom = MakeTrackBar(this, "ctrlBigFadeZoom", 1, 5, 2);
    ctrlBigFadeZoom->setAccessibleName(tr("Zoom"));
    Place(ctrlBigFadeZoom, QRect(57, 281, 104, 45), Anchor::BottomLeft);
    ctrlBigFadeShowBeachStart = MakeCheckBox(this, "ctrlBigFadeShowBeachStart", tr("Show Beach Start"));
    Place(ctrlBigFadeShowBeachStart, QRect(QPoint(177, 286), ctrlBigFadeShowBeachStart->size()), Anchor::BottomLeft);
    ctrlBigFadeShowWaterStart = MakeCheckBox(this, "ctrlBigFadeShowWaterStart", tr("Show Water Start"));
    Place(ctrlBigFadeShowWaterStart, QRect(QPoint(177, 309), ctrlBigFadeShowWaterStart->size()), Anchor::BottomLeft);
    ctrlColorsFoundText = MakeLabel(this, "ctrlColorsFoundText", tr("Colors Found: 0"));
    Place(ctrlColorsFoundText, QRect(QPoint(8, 338), ctrlColorsFoundText->size()), Anchor::BottomLeft);
    // Made here, so that Tab reaches them where the eye does: after the check
    // boxes above, before the buttons below.
    PlaceReductionControls();
    ctrlLoadBigFade = PlaceBigFadeButton(this, 361, "ctrlLoadBigFade", tr("Load BigFade"));
    ctrlLoadBigFadeBitmap = PlaceBigFadeButton(this, 404, "ctrlLoadBigFadeBitmap", tr("Load BigFade Bitmap"));
    ctrlBigFadeGeneratePal = PlaceBigFadeButton(this, 447, "ctrlBigFadeGeneratePal", tr("Add to Palette"));
    ctrlBigFadeExport = PlaceBigFadeButton(this, 490, "ctrlBigFadeExport", tr("Export"));

    // The preview stands against the right edge and scrolls when zoomed.
    flowLayoutPanel3 = new QScrollArea(this);
    flowLayoutPanel3->setObjectName(QStringLiteral("flowLayoutPanel3"));
    flowLayoutPanel3->setFrameShape(QFrame::NoFrame);
    flowLayoutPanel3->setAccessibleName(tr("BigFade bitmap"));
    flowLayoutPanel3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Place(flowLayoutPanel3, QRect(314, 3, 459, 529), Anchor::DockRight);
    const QColor black(Qt::black);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // and deletes it.
    ctrlBigFadeSrcBitmap = new PictureBox("ctrlBigFadeSrcBitmap", nullptr, &black);
    // The size the box has until there is a source, since FitPreviewToZoom leaves it alone before
    // that. The scroll area does not resize its widget by default, so sizes set on the box decide
    // what can be scrolled.
    ctrlBigFadeSrcBitmap->resize(436, 529);
    flowLayoutPanel3->setWidget(ctrlBigFadeSrcBitmap);

    ctrlBigFadeSrcBitmap->SetPaintHandler(
        [this](PictureBox&, QPainter& painter) { ctrlBigFadeSrcBitmap_Paint(painter); });
    ctrlBigFadeSrcBitmap->SetHoverHandler(
        [this](PictureBox&, QPointF point, double ratio) { return InspectBigFadeAt(point, ratio); });
    ctrlBigFadePalettePic->SetPaintHandler(
        [this](PictureBox&, QPainter& painter) { ctrlBigFadePalettePic_Paint(painter); });
    // The signals are connected last, when all the controls and reduction_ exist, so no slot can
    // run on a pointer that is not yet set.
    connect(ctrlLoadBigFade, &QPushButton::clicked, this, &BigFadeTab::ctrlLoadBigFade_Click);
    connect(ctrlLoadBigFadeBitmap, &QPushButton::clicked, this, &BigFadeTab::ctrlLoadBigFadeBitmap_Click);
    connect(ctrlBigFadeGeneratePal, &QPushButton::clicked, this, &BigFadeTab::ctrlBigFadeGeneratePal_Click);
    connect(ctrlBigFadeExport, &QPushButton::clicked, this, &BigFadeTab::ctrlBigFadeExport_Click);
    connect(ctrlBigFadeZoom, &QSlider::valueChanged, this, &BigFadeTab::ctrlBigFadeZoom_ValueChanged);
    connect(ctrlBigFadeShowBeachStart, &QCheckBox::toggled, this,
            &BigFadeTab::ctrlBigFadeShowBeachStart_CheckedChanged);
    connect(ctrlBigFadeShowWaterStart, &QCheckBox::toggled, this,
            &BigFadeTab::ctrlBigFadeShowBeachStart_CheckedChanged);
}

// Gives reduction_ its value. The load, import and tip code use the pointer without a test, so
// this has to run in the constructor.
void BigFadeTab::PlaceReductionControls()
{
    reduction_ = new ReductionPanel(this, prompts_, g_State.bigFadeNote, kBigFadeColours, tr("BigFade"));
    // Two lines over the bottom of the colour preview, whose seven rows of
    // colours leave it empty there.
    Place(reduction_->figures, QRect(8, 237, 298, 28));
    Place(reduction_->dither, QRect(QPoint(96, 336), reduction_->dither->size()), Anchor::BottomLeft);
    // Stands 6 pixels to the right of the dither box, whatever the width of its text: with a box
    // 120 wide it starts at x = 96 + 120 + 6 = 222.
    Place(reduction_->saveReduced,
          QRect(QPoint(96 + reduction_->dither->width() + 6, 338), reduction_->saveReduced->sizeHint()),
          Anchor::BottomLeft);
}

// The step names the import as well as the table, because LoadBigFadeFile also drops the imported
// bitmap. A cancelled dialog gives no path and starts no step.
void BigFadeTab::ctrlLoadBigFade_Click()
{
    if (auto path =
            AskOpenPath(prompts_, {tr("Open BigFade"), tr("BigFade") + QStringLiteral("|*.dat"), CurrentFolder(), {}}))
        Step(tr("Load BigFade"), {StatePart::BigFadeTable, StatePart::BigFadeImport}, [&] { LoadBigFadeFile(*path); });
}

void BigFadeTab::LoadBigFadeFile(const std::string& path)
{
    (void)g_BigFade.Load(path);
    // Loading drops the image, also when the file could not be opened.
    g_BigFadeBitmap.reset();
    // Has to follow the reset: the panel is to hear that there is no imported picture any more.
    reduction_->Imported(g_BigFadeBitmap);
    FitPreviewToZoom();
    // A table of the same size as the last source leaves the box's size as it was, and then the
    // resize alone would bring no repaint.
    ctrlBigFadeSrcBitmap->update();
}

void BigFadeTab::ctrlLoadBigFadeBitmap_Click()
{
    if (auto path = AskOpenPath(
            prompts_, {tr("Open BigFade Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"), CurrentFolder(), {}}))
        Step(tr("Load BigFade Bitmap"), {StatePart::BigFadeImport}, [&] { ImportBitmapFile(*path); });
}

// Used by the button and by a dropped file. Decoding comes before anything shared is touched, so a
// file that cannot be read leaves the present picture and its note in place.
void BigFadeTab::ImportBitmapFile(const std::string& path)
{
    PictureForImport picture = DecodeForImport(prompts_, path, {kBigFadeWidth, kBigFadeHeight});
    if (picture.Refused())
        return;
    ImportKeepingHeld(
        StatePart::BigFadeImport,
        [&] {
            // Written inside the callback, after ImportKeepingHeld has taken its snapshot; a name
            // set before that could not be undone by the restore.
            g_State.bigFadeNote.file = path;
            return ImportPicture(std::move(picture), path);
        },
        [this] { ShowState(); });
}

bool BigFadeTab::ImportPicture(PictureForImport picture, const std::string& path)
{
    // With wrongSize set there is no image, only a size, so the import that reads pixels must not
    // be called.
    const ImportOutcome outcome = picture.wrongSize ? RejectBigFadeBitmapForSize() : ImportBigFadeBitmap(picture.image);
    reduction_->Imported(g_BigFadeBitmap);
    // The outcome goes into the note before ShowCount, which draws the label from the note. Both
    // run for refusals too, so the label also tells of a refused picture.
    NoteBigFadeOutcome(g_State.bigFadeNote, outcome);
    ShowCount();
    LogRefusal("BigFade bitmap", path, picture.pixels, outcome);
    // Whatever the outcome the source may have changed; the size follows it.
    FitPreviewToZoom();
    const QString message = CoreText(outcome.message);
    switch (outcome.result) {
    case ImportResult::RejectedForSize:
        prompts_.Error(message);
        break;
    case ImportResult::TooManyColours:
        // The reduced picture goes through the whole import again, so the panel, the note and the
        // count end up describing it and not the refused one. The image is moved away only here,
        // after its last use in this call.
        if (std::shared_ptr<const Image> reduced = reduction_->OfferReduction(std::move(picture.image), message))
            return ImportPicture(PictureForImport::Decoded(std::move(reduced)), path);
        return false;
    case ImportResult::TooFewColours:
        prompts_.Error(message);
        break;
    case ImportResult::Accepted:
        ctrlBigFadeSrcBitmap->update();
        ctrlBigFadePalettePic->update();
        break;
    }
    // Refusals for size or for too few colours end here as well. ImportKeepingHeld restores only
    // on false, so after them the state stays as the import left it.
    return true;
}

void BigFadeTab::ctrlBigFadeGeneratePal_Click()
{
    Step(tr("Add to Palette"), {StatePart::Palette, StatePart::Fade}, [this] {
        // A failure shows its box and leaves early, so paletteChanged goes out only when the
        // colours are in the palette, and listeners find them there.
        if (const Outcome<> added = AddBigFadeColorsToPalette(); !added) {
            prompts_.Error(CoreText(added.Message()));
            return;
        }
        LogPrintf("Added the colours of the BigFade bitmap to palette entries 0 to %d\n", kBigFadeColours - 1);
        emit paletteChanged();
    });
}

void BigFadeTab::ctrlBigFadeExport_Click()
{
    // Writes the table through the palette, not the imported bitmap, even while the preview is
    // showing that bitmap.
    if (auto path = AskSavePath(prompts_, {tr("Save BigFade Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"),
                                           OutputFolder(), FilePrefix(TableKind::BigFade)}))
        (void)g_BigFade.Export(*path, g_Palette.entries);
}

void BigFadeTab::ctrlGenerateBigFade_Click()
{
    // Tested before the dialog, so that nobody picks a file name in vain; the bitmap is also
    // dereferenced below without a further test.
    if (!g_BigFadeBitmap) {
        prompts_.Error(tr("No BigFade bitmap loaded!"));
        return;
    }
    if (auto path = AskSavePath(prompts_, {tr("Generate BigFade"), tr("BigFade") + QStringLiteral("|*.dat"),
                                           OutputFolder(), FilePrefix(TableKind::BigFade)}))
        if (g_BigFade.Generate(*path, g_Palette, *g_BigFadeBitmap).Ok())
            WarnOfMissingColours(prompts_, CurrentBigFadeColoursWarning());
}

// Also called by ShowState with the zoom unchanged. The update is needed beside the resize,
// because a new source can have the size of the old one, or there may be no source left and the
// old picture has to go.
void BigFadeTab::ctrlBigFadeZoom_ValueChanged()
{
    FitPreviewToZoom();
    ctrlBigFadeSrcBitmap->update();
}

// Serves both check boxes: the paint handler reads the two of them itself, so a repaint is all
// that either needs.
void BigFadeTab::ctrlBigFadeShowBeachStart_CheckedChanged()
{
    ctrlBigFadeSrcBitmap->update();
}

void BigFadeTab::FitPreviewToZoom()
{
    if (!HasPreviewSource())
        return;
    // A source of 256 x 1152 cells at zoom 5 makes the box 1280 x 5760.
    ctrlBigFadeSrcBitmap->resize(PreviewSourceSize() * ctrlBigFadeZoom->value());
}

void BigFadeTab::ctrlBigFadeSrcBitmap_Paint(QPainter& painter)
{
    // Built anew for each paint, so the marker rows go into this copy only and are gone at the
    // next paint once their box is cleared.
    QImage source = PreviewSource();
    if (source.isNull())
        return; // the black background and the last size stay
    // Striped at source size, before the scaling, so a marker grows with the zoom: at zoom 3 row
    // 150 starts 450 pixels down and is 3 pixels high.
    if (ctrlBigFadeShowBeachStart->isChecked())
        StripeRow(source, kBeachStartRow);
    if (ctrlBigFadeShowWaterStart->isChecked())
        StripeRow(source, kWaterStartRow);
    // Qt scales this format fastest: a 1280 x 5760 paint in about a third less time.
    source.convertTo(QImage::Format_ARGB32_Premultiplied);
    painter.fillRect(ctrlBigFadeSrcBitmap->rect(), ctrlBigFadeSrcBitmap->palette().base());
    DrawPlaced(painter, source, PreviewPlacement(source.size(), ctrlBigFadeZoom->value(), PaintRatio(painter)));
}

QString BigFadeTab::InspectBigFadeAt(QPointF point, double ratio) const
{
    if (!HasPreviewSource())
        return {};
    // Takes the size without building the picture, as this runs while the mouse moves. At zoom 2
    // and a ratio of 1 the point (21, 255) lies in cell (10, 127), on the water start row.
    const std::optional<QPoint> cell =
        CellAt(PreviewPlacement(PreviewSourceSize(), ctrlBigFadeZoom->value(), ratio), point);
    if (!cell)
        return {};
    if (g_BigFadeBitmap)
        return BitmapPixelTip(TableKind::BigFade, *g_BigFadeBitmap, *cell) +
               reduction_->ChangeAt(g_BigFadeBitmap, *cell);
    return CellTip(TableKind::BigFade, g_BigFade.table, *cell, 0, converter_);
}

void BigFadeTab::ctrlBigFadePalettePic_Paint(QPainter& painter)
{
    // The grid comes from g_BigFadePalette, while the table's preview is coloured with g_Palette.
    DrawFittedCentred(painter, *ctrlBigFadePalettePic,
                      PaletteGridPicture(g_BigFadePalette.entries, 0, kBigFadeColours));
}

QString BigFadeTab::Takes() const
{
    return tr("a BigFade file (.dat) or a BigFade bitmap");
}

QString BigFadeTab::DropFile(const QString& path)
{
    // The text is returned only for a file of the wrong kind; a picture that fails later is
    // reported by ImportBitmapFile in its own box.
    return DropTableOrBitmap(
        path, [this](const std::string& file) { LoadBigFadeFile(file); },
        [this](const std::string& file) { ImportBitmapFile(file); },
        tr("Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab."));
}

void BigFadeTab::ShowCount()
{
    ShowImportCount(*ctrlColorsFoundText, g_State.bigFadeNote);
}

// Draws the tab from the globals and changes none of them, so it can follow a restore, as in
// ImportBitmapFile.
void BigFadeTab::ShowState()
{
    ShowCount();
    reduction_->Show(g_BigFadeBitmap);
    // Called directly because the slider has not moved and sends no signal, though the source may
    // have another size now.
    ctrlBigFadeZoom_ValueChanged();
}
