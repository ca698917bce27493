#include "app/startup.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/work_folders.h"
#include "ui/global_forms.h"
#include "ui/main_form.h"
#include "ui/qt_prompts.h"

#include <QApplication>

#include <cstdlib>

namespace {

// A terminal must not stay bright white after Hueloom ends, however it ends.
void RestoreConsoleColour()
{
    SetConsoleColour(ConsoleColour::Default);
}

} // namespace

int main(int argc, char** argv)
{
    OpenConsole();
    IgnoreFileSizeLimitSignal();
    PrintBanner();
    std::atexit(RestoreConsoleColour);

    QApplication application(argc, argv);
    CreateWorkFolders();

    QtPrompts prompts;
    MainForm window(prompts);
    prompts.SetParent(&window);
    GlobalForms::MainWindow = &window;
    window.show();
    application.exec();
    GlobalForms::MainWindow = nullptr;
    return 0;
}
