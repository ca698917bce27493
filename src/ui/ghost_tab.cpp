/*
 * Places the page's controls at fixed positions and keeps the opacity label in step with a slider
 * from 0 to 100. The slider itself holds the opacity: Opacity() reads it on each call, and
 * MainForm hands that to the Palette tab as its ghostOpacity.
 */
#include "ui/ghost_tab.h"

#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

GhostTab::GhostTab(Prompts& prompts) : DesignPage("tabPage5"), prompts_(prompts)
{
    ctrlLoadGhost = MakeButton(this, "ctrlLoadGhost", "Load Ghost");
    Place(ctrlLoadGhost, QRect(8, 12, 242, 37));
    ctrlGhostPic = new PictureBox("ctrlGhostPic", this);
    Place(ctrlGhostPic, QRect(256, 10, 512, 512));
    ctrlExportGhost = MakeButton(this, "ctrlExportGhost", "Export Ghost");
    Place(ctrlExportGhost, QRect(8, 55, 242, 37));
    ctrlGhostUpdatePreview = MakeButton(this, "ctrlGhostUpdatePreview", "Update Preview");
    Place(ctrlGhostUpdatePreview, QRect(8, 98, 242, 37));
    // Repeats the slider's starting value by hand: valueChanged is connected further down, so it
    // cannot set the label at the start.
    ctrlGhostOpacityText = MakeLabel(this, "ctrlGhostOpacityText", QStringLiteral("Opacity: 66"));
    Place(ctrlGhostOpacityText, QRect(QPoint(5, 142), ctrlGhostOpacityText->size()));
    ctrlGhostOpacity = MakeTrackBar(this, "ctrlGhostOpacity", 0, 100, 66);
    Place(ctrlGhostOpacity, QRect(8, 158, 239, 45));

    connect(ctrlLoadGhost, &QPushButton::clicked, this, &GhostTab::ctrlLoadGhost_Click);
    connect(ctrlExportGhost, &QPushButton::clicked, this, &GhostTab::ctrlExportGhost_Click);
    connect(ctrlGhostUpdatePreview, &QPushButton::clicked, this, &GhostTab::ctrlGhostUpdatePreview_Click);
    connect(ctrlGhostOpacity, &QSlider::valueChanged, this, &GhostTab::ctrlGhostOpacity_ValueChanged);
}

std::uint8_t GhostTab::Opacity() const
{
    // The slider's range ends at 100, so the value fits a byte.
    return static_cast<std::uint8_t>(ctrlGhostOpacity->value());
}

void GhostTab::ctrlLoadGhost_Click() {}

void GhostTab::ctrlExportGhost_Click() {}

void GhostTab::ctrlGhostUpdatePreview_Click() {}

void GhostTab::ctrlGhostOpacity_ValueChanged()
{
    ctrlGhostOpacityText->setText(QStringLiteral("Opacity: %1").arg(ctrlGhostOpacity->value()));
    // Going from 66 to 100 adds a digit, which the label's old width could cut off.
    ctrlGhostOpacityText->adjustSize();
}

void GhostTab::ctrlGenerateGhost_Click() {}
