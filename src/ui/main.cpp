#include "app/startup.h"
#include "base/platform.h"
#include "base/temporary_files.h"
#include "ui/appearance.h"
#include "ui/language.h"
#include "ui/main_form.h"
#include "ui/prompts/qt_prompts.h"
#include "ui/widgets/log_history.h"
#include "ui/windows/global_forms.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    OpenConsole();
    IgnoreFileSizeLimitSignal();
    RemoveTemporaryFilesOnInterrupt();
    // The log pane, built later, shows every line from here on.
    LogHistory history;
    // The platform layer sets the terminal's colour back when the program ends.
    PrintBanner();

    QApplication application(argc, argv);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hueloom-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hueloom.Hueloom"));
    const std::unique_ptr<InstalledLanguage> language = ApplyChosenAppearance();

    QtPrompts prompts;
    MainForm window(prompts);
    prompts.SetParent(&window);
    GlobalForms::MainWindow = &window;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        window.StartWith(arguments.at(1));
    window.show();
    application.exec();
    RemoveOpenTemporaryFiles();
    GlobalForms::MainWindow = nullptr;
    return 0;
}
