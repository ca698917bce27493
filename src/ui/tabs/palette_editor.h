#pragma once

#include "analysis/lab_space.h"
#include "app/state_snapshot.h"
#include "palette/palette_edits.h"

#include <QObject>

#include <functional>
#include <optional>

class DesignPage;
class PaletteGrid;
class Prompts;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;
class QToolButton;

// The Palette tab's editor: the edits of the grid's selection, on its
// context menu and the Edit Entries button, each one undo step named for
// what it did; the amounts the tint and the shift take; what uses the
// selected entry, and a toggle crossing out the entries nothing uses.
class PaletteEditor : public QObject {
    Q_OBJECT
public:
    // Runs an action as one undo step, as the page's Step does.
    using StepRunner = std::function<void(const QString& name, StateParts parts, const std::function<void()>& action)>;

    // Places its controls on page, below the generator buttons.
    PaletteEditor(DesignPage& page, Prompts& prompts, PaletteGrid& grid, StepRunner step);

    QToolButton* ctrlEditEntries;
    QCheckBox* ctrlMarkUnused;
    QSpinBox* ctrlTintPercent;
    QSpinBox* ctrlHueShift;
    QSpinBox* ctrlSaturationShift;
    QSpinBox* ctrlLightnessShift;
    QLabel* ctrlEntryUsage;
    QMenu* menu;

    QAction* actionEditEntry;
    QAction* actionGradientRgb;
    QAction* actionGradientLab;
    QAction* actionReverse;
    QAction* actionMarkForSwap;
    QAction* actionSwap;
    QAction* actionCopy;
    QAction* actionPaste;
    QAction* actionTint;
    QAction* actionShift;
    QAction* actionGreyscale;
    QAction* actionInvert;

    // The picker for one entry, with the entry's row as custom colours.
    void EditEntry(int entry);
    // Makes edit of g_Palette as one step, or shows why it cannot be made.
    void Make(const PaletteEdit& edit);
    // Shows what the state holds now: the usage line, the marks, the
    // actions that need a marked range or the clipboard.
    void ShowState();

signals:
    // An edit changed g_Palette (inside its step).
    void paletteEdited();

private:
    void AddActions(QWidget& page);
    PaletteEdit OnSelection(EditKind kind) const;
    void Copy();
    void Paste();
    void Tint();
    void RefreshUsage();

    Prompts& prompts_;
    PaletteGrid& grid_;
    StepRunner step_;
    LabSpace lab_;
    std::optional<PaletteRange> marked_; // the range Swap changes places with
    bool usageQueued_ = false;
};
