#pragma once

#include "ui/design_page.h"

#include <cstdint>
#include <string>

class PictureBox;
class Prompts;
class QLabel;
class QPushButton;
class QSlider;

// The Ghost tab: the ghost table at an opacity, previewed, loaded and
// exported; also the Palette tab's Generate Ghost.
class GhostTab : public DesignPage {
    Q_OBJECT
public:
    explicit GhostTab(Prompts& prompts);

    QPushButton* ctrlLoadGhost;
    PictureBox* ctrlGhostPic;
    QPushButton* ctrlExportGhost;
    QPushButton* ctrlGhostUpdatePreview;
    QLabel* ctrlGhostOpacityText;
    QSlider* ctrlGhostOpacity;

    // The opacity track bar's value as the generators take it.
    std::uint8_t Opacity() const;

    void ctrlLoadGhost_Click();
    void ctrlExportGhost_Click();
    void ctrlGhostUpdatePreview_Click();
    void ctrlGhostOpacity_ValueChanged();
    void ctrlGenerateGhost_Click();
    QString DropFile(const QString& path) override;

private:
    void LoadGhostFile(const std::string& path);

    Prompts& prompts_;
};
