#pragma once

#include "analysis/colour_difference.h"
#include "ui/tabs/design_page.h"

#include <string>

class PictureBox;
class Prompts;
class QPushButton;
class SummaryLabel;

// The Fade tab: the fade table drawn through the palette, loaded and exported,
// its cells inspected under the mouse, its quality summed up and a loaded
// table compared with the palette's; also the Palette tab's Generate Fade.
class FadeTab : public DesignPage {
    Q_OBJECT
public:
    explicit FadeTab(Prompts& prompts);

    QPushButton* ctrlLoadFade;
    QPushButton* ctrlExportFade;
    PictureBox* ctrlFadePic;
    SummaryLabel* ctrlFadeQuality;
    QPushButton* ctrlCompareFade;

    void ctrlLoadFade_Click();
    void ctrlExportFade_Click();
    void ctrlGenerateFade_Click();
    void ctrlCompareFade_Click();
    QString DropFile(const QString& path) override;
    QString Takes() const override;
    // The fade table is rebuilt whenever the palette changes.
    void AfterPaletteChange() override;

private:
    void LoadFadeFile(const std::string& path);
    QString InspectFadeAt(const PictureBox& box, QPointF point, double ratio) const;

    Prompts& prompts_;
    LabConverter converter_;
};
