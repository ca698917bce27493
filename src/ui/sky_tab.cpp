/*
 * Builds the Sky tab at fixed design coordinates: two picture boxes side by side, then a label and
 * a column of four buttons at the lower left. Each button is connected to its handler once it
 * exists, since connect needs a live sender.
 */
#include "ui/sky_tab.h"

#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/prompts.h"

#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* PlaceButton(DesignPage* page, int y, const char* name, const char* text)
{
    QPushButton* button = MakeButton(page, name, text);
    // Callers step y by 48 (337, 385, 433, 481), which leaves 6 pixels between buttons 42 high.
    page->Place(button, QRect(8, y, 242, 42), Anchor::BottomLeft);
    return button;
}

} // namespace

SkyTab::SkyTab(Prompts& prompts) : DesignPage("tabPage3"), prompts_(prompts)
{
    ctrlSkyPalettePic = new PictureBox("ctrlSkyPalettePic", this);
    Place(ctrlSkyPalettePic, QRect(0, 11, 256, 256));
    const QColor black(Qt::black);
    ctrlSkyPic = new PictureBox("ctrlSkyPic", this, &black);
    // Starts at x 256, where the palette picture ends, so the two touch without overlapping.
    Place(ctrlSkyPic, QRect(256, 11, 512, 512));
    ctrlColorsFoundSky = MakeLabel(this, "ctrlColorsFoundSky", QStringLiteral("Colors Found: 0"));
    // Only the position is set here; the label keeps the size it was made with.
    Place(ctrlColorsFoundSky, QRect(QPoint(8, 321), ctrlColorsFoundSky->size()), Anchor::BottomLeft);
    ctrlLoadSky = PlaceButton(this, 337, "ctrlLoadSky", "Load Sky");
    ctrlLoadSkyBitmap = PlaceButton(this, 385, "ctrlLoadSkyBitmap", "Load Sky Bitmap");
    ctrlSkyGeneratePal = PlaceButton(this, 433, "ctrlSkyGeneratePal", "Add to Palette");
    ctrlExportSky = PlaceButton(this, 481, "ctrlExportSky", "Export Sky");

    connect(ctrlLoadSky, &QPushButton::clicked, this, &SkyTab::ctrlLoadSky_Click);
    connect(ctrlLoadSkyBitmap, &QPushButton::clicked, this, &SkyTab::ctrlLoadSkyBitmap_Click);
    connect(ctrlSkyGeneratePal, &QPushButton::clicked, this, &SkyTab::ctrlSkyGeneratePal_Click);
    connect(ctrlExportSky, &QPushButton::clicked, this, &SkyTab::ctrlExportSky_Click);
}

void SkyTab::ctrlLoadSky_Click() {}

void SkyTab::ctrlLoadSkyBitmap_Click() {}

void SkyTab::ctrlSkyGeneratePal_Click() {}

void SkyTab::ctrlExportSky_Click() {}

void SkyTab::ctrlGenerateSky_Click() {}
