// Writes a picture of every tab of the real window in use: a palette loaded,
// a BigFade and a sky imported and added, an alpha table made from the
// palette and an alpha palette listed; then the
// Ghost tab with the cell inspector's tip over one cell. The window's dialogs
// are answered by a script, as in the widget tests. A theme and a language
// may be given: the light theme in English without them.

#include "sample_pictures.h"

#include "app/globals.h"
#include "base/log.h"
#include "ui/language.h"
#include "ui/main_form.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/theme.h"
#include "ui/windows/about_form.h"
#include "ui/windows/global_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTabWidget>

#include <cstdio>
#include <deque>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ScriptedPrompts : public Prompts {
public:
    std::deque<QString> files;

    std::optional<QString> OpenFile(const FileDialogRequest&) override { return Next(); }
    std::optional<QStringList> OpenFiles(const FileDialogRequest&) override
    {
        const std::optional<QString> file = Next();
        return file ? std::optional<QStringList>(QStringList{*file}) : std::nullopt;
    }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return Next(); }
    void Error(const QString& text) override { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); }
    void Warning(const QString& text) override { std::fprintf(stderr, "warning box: %s\n", qPrintable(text)); }
    bool Ask(const QString& text, const QString&) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return true;
    }
    bool ErrorWithOffer(const QString& text, const QString&) override
    {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
        return false;
    }
    UnsavedChoice AskToSave(const QString& text) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return UnsavedChoice::Discard;
    }
    std::optional<int> Choose(const QString& text, const QStringList&) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return std::nullopt;
    }
    std::optional<QColor> PickColour(const QColor&, const std::vector<QColor>&) override { return std::nullopt; }
    void OpenPage(const QUrl&) override { }
    void AboutQt() override { }
    void ShowText(const QString&, const QString&) override { }

private:
    // An empty queue gives nullopt, so a dialog nobody planned for gets no file instead of waiting
    // for input.
    std::optional<QString> Next()
    {
        if (files.empty())
            return std::nullopt;
        QString next = files.front();
        files.pop_front();
        return next;
    }
};

// The path is queued before the click because click() runs the button's handlers before it
// returns, and their dialog must find its answer waiting. Pass a path only for a button that opens
// a file dialog: one left in the queue would go to the next dialog.
void Press(MainForm& window, ScriptedPrompts& prompts, const char* button, const QString& file = {})
{
    if (!file.isEmpty())
        prompts.files.push_back(file);
    if (auto* control = window.findChild<QAbstractButton*>(QString::fromLatin1(button)))
        control->click();
}

bool Save(QWidget& widget, const QString& path)
{
    // Lets pending layout and updates settle after a tab change before the widget is grabbed.
    QApplication::processEvents();
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The Ghost tab with the mouse resting on the cell of entry 40 over entry 60:
// the inspector's tip drawn into the window's picture where it shows.
bool SaveInspector(MainForm& window, const QString& path)
{
    window.tabControl1->setCurrentWidget(window.tabPage5);
    QApplication::processEvents();
    PictureBox& box = *window.tabPage5->ctrlGhostPic;
    // Gives the point (81, 121). Halved and rounded down, that is column 40, row 60; the added 1
    // stays within the two-pixel cell.
    const QPoint at(2 * 40 + 1, 2 * 60 + 1); // two logical pixels a cell in the design's box
    QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    // Sending the tooltip event directly spares the wait for the hover delay. It follows the move,
    // as it would with a real mouse.
    QHelpEvent rest(QEvent::ToolTip, at, box.mapToGlobal(at));
    QApplication::sendEvent(&box, &rest);
    QApplication::processEvents();
    QImage shot = window.grab().toImage();
    QPainter painter(&shot);
    // The tip is a top-level window of its own, so window.grab() leaves it out and it is painted
    // in here. Its class is private to Qt, hence the match by name; its position is in screen
    // coordinates and has to be mapped into the window.
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->isVisible() && tip->inherits("QTipLabel"))
            painter.drawPixmap(window.mapFromGlobal(tip->pos()), tip->grab());
    // Painting has to end before the image is saved.
    painter.end();
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5 || (argc > 3 && !ThemeChoiceNamed(QString::fromLatin1(argv[3])))) {
        std::fprintf(stderr, "usage: hueloom_screenshots PALETTE OUTPUT_FOLDER [system|light|dark [LANGUAGE]]\n");
        return 2;
    }
    QApplication application(argc, argv);
    ApplyTheme(argc > 3 ? *ThemeChoiceNamed(QString::fromLatin1(argv[3])) : ThemeChoice::Light);
    const InstalledLanguage language(argc > 4 ? QString::fromLatin1(argv[4]) : QStringLiteral("en"));
    const QString palette = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(output);
    const fs::path work =
        fs::temp_directory_path() / ("hueloom-screenshots-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(work / "input-files");
    fs::create_directories(work / "output-files");
    fs::copy_file(palette.toStdString(), work / "pal.dat");
    fs::copy_file(palette.toStdString(), work / "input-files" / "pal0-1.dat");
    fs::current_path(work);
    // The window starts from settings of its own, so that the pictures do not
    // depend on the user's window state and the run leaves the user's
    // settings (recent projects, dialog folders) as they were.
    const QString settings = QString::fromStdString((work / "settings").string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    SetLogSink([](LogSeverity, std::string_view) {});
    if (!WriteSampleBigFade((work / "bigfade.bmp").string()) || !WriteSampleSky((work / "sky.bmp").string()))
        return 1;

    ScriptedPrompts prompts;
    MainForm window(prompts);
    GlobalForms::MainWindow = &window;
    window.show();
    Press(window, prompts, "ctrlLoadBigFadeBitmap", QString::fromStdString((work / "bigfade.bmp").string()));
    Press(window, prompts, "ctrlBigFadeGeneratePal");
    Press(window, prompts, "ctrlLoadSkyBitmap", QString::fromStdString((work / "sky.bmp").string()));
    Press(window, prompts, "ctrlSkyGeneratePal");
    Press(window, prompts, "ctrlGhostUpdatePreview");
    Press(window, prompts, "ctrlCliffRegenerate");
    Press(window, prompts, "ctrlGenerateAlphaGlobalPalette",
          QString::fromStdString((work / "output-files" / "al0-1.dat").string()));
    window.findChild<QLineEdit*>(QStringLiteral("ctrlGenerateEverything"))->setText(QStringLiteral("1"));

    bool saved = true;
    const char* names[] = {"palette", "bigfade", "fade", "sky", "alpha", "ghost", "cliff"};
    for (int tab = 0; tab < 7; ++tab) {
        window.tabControl1->setCurrentIndex(tab);
        saved &= Save(window, output + QStringLiteral("/%1.png").arg(QString::fromLatin1(names[tab])));
    }
    saved &= SaveInspector(window, output + QStringLiteral("/inspector.png"));
    window.tabControl1->setCurrentIndex(7);
    if (GlobalForms::AboutWindow) {
        saved &= Save(*GlobalForms::AboutWindow, output + QStringLiteral("/about.png"));
        GlobalForms::AboutWindow->close();
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);
    return saved ? 0 : 1;
}
