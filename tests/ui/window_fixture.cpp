#include "ui/window_fixture.h"

#include "base/work_folders.h"
#include "ui/document/settings.h"
#include "ui/document/window_project.h"
#include "ui/windows/about_form.h"
#include "ui/windows/global_forms.h"

#include "ui/widgets/summary_label.h"

#include <QAbstractButton>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace fs = std::filesystem;

QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    // The offscreen platform's one screen is a 1366 x 768 desktop, the
    // smallest the window is made for.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        // One file per test program: several run at once.
        static QTemporaryFile config(QDir::temp().filePath(QStringLiteral("hueloom-ui-screen-XXXXXX.json")));
        if (config.open()) {
            config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.flush();
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.fileName().toLocal8Bit());
        }
    }
    // Never destroyed: at exit Qt's own statics may already be gone.
    static auto* application = new QApplication(argc, argv);
    // The last projects and anything else kept between runs go to a folder
    // of this program's own, never to the user's settings or folders.
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return *application;
}

void ResetProgramState()
{
    g_Palette = CPalette();
    g_State.paletteFile.clear();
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
    g_State.paletteFile.clear();
    g_State.bigFadeNote = {};
    g_State.skyNote = {};
    g_State.ghostNote = {};
    g_State.cliffNote = {};
    g_State.ghostOpacity = kDefaultGhostOpacity;
    g_State.index.clear();
    PlaceWorkFoldersBeside("");
}

WindowTest::WindowTest() : cwd_(folder.path()), savedColours_(alpha_table_colours)
{
    TestApplication();
    // Each test starts as a first run: nothing kept from another.
    WindowSettings().clear();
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

MainForm& WindowTest::Open(const QString& startProject)
{
    window_ = std::make_unique<MainForm>(prompts);
    GlobalForms::MainWindow = window_.get();
    window_->StartWith(startProject);
    window_->show();
    return *window_;
}

MainForm& WindowTest::Reopen()
{
    if (window_->project->HasUnsavedChanges())
        prompts.AnswerSaveQuestion(UnsavedChoice::Discard);
    EXPECT_TRUE(window_->close());
    window_.reset();
    GlobalForms::MainWindow = nullptr;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetProgramState();
    return Open();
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

void WindowTest::Drop(const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: the application hands drops only to the target
    // of a drag it runs itself.
    static_cast<QObject&>(*window_).event(&drop);
}

testing::AssertionResult SummaryRefreshed(SummaryLabel* label)
{
    QElapsedTimer clock;
    clock.start();
    while (label->Pending() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (label->Pending())
        return testing::AssertionFailure() << label->objectName().toStdString() << " was never refreshed";
    return testing::AssertionSuccess();
}
