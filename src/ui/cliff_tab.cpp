/*
 * Builds the cliff tab, with four buttons stacked on the left and the table's picture with a note
 * under it on the right, then connects each button to its handler.
 */
#include "ui/cliff_tab.h"

#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/prompts.h"

#include <QLabel>
#include <QPushButton>

CliffTab::CliffTab(Prompts& prompts) : DesignPage("tabPage6"), prompts_(prompts)
{
    ctrlCliffRegenerate = MakeButton(this, "ctrlCliffRegenerate", "Regenerate Cliff");
    // The buttons step by 43: 37 high with a gap of 6. They end at x = 8 + 229 = 237, and the
    // picture starts 6 further on, at 243.
    Place(ctrlCliffRegenerate, QRect(8, 18, 229, 37));
    ctrlCliffPic = new PictureBox("ctrlCliffPic", this);
    Place(ctrlCliffPic, QRect(243, 18, 512, 256));
    ctrlCliffLoad = MakeButton(this, "ctrlCliffLoad", "Load Cliff");
    Place(ctrlCliffLoad, QRect(8, 61, 229, 37));
    ctrlLoadCliffBitmap = MakeButton(this, "ctrlLoadCliffBitmap", "Load Cliff Bitmap");
    Place(ctrlLoadCliffBitmap, QRect(8, 104, 229, 37));
    ctrlCliffExport = MakeButton(this, "ctrlCliffExport", "Export Cliff");
    Place(ctrlCliffExport, QRect(8, 147, 229, 37));
    label1 = MakeLabel(this, "label1", QStringLiteral("Current Cliff generation algorithm is suboptimal."));
    // The palette is a copy, so the changed colour has to be set back on the label. Text stays
    // black whatever the theme's text colour is.
    QPalette black = label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label1->setPalette(black);
    Place(label1, QRect(QPoint(530, 277), label1->size()));

    connect(ctrlCliffRegenerate, &QPushButton::clicked, this, &CliffTab::ctrlCliffRegenerate_Click);
    connect(ctrlCliffLoad, &QPushButton::clicked, this, &CliffTab::ctrlCliffLoad_Click);
    connect(ctrlLoadCliffBitmap, &QPushButton::clicked, this, &CliffTab::ctrlLoadCliffBitmap_Click);
    connect(ctrlCliffExport, &QPushButton::clicked, this, &CliffTab::ctrlCliffExport_Click);
}

void CliffTab::ctrlCliffRegenerate_Click() {}

void CliffTab::ctrlCliffLoad_Click() {}

void CliffTab::ctrlLoadCliffBitmap_Click() {}

void CliffTab::ctrlCliffExport_Click() {}

void CliffTab::ctrlGenerateCliff_Click() {}
