#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class MainForm;
class Prompts;
class QAction;
class QMenu;
class QUndoStack;
class UndoSteps;

// The project the window works on: opening and saving it, whether it has
// unsaved changes, the window's title and the last projects opened.
class WindowProject : public QObject {
    Q_OBJECT
public:
    WindowProject(MainForm& window, Prompts& prompts, UndoSteps& steps, QUndoStack& stack);

    // The open project's file; empty when none is open.
    const QString& File() const { return file_; }
    // The project an undone or redone step had open.
    void SetFile(const QString& file);
    bool HasUnsavedChanges() const;
    // "Hueloom - VERSION", with " - NAME" and " *" while a project is open.
    QString Title() const;
    // The last five projects, the latest first.
    QStringList Recent() const;

    // Opens a project as one step; a refused project shows one error box
    // and changes nothing. True when it opened.
    bool Open(const QString& file);
    void OpenChosen();
    // Saves to the open project, or asks where when none is open; true when
    // it was written.
    bool Save();
    bool SaveAs();
    // Whether the window may close: asks about unsaved changes to an open
    // project, and saves when asked to.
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
    // Takes file as the open project's; the work folders follow it.
    void UseFile(const QString& file);
    bool SaveTo(const QString& file);
    bool ApplyOpened(const QString& file);
    void BecomeSaved(const QString& file);
    void Remember(const QString& file);

    MainForm& window_;
    Prompts& prompts_;
    UndoSteps& steps_;
    QUndoStack& stack_;
    QString file_;
    bool changedBesideSteps_ = false;
    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
};
