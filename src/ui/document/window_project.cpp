/*
 * Keeps track of the project file the window works on, and opens, saves and closes projects
 * without losing unsaved work unasked. Opening another project, starting a new one and closing ask
 * through MayLeave first, then change state and file in one undo step, so that Undo gives back
 * both. Work counts as unsaved when the present state equals none of those noted for the current
 * file, so an open or a save ends by noting its state and emitting titleChanged.
 */
#include "ui/document/window_project.h"

#include "app/project.h"
#include "base/platform.h"
#include "base/version.h"
#include "base/work_folders.h"
#include "ui/document/project_files.h"
#include "ui/document/settings.h"
#include "ui/document/undo_steps.h"
#include "ui/document/window_view.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

constexpr int kRecentProjects = 5;
// The states kept of one project's files: a project opened again and again
// unchanged would keep a copy each.
constexpr std::size_t kSavedStatesKept = 8;
const QString kRecentKey = QStringLiteral("recentProjects");
QString ProjectFilter()
{
    return QCoreApplication::translate("WindowProject", "Hueloom project") + QStringLiteral("|*.hueloom");
}

// What is on disk for a project, as one digest: its file and every file it
// names.
std::size_t DiskDigest(const QString& file)
{
    const std::filesystem::path path = PathFromNarrow(NativePath(file));
    std::vector<std::filesystem::path> files = {path};
    if (const Outcome<Project> read = ReadProject(path); read) {
        const std::vector<std::filesystem::path> named = FilesNamedBy(read.Value(), path);
        files.insert(files.end(), named.begin(), named.end());
    }
    std::string bytes;
    for (const std::filesystem::path& named : files) {
        std::ifstream in(named, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Without the mark, files holding "ab" and "c" would give the same bytes as "a" and "bc":
        // both "abc".
        bytes.push_back('\0'); // where one file ends
    }
    return std::hash<std::string>{}(bytes);
}

} // namespace

WindowProject::WindowProject(WindowView& view, Prompts& prompts, UndoSteps& steps, QUndoStack& stack)
    : QObject(&view.Widget()),
      view_(view),
      prompts_(prompts),
      steps_(steps),
      stack_(stack)
{
    // Nothing the window holds before its start could be lost.
    saved_[file_] = {0, {CaptureState(StateParts::All())}};
    // Any step, done or undone, may bring the work to or from what was saved.
    connect(&stack_, &QUndoStack::indexChanged, this, &WindowProject::titleChanged);
    const auto action = [this](const QString& text, const QKeySequence& keys, auto handler) {
        auto* made = new QAction(text, this);
        made->setShortcut(keys);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    new_ = action(tr("New Project"), QKeySequence(Qt::CTRL | Qt::Key_N), &WindowProject::NewProject);
    open_ = action(tr("Open Project…"), QKeySequence(Qt::CTRL | Qt::Key_O), &WindowProject::OpenChosen);
    save_ = action(tr("Save Project"), QKeySequence(Qt::CTRL | Qt::Key_S), &WindowProject::Save);
    saveAs_ = action(tr("Save Project As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &WindowProject::SaveAs);
    close_ = action(tr("Close Project"), QKeySequence(Qt::CTRL | Qt::Key_W), &WindowProject::CloseProject);
    close_->setEnabled(false);
    // UseFile does not emit titleChanged itself, so Close follows the project only when the caller
    // of UseFile does.
    connect(this, &WindowProject::titleChanged, this, [this] { close_->setEnabled(!file_.isEmpty()); });
}

void WindowProject::SetFile(const QString& file)
{
    UseFile(file);
    emit titleChanged();
}

void WindowProject::UseFile(const QString& file)
{
    // Worked out before file_ is overwritten. Going from /a/x.hueloom to /a/y.hueloom is no move,
    // to /b/x.hueloom is one, and going between no file and a file counts as one whatever the
    // folders.
    const bool moved =
        file.isEmpty() != file_.isEmpty() || QFileInfo(file).absolutePath() != QFileInfo(file_).absolutePath();
    file_ = file;
    if (!moved)
        return;
    PlaceWorkFoldersBeside(NativePath(file));
    CreateWorkFolders();
    emit workFoldersMoved();
}

// Compares with every state noted for the file, not just the latest, so undoing back to any of
// them clears the mark. A file with nothing noted counts as unsaved.
bool WindowProject::HasUnsavedChanges() const
{
    const auto saved = saved_.find(file_);
    if (saved == saved_.end())
        return true;
    const std::vector<StateSnapshot>& states = saved->second.states;
    return std::find(states.begin(), states.end(), CaptureState(StateParts::All())) == states.end();
}

QString WindowProject::Title() const
{
    QString title = QStringLiteral("Hueloom - %1").arg(kHueloomVersion);
    if (file_.isEmpty() && !HasUnsavedChanges())
        return title;
    // A changed /a/sky.v2.hueloom ends up as "sky.v2 *", as only the last suffix goes. Untitled
    // work gets this far only when it has changes.
    title += QStringLiteral(" - ") + (file_.isEmpty() ? tr("untitled") : QFileInfo(file_).completeBaseName());
    return HasUnsavedChanges() ? title + QStringLiteral(" *") : title;
}

QStringList WindowProject::Recent() const
{
    return WindowSettings().value(kRecentKey).toStringList();
}

void WindowProject::NoteChange()
{
    emit titleChanged();
}

void WindowProject::TakeStartAsSaved()
{
    // Untitled work has no file to digest, so the present state replaces those noted before.
    // Earlier untitled work that Undo brings back counts as unsaved again, unless it equals this
    // one.
    if (file_.isEmpty())
        saved_[file_] = {0, {CaptureState(StateParts::All())}};
    else
        NoteSaved(file_); // the start opened it
    emit titleChanged();
}

bool WindowProject::Open(const QString& file)
{
    return MayLeave(Leaving::ForAnother) && Load(file);
}

bool WindowProject::Load(const QString& file)
{
    const std::filesystem::path path = PathFromNarrow(NativePath(file));
    const Outcome<Project> read = ReadProject(path);
    if (!read) {
        // However it was named, a project found missing leaves the last ones.
        if (!QFileInfo(file).exists())
            Forget(QFileInfo(file).absoluteFilePath());
        prompts_.Error(CoreText(read.Message()));
        return false;
    }
    const bool opened = steps_.PerformOrTakeBack(tr("Open Project"), StateParts::All(), [&] {
        if (const Outcome<> applied = ApplyWindowProject(view_, read.Value(), path); !applied) {
            prompts_.Error(CoreText(applied.Message()));
            return false;
        }
        // Inside the step, so the snapshot taken after it holds the new file and Undo returns to
        // the old one along with its state.
        UseFile(QFileInfo(file).absoluteFilePath());
        return true;
    });
    if (!opened)
        return false;
    NoteOwnFiles(file_, FilesNamedBy(read.Value(), path));
    // Must follow the step: pushing it raised titleChanged before this state was noted as saved,
    // and BecomeSaved raises it again once it is.
    BecomeSaved(file_);
    return true;
}

void WindowProject::OpenChosen()
{
    // The question comes before the dialog, and Load is called in place of Open so that it is not
    // asked twice.
    if (!MayLeave(Leaving::ForAnother))
        return;
    if (auto chosen = prompts_.OpenFile({tr("Open Project"), ProjectFilter(), CurrentFolder(), {}}))
        if (!chosen->isEmpty())
            Load(*chosen);
}

bool WindowProject::Save()
{
    return file_.isEmpty() ? SaveAs() : SaveTo(file_);
}

bool WindowProject::SaveAs()
{
    const QString folder = file_.isEmpty() ? CurrentFolder() : QFileInfo(file_).absolutePath();
    const QString name = file_.isEmpty() ? QString() : QFileInfo(file_).fileName();
    const std::optional<QString> chosen = prompts_.SaveFile({tr("Save Project"), ProjectFilter(), folder, name});
    return chosen && !chosen->isEmpty() && SaveTo(*chosen);
}

// Plans, asks, then writes: a state that cannot be saved or a refused replacement returns before
// WriteWindowProject. The window takes the new name only after the write succeeds, so a failed
// Save As still works on the old file.
bool WindowProject::SaveTo(const QString& file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    const std::filesystem::path path = PathFromNarrow(NativePath(absolute));
    const Outcome<ProjectPlan> planned = PlanWindowProject(view_, path);
    if (!planned) {
        prompts_.Error(CoreText(planned.Message()));
        return false;
    }
    const ProjectPlan& plan = planned.Value();
    if (!MayReplace(plan.sides, absolute))
        return false;
    if (const Outcome<> written = WriteWindowProject(plan, path); !written) {
        prompts_.Error(CoreText(written.Message()));
        return false;
    }
    std::vector<std::filesystem::path> written;
    for (const SideFile& side : plan.sides)
        written.push_back(side.path);
    NoteOwnFiles(absolute, written);
    BecomeSaved(absolute);
    return true;
}

// The key must be the absolute path, as SaveTo spells it, or MayReplace finds no entry. Repeated
// paths cost only another comparison.
void WindowProject::NoteOwnFiles(const QString& file, const std::vector<std::filesystem::path>& files)
{
    std::vector<std::filesystem::path>& own = ownFiles_[file];
    own.insert(own.end(), files.begin(), files.end());
}

bool WindowProject::MayReplace(const std::vector<SideFile>& sides, const QString& file)
{
    // The project's own: what this window wrote for it, and what the project
    // file there names now.
    std::vector<std::filesystem::path> own = ownFiles_[file];
    const std::filesystem::path path = PathFromNarrow(NativePath(file));
    if (const Outcome<Project> existing = ReadProject(path); existing) {
        const std::vector<std::filesystem::path> named = FilesNamedBy(existing.Value(), path);
        own.insert(own.end(), named.begin(), named.end());
    }
    QStringList foreign;
    for (const SideFile& side : sides) {
        std::error_code error;
        if (!std::filesystem::exists(side.path, error))
            continue;
        // A picture is kept beside only when the file the project names no
        // longer holds it: whatever is there now was put there by someone else.
        const bool mine = !side.picture && std::any_of(own.begin(), own.end(), [&](const std::filesystem::path& ours) {
            // Compares the files themselves, so two spellings of one path match, and an owned file
            // that has since gone matches nothing.
            return std::filesystem::equivalent(ours, side.path, error);
        });
        if (!mine)
            foreign << QString::fromStdString(NarrowPath(side.path.filename()));
    }
    if (foreign.isEmpty())
        return true;
    return prompts_.Ask(tr("Saving the project replaces files it did not write: %1. Replace them?")
                            .arg(foreign.join(QStringLiteral(", "))),
                        tr("Replace"));
}

// The files must be written already, as NoteSaved digests them. The signal comes last, when file_
// and its noted state agree.
void WindowProject::BecomeSaved(const QString& file)
{
    UseFile(file);
    NoteSaved(file);
    Remember(file);
    emit titleChanged();
}

void WindowProject::NoteSaved(const QString& file)
{
    // A project opened again as it was saved (or saved again as it was) is
    // on disk for both states: undoing back to either leaves nothing unsaved.
    SavedProject& saved = saved_[file];
    const std::size_t disk = DiskDigest(file);
    // While the disk stays the same, states add up: opening as A and again as B keeps both. Once a
    // save changes a file, the digest differs and the list starts over with the state just saved.
    if (disk != saved.disk)
        saved = {disk, {}};
    StateSnapshot now = CaptureState(StateParts::All());
    if (std::find(saved.states.begin(), saved.states.end(), now) == saved.states.end())
        saved.states.push_back(std::move(now));
    // A call adds one state at most, so dropping one is enough: a ninth distinct state pushes out
    // the first.
    if (saved.states.size() > kSavedStatesKept)
        saved.states.erase(saved.states.begin());
}

void WindowProject::Forget(const QString& file)
{
    QSettings settings = WindowSettings();
    QStringList recent = settings.value(kRecentKey).toStringList();
    if (recent.removeAll(file) > 0)
        settings.setValue(kRecentKey, recent);
}

void WindowProject::ClearRecent()
{
    WindowSettings().remove(kRecentKey);
}

void WindowProject::OpenRecent(const QString& file)
{
    // Checked before Open, so a missing project is reported without first asking about unsaved
    // work. A folder of that name counts as missing too.
    if (!QFileInfo(file).isFile()) {
        Forget(file);
        prompts_.Error(tr("%1 is no longer there; it leaves the recent projects.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    Open(file);
}

void WindowProject::NewProject()
{
    StartAfresh(tr("New Project"), Leaving::ForNew);
}

void WindowProject::CloseProject()
{
    if (!file_.isEmpty())
        StartAfresh(tr("Close Project"), Leaving::ToCloseProject);
}

void WindowProject::StartAfresh(const QString& step, Leaving why)
{
    if (!MayLeave(why))
        return;
    // One step, so that Undo gives back the work the question let go.
    steps_.Perform(step, StateParts::All(), [this] {
        // Clearing the file within the step lets Undo bring back its name, whose noted states are
        // still in saved_.
        UseFile({});
        view_.StartAfresh();
    });
    TakeStartAsSaved();
}

void WindowProject::Remember(const QString& file)
{
    QSettings settings = WindowSettings();
    QStringList recent = settings.value(kRecentKey).toStringList();
    // Removing first moves a known file to the front instead of listing it twice: c joining a b c
    // d e gives c a b d e, while f gives f a b c d.
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > kRecentProjects)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

// The %1 is left in the text for MayLeave to fill with the project's name.
QString WindowProject::SaveQuestion(Leaving why) const
{
    switch (why) {
    case Leaving::ForAnother:
        return tr("%1 has unsaved changes. Save them before opening another project?");
    case Leaving::ForNew:
        return tr("%1 has unsaved changes. Save them before starting a new project?");
    case Leaving::ToCloseProject:
        return tr("%1 has unsaved changes. Save them before closing the project?");
    case Leaving::ToQuit:
        break;
    }
    return tr("%1 has unsaved changes. Save them before closing?");
}

bool WindowProject::MayLeave(Leaving why)
{
    if (!HasUnsavedChanges())
        return true;
    const QString name = file_.isEmpty() ? tr("The untitled work") : QFileInfo(file_).fileName();
    const UnsavedChoice choice = prompts_.AskToSave(SaveQuestion(why).arg(name));
    // Choosing to save is not enough: a save that fails or is dismissed answers false, and the
    // work stays.
    if (choice == UnsavedChoice::Save)
        return Save();
    return choice == UnsavedChoice::Discard;
}

void WindowProject::FillMenu(QMenu& menu)
{
    // Deletes the recent entries, which the menu owns; the actions made in the constructor have
    // this object as parent and live on.
    menu.clear();
    menu.addActions(Actions());
    const QStringList recent = Recent();
    menu.addSeparator();
    for (int n = 0; n < recent.size(); ++n) {
        const QString& file = recent[n];
        // A single & would mark a shortcut letter and vanish: R&D has to be passed as R&&D.
        const QString shown = QDir::toNativeSeparators(file).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is filled in last, so a %1 inside it is not taken for a marker. The handler
        // holds a copy of it, as the list ends with this call.
        menu.addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(shown), this, [this, file] { OpenRecent(file); });
    }
    QAction* clear = menu.addAction(tr("Clear Recent Projects"), this, &WindowProject::ClearRecent);
    clear->setEnabled(!recent.isEmpty());
}
