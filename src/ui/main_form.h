#pragma once

#include <QWidget>

class AlphaTab;
class BigFadeTab;
class CliffTab;
class FadeTab;
class GhostTab;
class LogPane;
class PaletteTab;
class Prompts;
class QTabWidget;
class QToolButton;
class SkyTab;

// The main window: one tab per data kind and a last tab that only opens the
// About window, with the log pane below them. Every question to the user goes
// through the prompts.
class MainForm : public QWidget {
    Q_OBJECT
public:
    explicit MainForm(Prompts& prompts, QWidget* parent = nullptr);

    // The size of the tabs at the start, also their smallest.
    static constexpr int kClientWidth = 784;
    static constexpr int kClientHeight = 561;

    QTabWidget* tabControl1;
    PaletteTab* tabPage4;
    BigFadeTab* tabPage2;
    FadeTab* tabPage7;
    SkyTab* tabPage3;
    AlphaTab* tabPage1;
    GhostTab* tabPage5;
    CliffTab* tabPage6;
    QWidget* tabPage8;
    QToolButton* ctrlShowLog;
    LogPane* ctrlLog;

    // Puts the program into its working state before the window is first
    // shown: title, default palette, first tables, the Alpha tab.
    void MainForm_Load();
    void tabControl1_SelectedIndexChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildTabs();
    void WirePaletteButtons();
    void WirePaletteChanges();
    void BuildLogPane();
    // Every page that shows figures of the palette works them out again.
    void TellPagesOfPaletteChange();

    Prompts& prompts_;
    bool loaded_ = false;
};
