/*
 * Puts the window's questions to the user as Qt dialogs parented to parent_ and turns what was
 * clicked into plain values. The single-file dialogs share one helper, as do the boxes with only
 * OK and those with one action beside a standard button. These helpers run their dialog with
 * exec(), so a call returns only once the user has answered. A report's window is different: it is
 * shown without waiting and deletes itself when closed.
 */
#include "ui/prompts/qt_prompts.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "Palette|*.dat" in Qt's form, "Palette (*.dat)".
QString QtFilter(const QString& filter)
{
    // A filter without exactly one bar goes to Qt as it stands.
    const QStringList parts = filter.split(QLatin1Char('|'));
    return parts.size() == 2 ? parts[0] + QStringLiteral(" (") + parts[1] + QStringLiteral(")") : filter;
}

// "dat" from "Palette|*.dat", which a save dialog adds to a bare name.
QString FilterSuffix(const QString& filter)
{
    // The last dot counts: "Images|*.bmp *.png" gives "png". Without a dot the suffix is empty and
    // Qt adds nothing to the name.
    const qsizetype dot = filter.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : filter.mid(dot + 1);
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.folder, QtFilter(request.filter));
    dialog.setAcceptMode(mode);
    // AnyFile lets a save name a file that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(FilterSuffix(request.filter));
        dialog.selectFile(request.proposedName);
    }
    // The check for an empty list also guards first() below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QStringLiteral("Hueloom"), text, QMessageBox::Ok, parent);
    box.exec();
}

// Room for the text's longest line and for up to 40 lines, within most of
// the screen; longer texts scroll.
QSize TextWindowSize(const QPlainTextEdit& view, const QString& text, const QWidget& window)
{
    // Measured in the view's current font, so the font must be set before this is called.
    const QFontMetrics metrics(view.font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    constexpr int kFrame = 48; // the view's frame, a scroll bar and the window's margins
    // One spare row up to the limit: 10 lines ask for 11 rows, 39 or more for 40.
    const int rows = std::min<int>(static_cast<int>(lines.size()) + 1, 40);
    QSize wanted(widest + kFrame, rows * metrics.lineSpacing() + 2 * kFrame);
    // An available area of 1920 x 1040 caps the window at 1728 x 936.
    if (const QScreen* screen = window.screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // Applied last, so this minimum wins even over the screen's bound.
    return wanted.expandedTo(QSize(400, 200));
}

// A box with one action beside a standard button, the default: true when
// the action was chosen.
bool ChoseAction(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& action,
                 QMessageBox::StandardButton other)
{
    QMessageBox box(icon, QStringLiteral("Hueloom"), text, QMessageBox::NoButton, parent);
    QPushButton* chosen = box.addButton(action, QMessageBox::AcceptRole);
    box.addButton(other);
    box.setDefaultButton(other);
    box.exec();
    // The action is a custom button, for which exec() gives no documented value, so the clicked
    // button itself is compared.
    return box.clickedButton() == chosen;
}

} // namespace

std::optional<QString> QtPrompts::OpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QStringList> QtPrompts::OpenFiles(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_, request.title, request.folder, QtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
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

bool QtPrompts::Ask(const QString& text, const QString& action)
{
    // With Cancel as the default, pressing Enter at once does not start the action.
    return ChoseAction(parent_, QMessageBox::Question, text, action, QMessageBox::Cancel);
}

bool QtPrompts::ErrorWithOffer(const QString& text, const QString& offer)
{
    return ChoseAction(parent_, QMessageBox::Critical, text, offer, QMessageBox::Ok);
}

UnsavedChoice QtPrompts::AskToSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Hueloom"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    // All three are standard buttons, so exec() returns the one chosen.
    const int chosen = box.exec();
    if (chosen == QMessageBox::Save)
        return UnsavedChoice::Save;
    // Whatever is neither Save nor Discard counts as Cancel, so unsaved changes are dropped only
    // on an explicit Discard.
    return chosen == QMessageBox::Discard ? UnsavedChoice::Discard : UnsavedChoice::Cancel;
}

std::optional<int> QtPrompts::Choose(const QString& text, const QStringList& answers)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Hueloom"), text, QMessageBox::NoButton, parent_);
    // Kept in the order of answers, so a button's position is its answer's index: the second of
    // three gives 1.
    std::vector<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // Cancel was never put in the list, so clicking it ends the search here.
    if (chosen == buttons.end())
        return std::nullopt;
    return int(chosen - buttons.begin());
}

std::optional<QColor> QtPrompts::PickColour(const QColor& start, const std::vector<QColor>& offered)
{
    // The custom colours are the whole desktop's: they are lent and given
    // back. The dialog fills its two rows column by column; the offer reads
    // along the rows.
    const int lent = std::min<int>(QColorDialog::customCount(), int(offered.size()));
    const int columns = QColorDialog::customCount() / 2;
    // With 16 custom colours there are 8 columns: offers 0, 1 and 7 go to slots 0, 2 and 14 along
    // the first row, offers 8 and 9 to slots 1 and 3 in the second. No two offers share a slot.
    const auto slot = [columns](int i) { return i % columns * 2 + i / columns; };
    std::vector<QColor> kept;
    for (int i = 0; i < lent; ++i) {
        // Each old colour must be read before the next line overwrites it.
        kept.push_back(QColorDialog::customColor(slot(i)));
        QColorDialog::setCustomColor(slot(i), offered[i]);
    }
    // Qt's own dialog, which has the fields for R, G, B, H, S, V and hex.
    const QColor chosen = QColorDialog::getColor(start, parent_, {}, QColorDialog::DontUseNativeDialog);
    // Done before the answer is looked at, so a cancelled dialog gives the colours back too.
    // Changes the user made to the lent slots are lost.
    for (int i = 0; i < lent; ++i)
        QColorDialog::setCustomColor(slot(i), kept[i]);
    // getColor() reports a cancelled dialog as an invalid colour.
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

// Not modal: the user may keep a report open while looking at the tables it
// names.
void QtPrompts::ShowText(const QString& title, const QString& text)
{
    // On the heap, because the window outlives this call; closing it frees it along with the child
    // widgets.
    auto* window = new QDialog(parent_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    auto* view = new QPlainTextEdit(text, window);
    view->setReadOnly(true);
    // Unwrapped, each line of the text stays one row, as TextWindowSize counts them.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // Close has the reject role, so the button box emits rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    auto* stack = new QVBoxLayout(window);
    stack->addWidget(view);
    stack->addWidget(buttons);
    // Must follow setFont(), or the size would be worked out for another font.
    window->resize(TextWindowSize(*view, text, *window));
    window->show();
}
