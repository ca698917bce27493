#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

class Prompts;
class QAction;
class QMenu;
class QUndoStack;
class UndoSteps;
class WindowView;

// The project the window works on: opening and saving it, whether it has
// unsaved changes, the window's title and the last projects opened. Work
// not yet in a project is a document too, "untitled".
class WindowProject : public QObject {
    Q_OBJECT
public:
    WindowProject(WindowView& view, Prompts& prompts, UndoSteps& steps, QUndoStack& stack);

    // The open project's file; empty when none is open.
    const QString& File() const { return file_; }
    // The project an undone or redone step had open.
    void SetFile(const QString& file);
    bool HasUnsavedChanges() const;
    // "Hueloom - VERSION", with " - NAME" while a project is open (" -
    // untitled" for changed work without one) and " *" for unsaved changes.
    QString Title() const;
    // The last five projects, the latest first.
    QStringList Recent() const;

    // Opens a project as one step, after asking about unsaved changes; a
    // refused project shows one error box and changes nothing. True when it
    // opened.
    bool Open(const QString& file);
    void OpenChosen();
    // Saves to the open project, or asks where when none is open; true when
    // it was written.
    bool Save();
    bool SaveAs();
    // Whether the work may be left (the window closed, another project
    // opened): asks about unsaved changes, and saves when asked to.
    bool MayClose();
    // Open Project, Save Project and Save Project As, with their shortcuts.
    QList<QAction*> Actions() const { return {open_, save_, saveAs_}; }
    // The menu of the tab strip's corner: the actions and the last five.
    void FillMenu(QMenu& menu);

    // A change that is no step (the opacity track bar, the index).
    void NoteChange();

signals:
    void titleChanged();
    // The work folders moved with the project's file: beside it, or back
    // under the current directory.
    void workFoldersMoved();

private:
    // Opens the project, whatever the work shown.
    bool Load(const QString& file);
    // Takes file as the open project's; the work folders follow it.
    void UseFile(const QString& file);
    bool SaveTo(const QString& file);
    bool ApplyOpened(const QString& file);
    void BecomeSaved(const QString& file);
    void Remember(const QString& file);

    // The files a save would replace that this project did not write: the
    // user is asked first.
    bool MayReplace(const std::vector<std::filesystem::path>& sides, const QString& file);

    WindowView& view_;
    Prompts& prompts_;
    UndoSteps& steps_;
    QUndoStack& stack_;
    QString file_;
    bool changedBesideSteps_ = false;
    // The files beside the project that are its own: written by it or named
    // in it.
    std::vector<std::filesystem::path> ownFiles_;
    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
};
