#pragma once

#include "ui/tabs/design_page.h"

#include <array>
#include <string>

class Prompts;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class SummaryLabel;
class Swatch;

// The Alpha tab: the sixteen effect colours with their presets, and alpha
// tables built for the game's palettes in input-files; also the Palette
// tab's Generate Alpha, whose table's quality the tab sums up.
class AlphaTab : public DesignPage {
    Q_OBJECT
public:
    explicit AlphaTab(Prompts& prompts);

    QWidget* flowLayoutPanel1;
    std::array<Swatch*, 16> AlphaPicture; // AlphaPicture1 ... AlphaPicture16
    QPushButton* ctrlAlphaSaveRGB;
    QPushButton* ctrlAlphaLoadRGB;
    QWidget* flowLayoutPanel2;
    QListWidget* ctrlAlphaRGBList;
    QGroupBox* groupBox1;
    QComboBox* ctrlAlphaInputPal;
    QPushButton* ctrlCreateAlphaDat;
    QPushButton* ctrlCreateAlphaDatAll;
    QCheckBox* ctrlAlphaGenerateBitmapPreview;
    QComboBox* ctrlAlphaInputAlpha;
    QPushButton* ctrlCreateAlphaBitmap;
    QPushButton* ctrlCreateAlphaBitmapAll;
    QPushButton* ctrlAlphaRefresh;
    SummaryLabel* ctrlAlphaQuality;

    // The tab's part of the window's load step: the game files of
    // input-files in the two boxes, the colour list and the swatches.
    void LoadStep();
    void FillAlphaRGBList();
    void PaintSwatches();

    void AlphaPicture1_MouseClick(Swatch* swatch);
    void AlphaPicture1_MouseEnter(Swatch* swatch);
    void ctrlAlphaSaveRGB_Click();
    void ctrlAlphaLoadRGB_Click();
    void ctrlCreateAlphaDat_Click();
    void ctrlCreateAlphaDatAll_Click();
    void ctrlCreateAlphaBitmap_Click();
    void ctrlCreateAlphaBitmapAll_Click();
    // Lists input-files again, for files put there since the start.
    void ctrlAlphaRefresh_Click();
    void ctrlGenerateAlphaGlobalPalette_Click();
    // g_Alpha now holds the table of another palette, or of the window's.
    void AlphaTableFrom(bool windowPalette);
    QString DropFile(const QString& path) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString Takes() const override;
    void AfterPaletteChange() override;
    // Puts a button of another part of the window into the group box, after
    // the tab's own.
    void PlaceInGroupBox(QPushButton* button);

private:
    void BuildSwatchPanel();
    void BuildColourList();
    void BuildGroupBox();
    void LineUpGroupBox();
    void LoadPresetFile(const std::string& path);
    void RunForEveryItemLastFirst(QComboBox* box, void (AlphaTab::*handler)());

    Prompts& prompts_;
    // Only a table made from g_Palette can be measured against it: the
    // tab's own buttons make and read tables of the game's palettes.
    bool alphaFromWindowPalette_ = false;
    QPushButton* groupBoxExtra_ = nullptr;
};
