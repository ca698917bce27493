/*
 * Records changes of the program's state as steps that can be undone. UndoSteps captures the
 * window before and after an action, KeepOnlyChanges cuts the two snapshots down to what differs,
 * and a StateStep on the stack owns them from then on. Undo and redo both go through
 * RestoreWindow, which puts back the core's state, then the tabs' notes, then redraws. An absent
 * optional in a snapshot means that its value is left alone.
 */
#include "ui/undo_steps.h"

#include "ui/main_form.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_tab.h"
#include "ui/tabs/sky_tab.h"
#include "ui/widgets/picture_box.h"
#include "ui/window_project.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace {

// The colour is read from the label's own palette, so the snapshot keeps what is on show without
// knowing why that colour was chosen.
CountLabelLook LookOf(const QLabel& label)
{
    return {label.text(), label.palette().color(QPalette::WindowText)};
}

void ShowLook(QLabel& label, const CountLabelLook& look)
{
    label.setText(look.text);
    SetTextColour(label, look.colour);
}

GhostNote NoteOf(const GhostTab& ghost)
{
    return {ghost.ctrlGhostOpacity->value(), ghost.TableOpacity(), ghost.TableMadeWith()};
}

// Writes only the values present, so a step that touched one tab leaves the notes of the others as
// they are.
void RestoreViewNotes(MainForm& window, const WindowSnapshot& s)
{
    if (s.projectFile)
        window.project->SetFile(*s.projectFile);
    if (s.index)
        window.tabPage4->ctrlGenerateEverything->setText(*s.index);
    if (s.paletteFile)
        window.tabPage4->NotePaletteFile(*s.paletteFile);
    if (s.bigFadeFile)
        window.tabPage2->NoteBitmapFile(*s.bigFadeFile);
    if (s.skyFile)
        window.tabPage3->NoteBitmapFile(*s.skyFile);
    if (s.ghost) {
        // Setting the track bar can emit valueChanged, so the table's note is put back after it
        // and has the last word over any connected slot.
        window.tabPage5->ctrlGhostOpacity->setValue(s.ghost->trackBar);
        window.tabPage5->RestoreTableNote(s.ghost->tableOpacity, s.ghost->madeWith);
    }
    if (s.cliffMadeWith)
        window.tabPage6->RestoreTableMadeWith(*s.cliffMadeWith);
    if (s.bigFadeCount)
        ShowLook(*window.tabPage2->ctrlColorsFoundText, *s.bigFadeCount);
    if (s.bigFadePreview)
        window.tabPage2->ctrlBigFadeSrcBitmap->resize(*s.bigFadePreview);
    if (s.skyCount)
        ShowLook(*window.tabPage3->ctrlColorsFoundSky, *s.skyCount);
}

// One step: the parts it changed as they were before and after it.
class StateStep : public QUndoCommand {
public:
    StateStep(const QString& name, MainForm& window, WindowSnapshot before, WindowSnapshot after)
        : QUndoCommand(name),
          window_(window),
          before_(std::move(before)),
          after_(std::move(after))
    {
    }

    void undo() override { RestoreWindow(window_, before_); }
    void redo() override
    {
        // The first redo comes as the step is pushed, when it is done already.
        if (std::exchange(pushing_, false))
            return;
        // Reached only from the second call on, that is, after an undo.
        RestoreWindow(window_, after_);
    }

private:
    // Held by reference, so the window must outlive the steps on its stack.
    MainForm& window_;
    WindowSnapshot before_;
    WindowSnapshot after_;
    bool pushing_ = true;
};

} // namespace

// The parts decide which optionals are filled. Two captures with equal parts therefore have the
// same ones present, which KeepOnlyChanges relies on when it compares them.
WindowSnapshot CaptureWindow(const MainForm& window, StateParts parts)
{
    WindowSnapshot s;
    s.state = CaptureState(parts);
    s.projectFile = window.project->File();
    s.index = window.tabPage4->ctrlGenerateEverything->text();
    if (parts.Has(StatePart::Palette))
        s.paletteFile = window.tabPage4->PaletteFile();
    if (parts.Has(StatePart::BigFadeImport))
        s.bigFadeFile = window.tabPage2->BitmapFile();
    if (parts.Has(StatePart::SkyImport))
        s.skyFile = window.tabPage3->BitmapFile();
    if (parts.Has(StatePart::Ghost))
        s.ghost = NoteOf(*window.tabPage5);
    if (parts.Has(StatePart::Cliff))
        s.cliffMadeWith = window.tabPage6->TableMadeWith();
    if (parts.Has(StatePart::BigFadeImport))
        s.bigFadeCount = LookOf(*window.tabPage2->ctrlColorsFoundText);
    // Either part can go with a new preview size, so one of them is enough to capture it.
    if (parts.Has(StatePart::BigFadeImport) || parts.Has(StatePart::BigFadeTable))
        s.bigFadePreview = window.tabPage2->ctrlBigFadeSrcBitmap->size();
    if (parts.Has(StatePart::SkyImport))
        s.skyCount = LookOf(*window.tabPage3->ctrlColorsFoundSky);
    return s;
}

void RestoreWindow(MainForm& window, const WindowSnapshot& snapshot)
{
    // The core's state goes first and the drawing last, so that the views are drawn from state and
    // notes that already agree.
    RestoreState(snapshot.state);
    RestoreViewNotes(window, snapshot);
    ShowProgramState(window);
}

void ShowProgramState(MainForm& window)
{
    window.TellPagesOfPaletteChange();
    window.tabPage1->FillAlphaRGBList();
    window.tabPage1->PaintSwatches();
    window.tabPage2->ctrlBigFadeZoom_ValueChanged();
    window.tabPage2->PictureRestored();
    window.tabPage3->PictureRestored();
    // The search covers nested children too, and update only schedules a repaint, so the boxes
    // paint after this function has returned.
    for (PictureBox* box : window.findChildren<PictureBox*>())
        box->update();
}

bool KeepOnlyChanges(WindowSnapshot& before, WindowSnapshot& after)
{
    // This calls the overload for the core's snapshot. Its answer is stored first, so the
    // comparisons below run even when the core's state has already been found to differ.
    const bool stateChanged = KeepOnlyChanges(before.state, after.state);
    DropIfSame(before.projectFile, after.projectFile);
    DropIfSame(before.index, after.index);
    DropIfSame(before.paletteFile, after.paletteFile);
    DropIfSame(before.bigFadeFile, after.bigFadeFile);
    DropIfSame(before.skyFile, after.skyFile);
    DropIfSame(before.ghost, after.ghost);
    DropIfSame(before.cliffMadeWith, after.cliffMadeWith);
    DropIfSame(before.bigFadeCount, after.bigFadeCount);
    DropIfSame(before.bigFadePreview, after.bigFadePreview);
    DropIfSame(before.skyCount, after.skyCount);
    // A different picture file alone is no change: the picture is the same.
    return stateChanged || before.projectFile || before.paletteFile || before.ghost || before.cliffMadeWith ||
           before.bigFadeCount || before.bigFadePreview || before.skyCount;
}

// The wrapper answers true, so such an action is never taken back; without a difference it still
// leaves no step.
void UndoSteps::Perform(const QString& name, StateParts parts, const std::function<void()>& action)
{
    (void)PerformOrTakeBack(name, parts, [&action] {
        action();
        return true;
    });
}

bool UndoSteps::PerformOrTakeBack(const QString& name, StateParts parts, const std::function<bool()>& action)
{
    // Inside a running step only the action runs, since the outer snapshots already surround it.
    // They hold just the outer call's parts, so those must include whatever the inner action
    // changes. An inner false is merely passed on; the outer action's answer decides whether
    // anything is put back.
    if (performing_)
        return action();
    performing_ = true;
    WindowSnapshot before = CaptureWindow(window_, parts);
    const bool kept = action();
    WindowSnapshot after = CaptureWindow(window_, parts);
    performing_ = false;
    // A refused action is put back from the full snapshot, before KeepOnlyChanges could thin it
    // out. For a kept one the snapshots are moved into the step, which the stack then owns; push
    // calls redo at once, and StateStep lets that first call pass.
    if (!kept)
        RestoreWindow(window_, before);
    else if (KeepOnlyChanges(before, after))
        stack_.push(new StateStep(name, window_, std::move(before), std::move(after)));
    return kept;
}
