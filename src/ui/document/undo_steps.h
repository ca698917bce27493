#pragma once

#include "app/state_snapshot.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QUndoStack;
class WindowView;

// The program's state as a step changes it: the parts of the state, the
// open project, and the BigFade preview's size, which it keeps without a
// source.
struct WindowSnapshot {
    StateSnapshot state;
    std::optional<QString> projectFile; // always captured; empty for none
    std::optional<QSize> bigFadePreview;
};

// Makes every change of the state one step on the window's undo stack.
class UndoSteps {
public:
    // projectFile reads and sets the open project's file, which an undone
    // step puts back.
    struct ProjectFile {
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };

    UndoSteps(WindowView& view, QUndoStack& stack) : view_(view), stack_(stack) { }
    void SetProjectFile(ProjectFile file) { projectFile_ = std::move(file); }

    // Runs action; when it changed any of parts, it becomes the step name on
    // the stack, done already. A step run inside another belongs to it.
    void Perform(const QString& name, StateParts parts, const std::function<void()>& action);
    // As Perform, but an action that answers false is taken back: what it
    // changed is put back and it is no step. Answers the action's answer.
    bool PerformOrTakeBack(const QString& name, StateParts parts, const std::function<bool()>& action);

    // Puts back the parts the snapshot holds; then every view shows them.
    void Restore(const WindowSnapshot& snapshot);

private:
    WindowSnapshot Capture(StateParts parts) const;

    WindowView& view_;
    QUndoStack& stack_;
    ProjectFile projectFile_;
    bool performing_ = false;
};

// As for the state's parts: true when anything differs.
bool KeepOnlyChanges(WindowSnapshot& before, WindowSnapshot& after);
