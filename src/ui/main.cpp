#include "app/startup.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/temporary_files.h"
#include "ui/appearance.h"
#include "ui/language.h"
#include "ui/main_form.h"
#include "ui/prompts/qt_prompts.h"
#include "ui/widgets/log_history.h"
#include "ui/windows/global_forms.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <filesystem>
#include <system_error>

namespace {

// What the Start menu's entry passes on Windows, where the shell's folder is
// no place for the work folders.
const QLatin1String kFromMenu("--from-menu");

// Started from the menu, Hueloom works in the user's folder for it. Should
// that fail, it says so and works where it was started.
void EnterMenuWorkFolder()
{
    const std::filesystem::path folder = MenuWorkFolder();
    std::error_code error;
    if (folder.empty())
        LogWarning("The system names no folder to work in; working in %s\n", GetCurrentDir().c_str());
    else if (!EnterWorkFolder(folder, error))
        LogWarning("Cannot work in %s: %s; working in %s\n", NarrowPath(folder).c_str(), error.message().c_str(),
                   GetCurrentDir().c_str());
}

} // namespace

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
    QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == kFromMenu) {
        arguments.removeAt(1);
        // A project named after it is the one in the folder it was named in.
        if (arguments.size() > 1)
            arguments[1] = QFileInfo(arguments.at(1)).absoluteFilePath();
        EnterMenuWorkFolder();
    }

    QtPrompts prompts;
    MainForm window(prompts);
    prompts.SetParent(&window);
    GlobalForms::MainWindow = &window;
    if (arguments.size() > 1)
        window.StartWith(arguments.at(1));
    window.show();
    application.exec();
    RemoveOpenTemporaryFiles();
    GlobalForms::MainWindow = nullptr;
    return 0;
}
