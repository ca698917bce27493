#pragma once

#include "app/state_snapshot.h"
#include "palette/palette.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class MainForm;
class QUndoStack;

// What a count label shows of an import: its text and colour.
struct CountLabelLook {
    QString text;
    QColor colour;
    bool operator==(const CountLabelLook&) const = default;
};

// What the Ghost tab notes of its table beside the track bar.
struct GhostNote {
    int trackBar = 0;
    std::uint8_t tableOpacity = 0;
    PaletteEntries madeWith{};
    bool operator==(const GhostNote&) const = default;
};

// The program's state as the window shows it: the parts of the core and
// what the tabs noted of them, each present only when captured.
struct WindowSnapshot {
    StateSnapshot state;
    // Always captured: the open project (empty for none) and the index.
    std::optional<QString> projectFile;
    std::optional<QString> index;
    std::optional<std::string> paletteFile;
    std::optional<std::string> bigFadeFile;
    std::optional<std::string> skyFile;
    std::optional<GhostNote> ghost;
    std::optional<PaletteEntries> cliffMadeWith;
    std::optional<CountLabelLook> bigFadeCount;
    // Without a source the BigFade preview keeps its last size.
    std::optional<QSize> bigFadePreview;
    std::optional<CountLabelLook> skyCount;
};

[[nodiscard]] WindowSnapshot CaptureWindow(const MainForm& window, StateParts parts);
// Puts back the parts the snapshot holds; then every view shows them.
void RestoreWindow(MainForm& window, const WindowSnapshot& snapshot);
// Every view draws the state anew; the summaries follow the palette's change.
void ShowProgramState(MainForm& window);
// As for the core's parts: true when anything differs.
bool KeepOnlyChanges(WindowSnapshot& before, WindowSnapshot& after);

// Makes every change of the state one step on the window's undo stack.
class UndoSteps {
public:
    UndoSteps(MainForm& window, QUndoStack& stack) : window_(window), stack_(stack) { }

    // Runs action; when it changed any of parts, it becomes the step name on
    // the stack, done already. A step run inside another belongs to it.
    void Perform(const QString& name, StateParts parts, const std::function<void()>& action);
    // As Perform, but an action that answers false is taken back: what it
    // changed is put back and it is no step. Answers the action's answer.
    bool PerformOrTakeBack(const QString& name, StateParts parts, const std::function<bool()>& action);

private:
    MainForm& window_;
    QUndoStack& stack_;
    bool performing_ = false;
};
