/*
 * Turns a change of the program's state into an undo step by capturing a snapshot before and after
 * an action and keeping in both only what differs. The first snapshot is then put back, or the
 * pair goes on the stack as one command, whose undo and redo hand their half to the same Restore.
 * A flag shared by nested calls leaves the outermost one to make the step.
 */
#include "ui/document/undo_steps.h"

#include "ui/document/window_view.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace {

// One step: the parts it changed as they were before and after it.
class StateStep : public QUndoCommand {
public:
    StateStep(const QString& name, UndoSteps& steps, WindowSnapshot before, WindowSnapshot after)
        : QUndoCommand(name),
          steps_(steps),
          before_(std::move(before)),
          after_(std::move(after))
    {
    }

    void undo() override { steps_.Restore(before_); }
    void redo() override
    {
        // The first redo comes as the step is pushed, when it is done already.
        if (std::exchange(pushing_, false))
            return;
        steps_.Restore(after_);
    }

private:
    // The steps on the stack hold this reference, so the UndoSteps must outlive them.
    UndoSteps& steps_;
    WindowSnapshot before_;
    WindowSnapshot after_;
    bool pushing_ = true;
};

} // namespace

WindowSnapshot UndoSteps::Capture(StateParts parts) const
{
    WindowSnapshot s;
    // The index is always captured: it is typed beside the steps.
    s.state = CaptureState(parts.With(StatePart::Index));
    s.projectFile = projectFile_.get ? projectFile_.get() : QString();
    if (parts.Has(StatePart::BigFadeImport) || parts.Has(StatePart::BigFadeTable))
        s.bigFadePreview = view_.Choices().bigFadePreview;
    return s;
}

void UndoSteps::Restore(const WindowSnapshot& snapshot)
{
    RestoreState(snapshot.state);
    if (snapshot.projectFile && projectFile_.set)
        projectFile_.set(*snapshot.projectFile);
    if (snapshot.bigFadePreview) {
        // Starts from the present choices, so that only the preview's size goes back and the
        // others stay.
        ViewChoices choices = view_.Choices();
        choices.bigFadePreview = *snapshot.bigFadePreview;
        view_.Choose(choices);
    }
    view_.ShowProgramState();
}

bool KeepOnlyChanges(WindowSnapshot& before, WindowSnapshot& after)
{
    const bool stateChanged = KeepOnlyChanges(before.state, after.state);
    DropIfSame(before.projectFile, after.projectFile);
    DropIfSame(before.bigFadePreview, after.bigFadePreview);
    // A value still held here differed between the two snapshots.
    return stateChanged || before.projectFile || before.bigFadePreview;
}

void UndoSteps::Perform(const QString& name, StateParts parts, const std::function<void()>& action)
{
    (void)PerformOrTakeBack(name, parts, [&action] {
        action();
        return true;
    });
}

bool UndoSteps::PerformOrTakeBack(const QString& name, StateParts parts, const std::function<bool()>& action)
{
    // An inner action that answers false puts nothing back itself; the outer answer decides.
    if (performing_)
        return action();
    performing_ = true;
    WindowSnapshot before = Capture(parts);
    const bool kept = action();
    WindowSnapshot after = Capture(parts);
    performing_ = false;
    // Nothing has been dropped from before yet, so all that was captured goes back.
    if (!kept)
        Restore(before);
    else if (KeepOnlyChanges(before, after))
        stack_.push(new StateStep(name, *this, std::move(before), std::move(after)));
    return kept;
}
