/*
 * Shows the global ghost table and keeps two opacities apart: the track bar's, in
 * g_State.ghostOpacity, and the table's own, in g_State.ghostNote beside the palette the table
 * belongs to. Moving the bar or changing the palette leaves the table alone and only brings up the
 * stale marker; BuildTable makes the two agree again. Code that replaces the table has to call
 * NoteTableOpacity afterwards, because the marker, the summary and the hover tips read that note.
 */
#include "ui/tabs/ghost_tab.h"

#include "analysis/table_compare.h"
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

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>

namespace {

// A free function has no tr of its own, so the class name is given as the context to keep this
// text among the tab's other translations.
QString OpacityText(int opacity)
{
    return QCoreApplication::translate("GhostTab", "Opacity: %1").arg(opacity);
}

} // namespace

GhostTab::GhostTab(Prompts& prompts) : DesignPage("tabPage5"), prompts_(prompts)
{
    ctrlLoadGhost = MakeButton(this, "ctrlLoadGhost", tr("Load Ghost"));
    Place(ctrlLoadGhost, QRect(8, 12, 242, 37));
    ctrlGhostPic = new PictureBox("ctrlGhostPic", this);
    Place(ctrlGhostPic, QRect(256, 10, 512, 512));
    ctrlExportGhost = MakeButton(this, "ctrlExportGhost", tr("Export Ghost"));
    Place(ctrlExportGhost, QRect(8, 55, 242, 37));
    ctrlGhostUpdatePreview = MakeButton(this, "ctrlGhostUpdatePreview", tr("Update Preview"));
    Place(ctrlGhostUpdatePreview, QRect(8, 98, 242, 37));
    ctrlGhostOpacityText = MakeLabel(this, "ctrlGhostOpacityText", OpacityText(kDefaultGhostOpacity));
    // As wide as the track bar, so that "Opacity: 100" still shows whole
    // after the page is resized back to its placed rectangles.
    Place(ctrlGhostOpacityText, QRect(5, 142, 239, ctrlGhostOpacityText->height()));
    ctrlGhostOpacity = MakeTrackBar(this, "ctrlGhostOpacity", 0, 100, kDefaultGhostOpacity);
    ctrlGhostOpacity->setAccessibleName(tr("Opacity"));
    Place(ctrlGhostOpacity, QRect(8, 158, 239, 45));
    ctrlCompareGhost = MakeButton(this, "ctrlCompareGhost", tr("Compare with Palette"));
    Place(ctrlCompareGhost, QRect(8, 215, 242, 37));
    ctrlGhostQuality = new SummaryLabel("ctrlGhostQuality", this,
                                        [] { return QualityLine(TableKind::Ghost, g_Ghost.table, TableOpacity()); });
    Place(ctrlGhostQuality, QRect(8, 262, 242, 90));
    ctrlGhostStale = MakeStaleMarker(this, "ctrlGhostStale");
    Place(ctrlGhostStale, QRect(8, 358, 242, 75));

    ctrlGhostPic->SetPaintHandler([](PictureBox& box, QPainter& painter) {
        DrawFittedCentred(painter, box, TablePicture(TableKind::Ghost, g_Ghost.table, g_Palette.entries));
    });
    ctrlGhostPic->SetHoverHandler(
        [this](PictureBox& box, QPointF point, double ratio) { return InspectGhostAt(box, point, ratio); });
    connect(ctrlLoadGhost, &QPushButton::clicked, this, &GhostTab::ctrlLoadGhost_Click);
    connect(ctrlExportGhost, &QPushButton::clicked, this, &GhostTab::ctrlExportGhost_Click);
    connect(ctrlGhostUpdatePreview, &QPushButton::clicked, this, &GhostTab::ctrlGhostUpdatePreview_Click);
    // Connected after the bar has its default value, so building the tab does not write to
    // g_State.ghostOpacity.
    connect(ctrlGhostOpacity, &QSlider::valueChanged, this, &GhostTab::ctrlGhostOpacity_ValueChanged);
    connect(ctrlCompareGhost, &QPushButton::clicked, this, &GhostTab::ctrlCompareGhost_Click);
}

std::uint8_t GhostTab::Opacity() const
{
    // Read from the state, not from the slider, so it is already right after an undo, before
    // ShowState has moved the slider.
    return g_State.ghostOpacity;
}

void GhostTab::BuildTable()
{
    g_Ghost.UpdateTable(g_Palette, Opacity());
    // Has to follow the rebuild, as it records what the table was made from. The preview is not
    // repainted here; that is left to the caller.
    NoteTableOpacity(Opacity());
}

void GhostTab::NoteTableOpacity(std::uint8_t opacity)
{
    // Takes the palette as it stands now, so call this before the palette changes again. A loaded
    // file thus counts as belonging to the current palette and goes stale at the next change.
    g_State.ghostNote = {g_Palette.entries, opacity};
    ShowWhetherStale();
    ctrlGhostQuality->RefreshLater();
}

void GhostTab::ShowState()
{
    // If the value differs, the slider's signal runs ctrlGhostOpacity_ValueChanged, which writes
    // the same number back to the state. If it does not differ there is no signal, which is why
    // the label and the marker are also set below.
    ctrlGhostOpacity->setValue(g_State.ghostOpacity);
    ctrlGhostOpacityText->setText(OpacityText(ctrlGhostOpacity->value()));
    ShowWhetherStale();
    ctrlGhostQuality->RefreshLater();
}

void GhostTab::ShowWhetherStale()
{
    // The two causes are independent and both can be listed. With an unchanged palette, a table of
    // opacity 50 and the bar at 70, the marker names 50 and 70 and then points to Update Preview.
    // With no cause the list stays empty and the marker is hidden.
    QStringList changed;
    const std::uint8_t tableOpacity = TableOpacity();
    if (g_State.ghostNote.StaleFor(g_Palette.entries))
        changed << tr("The palette has changed since this ghost table was made.");
    if (Opacity() != tableOpacity)
        changed << tr("The table is of opacity %1, the track bar says %2.").arg(tableOpacity).arg(Opacity());
    if (!changed.isEmpty())
        changed << tr("Update Preview brings it up to date.");
    ctrlGhostStale->setText(changed.join(QLatin1Char(' ')));
    ctrlGhostStale->setVisible(!changed.isEmpty());
}

QString GhostTab::InspectGhostAt(const PictureBox& box, QPointF point, double ratio) const
{
    // The same fitted placement as the paint handler's, so that the point maps to the cell drawn
    // there. The tip is worked out at the table's opacity, since the bar may have moved since the
    // table was made.
    const std::optional<QPoint> cell =
        CellAt(PlaceFittedCentred(box.size(), PictureSize(TableKind::Ghost), ratio), point);
    return cell ? CellTip(TableKind::Ghost, g_Ghost.table, *cell, TableOpacity(), converter_) : QString();
}

void GhostTab::ctrlLoadGhost_Click()
{
    if (auto path =
            AskOpenPath(prompts_, {tr("Open Ghost"), tr("Ghost") + QStringLiteral("|*.dat"), CurrentFolder(), {}}))
        Step(tr("Load Ghost"), {StatePart::Ghost}, [&] { LoadGhostFile(*path); });
}

void GhostTab::LoadGhostFile(const std::string& path)
{
    // The file says nothing of its opacity; it is found once, here.
    if (g_Ghost.Load(path)) {
        // The search uses the current palette. If the best match is 40 but not exact and the bar
        // stands at 60, the table is noted as 40 and the bar stays, so the marker reports the
        // difference. After a failed load the note and the bar keep their values.
        const OpacityMatch match = FindGhostOpacity(g_Palette, g_Ghost.table);
        // Noted before the bar moves, so that the bar's handler already compares with the new
        // table's opacity.
        NoteTableOpacity(match.opacity);
        // The track bar then says what reproduces the table; nothing is rebuilt.
        if (match.Exact())
            ctrlGhostOpacity->setValue(match.opacity);
    }
    ctrlGhostPic->update();
}

void GhostTab::ctrlExportGhost_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Save Ghost Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"),
                                           OutputFolder(), FilePrefix(TableKind::Ghost)}))
        (void)g_Ghost.Export(*path, g_Palette.entries);
}

void GhostTab::ctrlGhostUpdatePreview_Click()
{
    Step(tr("Update Preview"), {StatePart::Ghost}, [this] {
        // The rebuild and the repaint share one action, so the repaint follows the new table
        // whenever the runner calls it.
        BuildTable();
        ctrlGhostPic->update();
    });
}

// Only the label follows the track bar; the table waits for Update Preview.
void GhostTab::ctrlGhostOpacity_ValueChanged()
{
    // The bar runs from 0 to 100, so the value fits in eight bits. The summary needs no refresh
    // here, because it reads the table's opacity, which has not changed.
    g_State.ghostOpacity = static_cast<std::uint8_t>(ctrlGhostOpacity->value());
    ctrlGhostOpacityText->setText(OpacityText(ctrlGhostOpacity->value()));
    ShowWhetherStale();
}

void GhostTab::ctrlGenerateGhost_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Generate Ghost"), tr("Ghost") + QStringLiteral("|*.dat"), OutputFolder(),
                                           FilePrefix(TableKind::Ghost)})) {
        (void)g_Ghost.Generate(*path, g_Palette, Opacity());
        NoteTableOpacity(Opacity());
    }
}

void GhostTab::ctrlCompareGhost_Click()
{
    ShowComparisonWithPalette(prompts_, TableKind::Ghost, g_Ghost.table);
}

QString GhostTab::Takes() const
{
    return tr("a ghost file (.dat)");
}

QString GhostTab::DropFile(const QString& path)
{
    return DropTableFile(
        path, [this](const std::string& file) { LoadGhostFile(file); },
        tr("Only a ghost file (.dat) can be dropped on the Ghost tab."));
}

void GhostTab::AfterPaletteChange()
{
    // Unlike the fade table, this one keeps its cells when the palette changes; the marker tells
    // the user until the table is replaced.
    ShowWhetherStale();
    ctrlGhostQuality->RefreshLater();
}
