#pragma once

#include "palette/palette.h"
#include "ui/document/dialog_folders.h"
#include "ui/document/undo_steps.h"
#include "ui/document/window_view.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class AlphaTab;
class BigFadeTab;
class CliffTab;
class FadeTab;
class GhostTab;
class ConvertWindow;
class LogPane;
class LookWindow;
class PaletteTab;
class Prompts;
class QAction;
class QSplitter;
class QTabWidget;
class QToolButton;
class QUndoStack;
class SkyTab;
class WindowProject;

// The main window: one tab per data kind and a last tab that only opens the
// About window, with the log pane below them. Every question to the user goes
// through the prompts.
class MainForm : public QWidget, public WindowView {
    Q_OBJECT
public:
    explicit MainForm(Prompts& prompts, QWidget* parent = nullptr);
    ~MainForm() override;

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
    QToolButton* ctrlUndo;
    QToolButton* ctrlRedo;
    QToolButton* ctrlProject; // the project menu
    QToolButton* ctrlShowLog;
    // Every change of the program's state the window makes, to undo and redo.
    QUndoStack* undoStack;
    WindowProject* project;
    QSplitter* ctrlSplitter; // the tabs above, the log pane below
    LogPane* ctrlLog;

    // The load step opens this project instead of reading the current
    // directory's pal.dat; should it be refused, the folder's rule stands.
    void StartWith(const QString& projectFile) { startProject_ = projectFile; }
    // Puts the program into its working state before the window is first
    // shown: title, the Alpha tab, the start project or else the work folders
    // and default palette of the current directory, first tables.
    void MainForm_Load();
    // The folder's part of the load step: its work folders, its pal.dat and
    // the first tables of that palette.
    void StartInCurrentFolder();
    void tabControl1_SelectedIndexChanged(int index);

    // Shows or hides the log pane: the window grows by the pane's height, no
    // taller than the screen allows, and gives that height back when hidden.
    void ShowLog(bool shown);
    // Opens the Look window, or brings the one that is open to the front.
    void ShowLook();
    // Opens the Convert Pictures window for a task, or brings it to the
    // front with that task chosen.
    void ShowConvert(bool remap);
    // Every page that shows figures of the palette works them out again.
    void TellPagesOfPaletteChange();

    QWidget& Widget() override { return *this; }
    ViewChoices Choices() const override;
    void Choose(const ViewChoices& choices) override;
    void ShowProgramState() override;
    void StartAfresh() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildTabs();
    // Ctrl+PgDn, Ctrl+PgUp, Ctrl+Tab and Ctrl+Shift+Tab change tabs from any
    // control.
    void BuildTabKeys();
    void StepTab(int step);
    // A "Look…" button on each tab whose data the Look window shows.
    void AddLookButtons();
    // "Convert Pictures…" on the Palette tab and in the Look window, and
    // "Remap Pictures…" in the menu of palette edits, offered once the
    // palette has changed.
    void AddConvertButtons();
    void WirePaletteButtons();
    void WirePaletteChanges();
    void BuildUndo();
    void BuildLogPane();
    // The buttons beside the tabs: Undo, Redo, Project and Log.
    void BuildCorner();
    void WireProject();
    // Generate everything replaced tables: every view of them follows.
    void AfterEverythingGenerated(std::uint8_t ghostOpacity);
    // The window's place and size and the log pane's height and whether it
    // shows, kept between runs.
    void KeepPlace();
    void RestorePlace();
    // The height the window may take on its screen, without its frame.
    int AvailableHeight() const;

    // Every question goes through these, which remember where each file
    // dialog was last used.
    DialogFolders prompts_;
    LookWindow* look_ = nullptr;
    ConvertWindow* convert_ = nullptr;
    QAction* actionRemapPictures = nullptr; // in the Palette tab's menu of edits
    // The palette once the window had started: art made for it may want
    // moving once the palette differs.
    PaletteEntries startPalette_{};
    UndoSteps steps_;
    bool loaded_ = false;
    QString startProject_;
    int logHeight_ = 150; // the pane's height while the program runs
};
