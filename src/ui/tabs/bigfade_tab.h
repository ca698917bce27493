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
class QCheckBox;
class ReductionPanel;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QSlider;

// The BigFade tab: importing a BigFade bitmap, adding its colours to the
// palette, loading and exporting the table, with a zoomable preview; also the
// Palette tab's Generate BigFade. The preview tells what lies under the mouse.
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
    void ctrlBigFadeSrcBitmap_Paint(QPainter& painter);
    void ctrlBigFadePalettePic_Paint(QPainter& painter);
    // A BigFade file (.dat) is loaded and a picture imported, as their buttons do.
    QString DropFile(const QString& path) override;
    QString Takes() const override;

    void ShowState() override;

    // The preview's rows that mark where the water and the beach start.
    static constexpr int kWaterStartRow = 127;
    static constexpr int kBeachStartRow = 150;

private:
    void PlaceReductionControls();
    void ImportBitmapFile(const std::string& path);
    // Imports a decoded picture of path; one with too many colours gets the
    // offer to reduce it, and the reduced picture is imported in its place.
    // False when the offer was not taken (or the reduction failed): a
    // picture held before is to stay.
    bool ImportPicture(PictureForImport picture, const std::string& path);
    void LoadBigFadeFile(const std::string& path);
    // Gives the preview the size of its source at the current zoom, so that
    // its panel scrolls; with no source it keeps its last size.
    void FitPreviewToZoom();
    QString InspectBigFadeAt(QPointF point, double ratio) const;

    // The count label, drawn from the import's note.
    void ShowCount();

    Prompts& prompts_;
    LabConverter converter_;
    ReductionPanel* reduction_;
};
