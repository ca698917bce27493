#include "ui/fade_tab.h"

#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/prompts.h"

#include <QPushButton>

FadeTab::FadeTab(Prompts& prompts) : DesignPage("tabPage7"), prompts_(prompts)
{
    ctrlLoadFade = MakeButton(this, "ctrlLoadFade", "Load Fade");
    Place(ctrlLoadFade, QRect(8, 14, 233, 37));
    ctrlExportFade = MakeButton(this, "ctrlExportFade", "Export Fade");
    Place(ctrlExportFade, QRect(8, 57, 233, 37));
    // Wider than the page at the first size: the rest shows when the window widens.
    ctrlFadePic = new PictureBox("ctrlFadePic", this);
    Place(ctrlFadePic, QRect(8, 127, 1024, 256));

    connect(ctrlLoadFade, &QPushButton::clicked, this, &FadeTab::ctrlLoadFade_Click);
    connect(ctrlExportFade, &QPushButton::clicked, this, &FadeTab::ctrlExportFade_Click);
}

void FadeTab::ctrlLoadFade_Click() {}

void FadeTab::ctrlExportFade_Click() {}

void FadeTab::ctrlGenerateFade_Click() {}
