#pragma once

#include "analysis/colour_difference.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/design_page.h"

#include "bmp/image.h"

#include <memory>
#include <optional>
#include <string>

class PictureBox;
class Prompts;
class QLabel;
class ReductionPanel;
class QPainter;
class QPushButton;

// The Sky tab: importing a sky bitmap, adding its colours to the palette,
// loading and exporting the table; also the Palette tab's Generate Sky. The
// preview tells what lies under the mouse.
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
    void ctrlSkyPic_Paint(QPainter& painter);
    void ctrlSkyPalettePic_Paint(QPainter& painter);
    // A sky file (.dat) is loaded and a picture imported, as their buttons do.
    QString DropFile(const QString& path) override;
    QString Takes() const override;

    void ShowState() override;

private:
    void PlaceReductionControls();
    void ImportBitmapFile(const std::string& path);
    // Imports a decoded picture of path; one with too many colours gets the
    // offer to reduce it, and the reduced picture is imported in its place.
    // False when the offer was not taken (or the reduction failed): a
    // picture held before is to stay.
    bool ImportPicture(PictureForImport picture, const std::string& path);
    void LoadSkyFile(const std::string& path);
    QString InspectSkyAt(QPointF point, double ratio) const;

    Prompts& prompts_;
    LabConverter converter_;
    ReductionPanel* reduction_;
};
