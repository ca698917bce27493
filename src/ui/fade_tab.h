#pragma once

#include "ui/design_page.h"

#include <string>

class PictureBox;
class Prompts;
class QPushButton;

// The Fade tab: the fade table drawn through the palette, loaded and exported;
// also the Palette tab's Generate Fade.
class FadeTab : public DesignPage {
    Q_OBJECT
public:
    explicit FadeTab(Prompts& prompts);

    QPushButton* ctrlLoadFade;
    QPushButton* ctrlExportFade;
    PictureBox* ctrlFadePic;

    void ctrlLoadFade_Click();
    void ctrlExportFade_Click();
    void ctrlGenerateFade_Click();
    QString DropFile(const QString& path) override;

private:
    void LoadFadeFile(const std::string& path);

    Prompts& prompts_;
};
