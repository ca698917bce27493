#include "base/platform.h"
#include "app/startup.h"
#include "base/work_folders.h"
#include "ui/global_forms.h"
#include "ui/main_form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    OpenConsole();
    IgnoreFileSizeLimitSignal();
    PrintBanner();

    QApplication application(argc, argv);
    CreateWorkFolders();

    MainForm window;
    GlobalForms::MainWindow = &window;
    window.show();
    application.exec();
    return 0;
}
