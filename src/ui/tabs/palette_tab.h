#pragma once

#include "app/everything_check.h"
#include "ui/tabs/design_page.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PaletteCodec;
class PaletteEditor;
class PaletteGrid;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
class SummaryLabel;

// The Palette tab: the palette as a 16 x 16 grid, loading and saving it, and
// one button per generator, Generate everything the largest. The buttons of
// the other tables' generators are wired to their own tabs' handlers. Below
// the grid: the quality report on demand and the palette check's line.
class PaletteTab : public DesignPage {
    Q_OBJECT
public:
    explicit PaletteTab(Prompts& prompts);

    QPushButton* ctrlLoadPalette;
    PaletteGrid* ctrlPalettePic;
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
    QPushButton* ctrlQualityReport;
    SummaryLabel* ctrlPaletteCheck;
    QPushButton* ctrlExportPaletteAs;
    // Shown in place of the grid while there is no palette yet: a first start
    // without pal.dat.
    QPushButton* ctrlLoadAPalette;
    QPushButton* ctrlStartFromSample;
    PaletteEditor* editor;

    // The Ghost tab's opacity, which Generate everything writes its ghost at
    // and the report and the palette check measure it at.
    std::function<std::uint8_t()> ghostOpacity;
    // What the other tabs know of the tables Generate everything writes:
    // whether the cliff is stale, at which opacity the ghost shown was made.
    std::function<EverythingFacts()> tableFacts;

    // Loads a palette file of any kind as Load Palette does: a game palette
    // with its size checked, any other with what its reading noted.
    void LoadPaletteFile(const std::string& path);

    void ctrlLoadPalette_Click();
    void ctrlGeneratePalette_Click();
    void ctrlExportPalette_Click();
    void ctrlExportPaletteAs_Click();
    void ctrlStartFromSample_Click();
    void ctrlGenerateAll_Click();
    void ctrlQualityReport_Click();
    QString DropFile(const QString& path) override;
    QString Takes() const override;
    void AfterPaletteChange() override;
    void ShowState() override;

signals:
    // Generate everything replaced the tables, the ghost's at opacity.
    void everythingGenerated(std::uint8_t opacity);
    // The sample palette replaced an empty one, inside its step: the tables
    // made from it are due.
    void startedFromSample();

private:
    // Asks before Generate everything writes files that would not be what
    // the modder wants; true to go on.
    bool GenerateAnyway(const std::vector<EverythingProblem>& problems, const std::string& index);
    // Asks before Generate everything writes over files; true to go on.
    bool ReplaceAllowed(const std::vector<std::string>& existing);
    // Whether the set may be written where links, FIFOs or devices stand in
    // its way: true when nothing does, or the user chose to follow them
    // (request then follows them). What cannot be followed gets an error box.
    bool FollowAllowed(EverythingRequest& request);
    EverythingFacts Facts() const;
    std::uint8_t GhostOpacity() const;
    // The kind Export Palette As writes path as, by its extension and, where
    // it names several, the user's choice; null (having said why) for none.
    const PaletteCodec* KindToExport(const std::string& path);
    // The offers in place of the grid while the palette is black and no file.
    void ShowWhetherEmpty();

    Prompts& prompts_;
};
