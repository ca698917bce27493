#pragma once

#include "ui/design_page.h"

class PictureBox;
class Prompts;
class QLabel;
class QPushButton;

// The Sky tab: importing a sky bitmap, adding its colours to the palette,
// loading and exporting the table; also the Palette tab's Generate Sky.
class SkyTab : public DesignPage {
    Q_OBJECT
public:
    explicit SkyTab(Prompts& prompts);

    PictureBox* ctrlSkyPalettePic;
    PictureBox* ctrlSkyPic;
    QLabel* ctrlColorsFoundSky;
    QPushButton* ctrlLoadSky;
    QPushButton* ctrlLoadSkyBitmap;
    QPushButton* ctrlSkyGeneratePal;
    QPushButton* ctrlExportSky;

    void ctrlLoadSky_Click();
    void ctrlLoadSkyBitmap_Click();
    void ctrlSkyGeneratePal_Click();
    void ctrlExportSky_Click();
    void ctrlGenerateSky_Click();

private:
    Prompts& prompts_;
};
