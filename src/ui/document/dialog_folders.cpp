#include "ui/document/dialog_folders.h"

#include "ui/document/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

namespace {

const QString kFoldersKey = QStringLiteral("dialogFolders");

QString KeyOf(const FileDialogRequest& request)
{
    return request.title + QLatin1Char('\n') + QDir::cleanPath(request.folder);
}

} // namespace

std::optional<QString> DialogFolders::OpenFile(const FileDialogRequest& request)
{
    return Remembered(&Prompts::OpenFile, request);
}

std::optional<QString> DialogFolders::SaveFile(const FileDialogRequest& request)
{
    return Remembered(&Prompts::SaveFile, request);
}

std::optional<QString> DialogFolders::Remembered(Dialog dialog, FileDialogRequest request)
{
    const QString key = KeyOf(request);
    QVariantMap folders = WindowSettings().value(kFoldersKey).toMap();
    // Folders are given with a separator at the end; the window's own are
    // left as the window wrote them.
    if (const QString last = folders.value(key).toString();
        !last.isEmpty() && QFileInfo(last).isDir() && QDir::cleanPath(last) != QDir::cleanPath(request.folder))
        request.folder = QDir(last).absolutePath() + QLatin1Char('/');
    std::optional<QString> chosen = (prompts_.*dialog)(request);
    if (chosen && !chosen->isEmpty()) {
        folders.insert(key, QFileInfo(*chosen).absolutePath());
        WindowSettings().setValue(kFoldersKey, folders);
    }
    return chosen;
}
