#pragma once

#include "app/state_snapshot.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <map>
#include <vector>

struct SideFile;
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
    // Why the work shown would be left, which the question about unsaved
    // changes names.
    enum class Leaving { ToQuit, ForAnother, ForNew, ToCloseProject };
    // Whether the work may be left: asks about unsaved changes, and saves
    // when asked to.
    bool MayLeave(Leaving why);
    // After asking about unsaved changes, the work as the start leaves it
    // without a project, as one step: New Project always, Close Project while
    // a project is open.
    void NewProject();
    void CloseProject();
    // Opens one of the last projects; one that is no longer there says so
    // and leaves the list.
    void OpenRecent(const QString& file);
    void ClearRecent();
    // New, Open, Save, Save As and Close Project, with their shortcuts.
    QList<QAction*> Actions() const { return {new_, open_, save_, saveAs_, close_}; }
    // The menu of the tab strip's corner: the actions, the last five
    // numbered 1 to 5 as their access keys, and Clear Recent Projects.
    void FillMenu(QMenu& menu);

    // A change that is no step (the opacity track bar, the index).
    void NoteChange();
    // The work as the start leaves it has nothing unsaved: there is nothing
    // it could lose.
    void TakeStartAsSaved();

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
    // The state now is one that the project's files on disk hold.
    void NoteSaved(const QString& file);
    void Remember(const QString& file);
    void Forget(const QString& file);
    void StartAfresh(const QString& step, Leaving why);
    QString SaveQuestion(Leaving why) const;

    // The files a save would replace that this project did not write: the
    // user is asked first.
    bool MayReplace(const std::vector<SideFile>& sides, const QString& file);
    void NoteOwnFiles(const QString& file, const std::vector<std::filesystem::path>& files);

    WindowView& view_;
    Prompts& prompts_;
    UndoSteps& steps_;
    QUndoStack& stack_;
    QString file_;
    // The program's states that each project's files on disk hold (the
    // untitled work's, "", as it started): a project has unsaved changes
    // exactly while its state is none of them, however the steps that lead
    // there were done and undone.
    struct SavedProject {
        std::size_t disk = 0; // the digest of the files when the states were noted
        std::vector<StateSnapshot> states;
    };
    std::map<QString, SavedProject> saved_;
    // The files beside each project that are its own: written for it by this
    // window, or named in it when it was opened.
    std::map<QString, std::vector<std::filesystem::path>> ownFiles_;
    QAction* new_;
    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
    QAction* close_;
};
