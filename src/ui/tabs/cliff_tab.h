#pragma once

#include "analysis/colour_difference.h"
#include "app/globals.h"
#include "ui/tabs/design_page.h"

#include <string>

class PictureBox;
class Prompts;
class QLabel;
class QPushButton;
class SummaryLabel;

// The Cliff tab: the cliff table regenerated, loaded, converted from a
// bitmap and written, its cells inspected under the mouse, its quality summed
// up and a loaded table compared with the palette's; also the Palette tab's
// Generate Cliff.
class CliffTab : public DesignPage {
    Q_OBJECT
public:
    explicit CliffTab(Prompts& prompts);

    QPushButton* ctrlCliffRegenerate;
    PictureBox* ctrlCliffPic;
    QPushButton* ctrlCliffLoad;
    QPushButton* ctrlLoadCliffBitmap;
    QPushButton* ctrlCliffExport;
    QLabel* label1;
    QPushButton* ctrlCompareCliff;
    SummaryLabel* ctrlCliffQuality;
    QLabel* ctrlCliffStale; // shown while the palette differs from the table's

    // Whether g_Palette has changed since the table was made or loaded.
    static bool TableIsStale() { return g_State.cliffNote.StaleFor(g_Palette.entries); }
    void ctrlCliffRegenerate_Click();
    void ctrlCliffLoad_Click();
    void ctrlLoadCliffBitmap_Click();
    void ctrlCliffExport_Click();
    void ctrlGenerateCliff_Click();
    void ctrlCompareCliff_Click();
    QString DropFile(const QString& path) override;
    QString Takes() const override;
    void AfterPaletteChange() override;
    void ShowState() override;

private:
    void LoadCliffFile(const std::string& path);
    // Converts the bitmap into the cliff table; why it was refused (the table
    // then unchanged), or nothing when it was taken.
    QString LoadCliffBitmapFile(const std::string& path);
    // The "Generate Cliff" dialog and the write; false when it was cancelled.
    bool AskAndWriteCliff();
    // The table changed: the preview repaints, then the summary follows.
    void ShowNewTable();
    QString InspectCliffAt(const PictureBox& box, QPointF point, double ratio) const;

    void ShowWhetherStale();

    Prompts& prompts_;
    LabConverter converter_;
};
