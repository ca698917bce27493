#pragma once

#include "ui/design_page.h"

#include <cstdint>
#include <functional>

class PictureBox;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;

// The Palette tab: the palette as a 16 x 16 grid, loading and saving it, and
// one button per generator, Generate everything the largest. The buttons of
// the other tables' generators are wired to their own tabs' handlers.
class PaletteTab : public DesignPage {
    Q_OBJECT
public:
    explicit PaletteTab(Prompts& prompts);

    QPushButton* ctrlLoadPalette;
    PictureBox* ctrlPalettePic;
    QPushButton* ctrlGeneratePalette;
    QPushButton* button1;
    QPushButton* ctrlGenerateBigFade;
    QPushButton* ctrlGenerateFade;
    QPushButton* ctrlGenerateSky;
    QPushButton* ctrlGenerateAlphaGlobalPalette;
    QPushButton* ctrlGenerateGhost;
    QPushButton* ctrlGenerateCliff;
    QPushButton* ctrlGenerateAll;
    QLabel* label3;
    QLineEdit* ctrlGenerateEverything;

    // The Ghost tab's opacity, which Generate everything writes its ghost at.
    std::function<std::uint8_t()> ghostOpacity;

    void ctrlLoadPalette_Click();
    void ctrlGeneratePalette_Click();
    void ctrlExportPalette_Click();
    void ctrlGenerateAll_Click();
    QString DropFile(const QString& path) override;

private:
    void LoadPaletteFile(const std::string& path);

    Prompts& prompts_;
};
