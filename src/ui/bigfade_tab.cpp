/*
 * Builds the BigFade tab: a column of controls on the left, the scrolling preview on the right,
 * and the connections from the controls to the tab's handlers. Positions are fixed design
 * coordinates, and the anchor given to Place says which edges a control follows when the page is
 * resized. The connections come last, so setting up the controls calls no handler.
 */
#include "ui/bigfade_tab.h"

#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

namespace {

// The buttons share one column, 298 wide and 37 high. Callers step y by 43, which leaves 6 pixels
// between them: 361 + 37 = 398, and the next starts at 404.
QPushButton* PlaceButton(DesignPage* page, int y, const char* name, const char* text)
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
    label2 = MakeLabel(this, "label2", QStringLiteral("Zoom"));
    // MakeLabel has already sized the label to its text, so Place gets that size back with a new
    // corner. The check boxes below are placed the same way.
    Place(label2, QRect(QPoint(17, 281), label2->size()), Anchor::BottomLeft);
    ctrlBigFadeZoom = MakeTrackBar(this, "ctrlBigFadeZoom", 1, 5, 2);
    Place(ctrlBigFadeZoom, QRect(57, 281, 104, 45), Anchor::BottomLeft);
    ctrlBigFadeShowBeachStart = MakeCheckBox(this, "ctrlBigFadeShowBeachStart", "Show Beach Start");
    Place(ctrlBigFadeShowBeachStart, QRect(QPoint(177, 286), ctrlBigFadeShowBeachStart->size()), Anchor::BottomLeft);
    ctrlBigFadeShowWaterStart = MakeCheckBox(this, "ctrlBigFadeShowWaterStart", "Show Water Start");
    Place(ctrlBigFadeShowWaterStart, QRect(QPoint(177, 309), ctrlBigFadeShowWaterStart->size()), Anchor::BottomLeft);
    ctrlColorsFoundText = MakeLabel(this, "ctrlColorsFoundText", QStringLiteral("Colors Found: 0"));
    Place(ctrlColorsFoundText, QRect(QPoint(8, 338), ctrlColorsFoundText->size()), Anchor::BottomLeft);
    ctrlLoadBigFade = PlaceButton(this, 361, "ctrlLoadBigFade", "Load BigFade");
    ctrlLoadBigFadeBitmap = PlaceButton(this, 404, "ctrlLoadBigFadeBitmap", "Load BigFade Bitmap");
    ctrlBigFadeGeneratePal = PlaceButton(this, 447, "ctrlBigFadeGeneratePal", "Add to Palette");
    ctrlBigFadeExport = PlaceButton(this, 490, "ctrlBigFadeExport", "Export");

    // The preview stands against the right edge and scrolls when zoomed.
    flowLayoutPanel3 = new QScrollArea(this);
    flowLayoutPanel3->setObjectName(QStringLiteral("flowLayoutPanel3"));
    flowLayoutPanel3->setFrameShape(QFrame::NoFrame);
    // The alignment shows while the picture is smaller than the viewport; a larger one scrolls.
    flowLayoutPanel3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Place(flowLayoutPanel3, QRect(314, 3, 459, 529), Anchor::DockRight);
    const QColor black(Qt::black);
    ctrlBigFadeSrcBitmap = new PictureBox("ctrlBigFadeSrcBitmap", nullptr, &black);
    // The scroll area does not resize its widget by default, so the picture needs a size of its
    // own before setWidget.
    ctrlBigFadeSrcBitmap->resize(436, 529);
    // setWidget takes ownership, which is why the picture box was made without a parent.
    flowLayoutPanel3->setWidget(ctrlBigFadeSrcBitmap);

    connect(ctrlLoadBigFade, &QPushButton::clicked, this, &BigFadeTab::ctrlLoadBigFade_Click);
    connect(ctrlLoadBigFadeBitmap, &QPushButton::clicked, this, &BigFadeTab::ctrlLoadBigFadeBitmap_Click);
    connect(ctrlBigFadeGeneratePal, &QPushButton::clicked, this, &BigFadeTab::ctrlBigFadeGeneratePal_Click);
    connect(ctrlBigFadeExport, &QPushButton::clicked, this, &BigFadeTab::ctrlBigFadeExport_Click);
    connect(ctrlBigFadeZoom, &QSlider::valueChanged, this, &BigFadeTab::ctrlBigFadeZoom_ValueChanged);
    // Both check boxes share one handler. It takes no argument, so the new state is dropped from
    // the signal and has to be read from the boxes themselves.
    connect(ctrlBigFadeShowBeachStart, &QCheckBox::toggled, this,
            &BigFadeTab::ctrlBigFadeShowBeachStart_CheckedChanged);
    connect(ctrlBigFadeShowWaterStart, &QCheckBox::toggled, this,
            &BigFadeTab::ctrlBigFadeShowBeachStart_CheckedChanged);
}

void BigFadeTab::ctrlLoadBigFade_Click() {}

void BigFadeTab::ctrlLoadBigFadeBitmap_Click() {}

void BigFadeTab::ctrlBigFadeGeneratePal_Click() {}

void BigFadeTab::ctrlBigFadeExport_Click() {}

void BigFadeTab::ctrlGenerateBigFade_Click() {}

void BigFadeTab::ctrlBigFadeZoom_ValueChanged() {}

void BigFadeTab::ctrlBigFadeShowBeachStart_CheckedChanged() {}
