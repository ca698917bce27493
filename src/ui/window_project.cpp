/*
 * Keeps track of the project file the window works on and of whether its state has been saved.
 * Open reads the file, applies it to the window as an undoable step and then marks the result
 * saved; Save and SaveAs write through SaveTo and end in the same BecomeSaved. UseFile is where
 * file_ changes, and it moves the work folders along. Unsaved changes come from two sources, the
 * undo stack's clean mark and changedBesideSteps_, and both are reset together.
 */
#include "ui/window_project.h"

#include "app/project.h"
#include "base/platform.h"
#include "base/version.h"
#include "base/work_folders.h"
#include "ui/main_form.h"
#include "ui/project_files.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/undo_steps.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QUndoStack>

namespace {

constexpr int kRecentProjects = 5;
const QString kRecentKey = QStringLiteral("recentProjects");
const QString kProjectFilter = QStringLiteral("Hueloom project|*.hueloom");

QSettings Settings()
{
    return QSettings(QStringLiteral("hueloom"), QStringLiteral("hueloom"));
}

} // namespace

WindowProject::WindowProject(MainForm& window, Prompts& prompts, UndoSteps& steps, QUndoStack& stack)
    : QObject(&window),
      window_(window),
      prompts_(prompts),
      steps_(steps),
      stack_(stack)
{
    // Undoing back to the saved step makes the stack clean again, and the title has to lose its "
    // *" then.
    connect(&stack_, &QUndoStack::cleanChanged, this, &WindowProject::titleChanged);
    const auto action = [this](const QString& text, const QKeySequence& keys, auto handler) {
        auto* made = new QAction(text, this);
        made->setShortcut(keys);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    open_ = action(QStringLiteral("Open Project…"), QKeySequence(Qt::CTRL | Qt::Key_O), &WindowProject::OpenChosen);
    save_ = action(QStringLiteral("Save Project"), QKeySequence(Qt::CTRL | Qt::Key_S), &WindowProject::Save);
    saveAs_ = action(QStringLiteral("Save Project As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                     &WindowProject::SaveAs);
}

void WindowProject::SetFile(const QString& file)
{
    UseFile(file);
    emit titleChanged();
}

void WindowProject::UseFile(const QString& file)
{
    // Going from x.hueloom to y.hueloom in one folder moves nothing. Emptiness is compared on its
    // own, so opening a first project counts as a move even if it lies in the current directory.
    const bool moved =
        file.isEmpty() != file_.isEmpty() || QFileInfo(file).absolutePath() != QFileInfo(file_).absolutePath();
    // Set before the signal below, so that a listener asking File() gets the new project.
    file_ = file;
    if (!moved)
        return;
    PlaceWorkFoldersBeside(NativePath(file));
    CreateWorkFolders();
    emit workFoldersMoved();
}

bool WindowProject::HasUnsavedChanges() const
{
    // Without an open project nothing counts as unsaved, and MayClose lets the window go without
    // asking.
    return !file_.isEmpty() && (!stack_.isClean() || changedBesideSteps_);
}

QString WindowProject::Title() const
{
    QString title = QStringLiteral("Hueloom - %1").arg(kHueloomVersion);
    if (file_.isEmpty())
        return title;
    title += QStringLiteral(" - ") + QFileInfo(file_).completeBaseName();
    return HasUnsavedChanges() ? title + QStringLiteral(" *") : title;
}

QStringList WindowProject::Recent() const
{
    return Settings().value(kRecentKey).toStringList();
}

void WindowProject::NoteChange()
{
    // Dragging a track bar reports many changes; the title needs to hear of the first. Undoing
    // does not clear the flag, a save or an opened project does.
    if (changedBesideSteps_)
        return;
    changedBesideSteps_ = true;
    emit titleChanged();
}

bool WindowProject::Open(const QString& file)
{
    const std::filesystem::path path = PathFromNarrow(NativePath(file));
    // Read before the step begins, so an unreadable project leaves the window's state and the undo
    // stack alone.
    const ProjectRead read = ReadProject(path);
    if (!read.project) {
        prompts_.Error(QString::fromStdString(read.refusal));
        return false;
    }
    const bool opened = steps_.PerformOrTakeBack(QStringLiteral("Open Project"), StateParts::All(), [&] {
        if (const std::optional<std::string> refusal = ApplyWindowProject(window_, *read.project, path)) {
            prompts_.Error(QString::fromStdString(*refusal));
            return false;
        }
        UseFile(QFileInfo(file).absoluteFilePath());
        return true;
    });
    // setClean marks the stack's present position, so this waits until the step is over. UseFile
    // has run by then and finds nothing to move.
    if (opened)
        BecomeSaved(file_);
    return opened;
}

void WindowProject::OpenChosen()
{
    if (auto chosen = prompts_.OpenFile({QStringLiteral("Open Project"), kProjectFilter, CurrentFolder(), {}}))
        if (!chosen->isEmpty())
            Open(*chosen);
}

bool WindowProject::Save()
{
    return file_.isEmpty() ? SaveAs() : SaveTo(file_);
}

bool WindowProject::SaveAs()
{
    const QString folder = file_.isEmpty() ? CurrentFolder() : QFileInfo(file_).absolutePath();
    const QString name = file_.isEmpty() ? QString() : QFileInfo(file_).fileName();
    const std::optional<QString> chosen =
        prompts_.SaveFile({QStringLiteral("Save Project"), kProjectFilter, folder, name});
    // A closed dialog, an empty name and a failed write all give false, which keeps MayClose from
    // closing the window.
    return chosen && !chosen->isEmpty() && SaveTo(*chosen);
}

bool WindowProject::SaveTo(const QString& file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    if (const std::optional<std::string> failure = WriteWindowProject(window_, PathFromNarrow(NativePath(absolute)))) {
        prompts_.Error(QString::fromStdString(*failure));
        return false;
    }
    BecomeSaved(absolute);
    return true;
}

void WindowProject::BecomeSaved(const QString& file)
{
    UseFile(file);
    // Cleared before setClean, whose cleanChanged signal has the title read again. The signal at
    // the end serves the case where the stack was clean already.
    changedBesideSteps_ = false;
    stack_.setClean();
    Remember(file);
    emit titleChanged();
}

void WindowProject::Remember(const QString& file)
{
    QSettings settings = Settings();
    QStringList recent = settings.value(kRecentKey).toStringList();
    // Removing first moves a known file to the front instead of listing it twice: a, b, c becomes
    // b, a, c when b is opened. A sixth file pushes out the oldest.
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > kRecentProjects)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

bool WindowProject::MayClose()
{
    if (!HasUnsavedChanges())
        return true;
    const UnsavedChoice choice = prompts_.AskToSave(
        QStringLiteral("%1 has unsaved changes. Save them before closing?").arg(QFileInfo(file_).fileName()));
    if (choice == UnsavedChoice::Save)
        return Save();
    return choice == UnsavedChoice::Discard;
}

void WindowProject::FillMenu(QMenu& menu)
{
    // Deletes the recent entries, which the menu owns, but not the three actions, which belong to
    // this object.
    menu.clear();
    menu.addActions(Actions());
    const QStringList recent = Recent();
    if (!recent.isEmpty())
        menu.addSeparator();
    for (const QString& file : recent)
        menu.addAction(QDir::toNativeSeparators(file), this, [this, file] { Open(file); });
}
