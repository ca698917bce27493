/*
 * Shows the program's questions and messages as Qt dialogs over parent_, and turns a cancelled
 * dialog into an empty optional. Opening and saving share RunFileDialog, errors and warnings share
 * ShowBox, so those overrides only pick a mode or an icon. Both helpers block in exec() until the
 * user closes the dialog, so the answer is ready when the call returns.
 */
#include "ui/qt_prompts.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// "Palette|*.dat" in Qt's form, "Palette (*.dat)".
QString QtFilter(const QString& filter)
{
    // A filter without a bar, or with more than one, goes to Qt unchanged.
    const QStringList parts = filter.split(QLatin1Char('|'));
    return parts.size() == 2 ? parts[0] + QStringLiteral(" (") + parts[1] + QStringLiteral(")") : filter;
}

// "dat" from "Palette|*.dat", which a save dialog adds to a bare name.
QString FilterSuffix(const QString& filter)
{
    // Without a dot the suffix is empty, and Qt then adds nothing to the typed name.
    const qsizetype dot = filter.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : filter.mid(dot + 1);
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.folder, QtFilter(request.filter));
    dialog.setAcceptMode(mode);
    // ExistingFile makes the open dialog refuse a name that is not on disk; AnyFile lets a save
    // name a new file.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(FilterSuffix(request.filter));
        dialog.selectFile(request.proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QStringLiteral("Hueloom"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

std::optional<QString> QtPrompts::OpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompts::SaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}

void QtPrompts::Error(const QString& text)
{
    ShowBox(parent_, QMessageBox::Critical, text);
}

void QtPrompts::Warning(const QString& text)
{
    ShowBox(parent_, QMessageBox::Warning, text);
}

std::optional<QColor> QtPrompts::PickColour(const QColor& start)
{
    // An invalid colour is how getColor reports a cancelled dialog.
    const QColor chosen = QColorDialog::getColor(start, parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtPrompts::OpenPage(const QUrl& page)
{
    QDesktopServices::openUrl(page);
}

void QtPrompts::AboutQt()
{
    QMessageBox::aboutQt(parent_, QStringLiteral("Hueloom"));
}
