#include "ui/window_fixture.h"

#include "ui/about_form.h"
#include "ui/global_forms.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace fs = std::filesystem;

QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own statics may already be gone.
    static auto* application = new QApplication(argc, argv);
    return *application;
}

void ResetProgramState()
{
    g_Palette = CPalette();
    g_BigFadePalette = CPalette();
    g_SkyPalette = CPalette();
    g_Fade = CFade();
    g_Ghost = CGhost();
    g_Cliff = CCliff();
    g_Alpha = CAlpha();
    g_BigFade = CBigFade();
    g_Sky = CSky();
    g_BigFadeBitmap.reset();
    g_BigFadeColors.clear();
    g_SkyBitmap.reset();
    g_SkyColors.reset();
}

WindowTest::WindowTest() : cwd_(folder.path()), savedColours_(alpha_table_colours)
{
    TestApplication();
    ResetProgramState();
    fs::create_directory(folder.path() / "input-files");
    fs::create_directory(folder.path() / "output-files");
}

WindowTest::~WindowTest()
{
    if (GlobalForms::AboutWindow)
        GlobalForms::AboutWindow->close();
    window_.reset();
    GlobalForms::MainWindow = nullptr;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    alpha_table_colours = savedColours_;
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
}

MainForm& WindowTest::Open()
{
    window_ = std::make_unique<MainForm>(prompts);
    GlobalForms::MainWindow = window_.get();
    window_->show();
    return *window_;
}

void WindowTest::Click(const char* buttonName)
{
    if (auto* button = Find<QAbstractButton>(buttonName))
        button->click();
}

QWidget* WindowTest::ShowPage(const char* pageName)
{
    QWidget* page = Find<QWidget>(pageName);
    window_->tabControl1->setCurrentWidget(page);
    QApplication::processEvents();
    return page;
}
