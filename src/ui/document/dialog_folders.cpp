/*
 * Wraps the three file dialogs so that each opens in the folder last used for it. Remembered does
 * the work for all of them: it looks up the folder, runs the dialog passed to it, and stores the
 * folder of the answer in one settings map.
 */
#include "ui/document/dialog_folders.h"

#include "ui/document/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

namespace {

const QString kFoldersKey = QStringLiteral("dialogFolders");

// cleanPath drops a trailing separator, so "out/" and "out" give the same key.
QString KeyOf(const FileDialogRequest& request)
{
    return request.title + QLatin1Char('\n') + QDir::cleanPath(request.folder);
}

// The first of what a dialog answers, whose folder is remembered.
QString FirstOf(const std::optional<QString>& chosen)
{
    return chosen.value_or(QString());
}

QString FirstOf(const std::optional<QStringList>& chosen)
{
    return chosen && !chosen->isEmpty() ? chosen->first() : QString();
}

} // namespace

template <class Answer, class Dialog> Answer DialogFolders::Remembered(FileDialogRequest request, const Dialog& dialog)
{
    // The key is made before request.folder is replaced below; made later, it would depend on the
    // remembered folder and miss the stored entry.
    const QString key = KeyOf(request);
    QVariantMap folders = WindowSettings().value(kFoldersKey).toMap();
    // Folders are given with a separator at the end; the window's own are
    // left as the window wrote them.
    if (const QString last = folders.value(key).toString();
        !last.isEmpty() && QFileInfo(last).isDir() && QDir::cleanPath(last) != QDir::cleanPath(request.folder))
        request.folder = QDir(last).absolutePath() + QLatin1Char('/');
    Answer chosen = dialog(request);
    // A cancelled dialog gives an empty string and leaves the remembered folder alone.
    if (const QString first = FirstOf(chosen); !first.isEmpty()) {
        folders.insert(key, QFileInfo(first).absolutePath());
        WindowSettings().setValue(kFoldersKey, folders);
    }
    return chosen;
}

std::optional<QString> DialogFolders::OpenFile(const FileDialogRequest& request)
{
    // The base class's method is named outright, since a plain virtual call would come back here
    // without end.
    return Remembered<std::optional<QString>>(
        request, [this](const FileDialogRequest& asked) { return ForwardingPrompts::OpenFile(asked); });
}

std::optional<QStringList> DialogFolders::OpenFiles(const FileDialogRequest& request)
{
    return Remembered<std::optional<QStringList>>(
        request, [this](const FileDialogRequest& asked) { return ForwardingPrompts::OpenFiles(asked); });
}

std::optional<QString> DialogFolders::SaveFile(const FileDialogRequest& request)
{
    return Remembered<std::optional<QString>>(
        request, [this](const FileDialogRequest& asked) { return ForwardingPrompts::SaveFile(asked); });
}
