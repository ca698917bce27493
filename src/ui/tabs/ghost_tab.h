#pragma once

#include "app/globals.h"

#include "analysis/colour_difference.h"
#include "palette/palette.h"
#include "ui/tabs/design_page.h"

#include <cstdint>
#include <string>

class PictureBox;
class Prompts;
class QLabel;
class QPushButton;
class QSlider;
class SummaryLabel;

// The Ghost tab: the ghost table at an opacity, previewed, loaded and
// exported, its cells inspected under the mouse, its quality summed up and a
// loaded table compared with the palette's; also the Palette tab's Generate
// Ghost.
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
    QPushButton* ctrlCompareGhost;
    SummaryLabel* ctrlGhostQuality;
    QLabel* ctrlGhostStale; // shown while the palette or the track bar differs from the table's

    // The opacity track bar's value as the generators take it.
    std::uint8_t Opacity() const;
    // The opacity g_Ghost was built at, or for a loaded file the one that
    // reproduces it best: what the inspector and the summary read it at.
    static std::uint8_t TableOpacity() { return g_State.ghostNote.opacity; }
    // Builds g_Ghost from the palette at the track bar's opacity, as the load
    // step and Update Preview do.
    void BuildTable();

    void ctrlLoadGhost_Click();
    void ctrlExportGhost_Click();
    void ctrlGhostUpdatePreview_Click();
    void ctrlGhostOpacity_ValueChanged();
    void ctrlGenerateGhost_Click();
    void ctrlCompareGhost_Click();
    // g_Ghost now holds the table of opacity; its summary follows.
    void NoteTableOpacity(std::uint8_t opacity);
    QString DropFile(const QString& path) override;
    QString Takes() const override;
    void AfterPaletteChange() override;
    void ShowState() override;

private:
    void LoadGhostFile(const std::string& path);
    void ShowWhetherStale();
    QString InspectGhostAt(const PictureBox& box, QPointF point, double ratio) const;

    Prompts& prompts_;
    LabConverter converter_;
};
