#pragma once

#include "ui/design_page.h"

class PictureBox;
class Prompts;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;

// The BigFade tab: importing a BigFade bitmap, adding its colours to the
// palette, loading and exporting the table, with a zoomable preview; also the
// Palette tab's Generate BigFade.
class BigFadeTab : public DesignPage {
    Q_OBJECT
public:
    explicit BigFadeTab(Prompts& prompts);

    PictureBox* ctrlBigFadePalettePic;
    QLabel* label2;
    QSlider* ctrlBigFadeZoom;
    QCheckBox* ctrlBigFadeShowBeachStart;
    QCheckBox* ctrlBigFadeShowWaterStart;
    QLabel* ctrlColorsFoundText;
    QPushButton* ctrlLoadBigFade;
    QPushButton* ctrlLoadBigFadeBitmap;
    QPushButton* ctrlBigFadeGeneratePal;
    QPushButton* ctrlBigFadeExport;
    QScrollArea* flowLayoutPanel3;
    PictureBox* ctrlBigFadeSrcBitmap;

    void ctrlLoadBigFade_Click();
    void ctrlLoadBigFadeBitmap_Click();
    void ctrlBigFadeGeneratePal_Click();
    void ctrlBigFadeExport_Click();
    void ctrlGenerateBigFade_Click();
    void ctrlBigFadeZoom_ValueChanged();
    void ctrlBigFadeShowBeachStart_CheckedChanged();

private:
    Prompts& prompts_;
};
