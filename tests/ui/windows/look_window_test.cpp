/*
 * Drives the Look window through its controls, the mouse and the keyboard, and checks the picture
 * it shows, the texts it gives and the files it exports. OpenLook writes pal.dat, opens the main
 * window and presses the Look button; RandomPalette() must return the same colours on every call,
 * since expected values come from a fresh call. The window notices changed tables and palettes by
 * itself after a while, so tests wait for those with Eventually. The rule for placing it is a
 * plain function, tested without a window.
 */
#include "app/look.h"
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_writer.h"
#include "support/run_cli.h"
#include "support/sample_palettes.h"
#include "tables/table_kind.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/picture_box.h"
#include "ui/window_fixture.h"
#include "ui/windows/look_window.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <map>

namespace {

// Runs the event loop until condition holds, for at most five seconds: the
// Look window takes in changes at its own pace.
template <class Condition> testing::AssertionResult Eventually(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for at most 20 ms. The condition is called again and again, and
    // once more after the loop, so it must have no side effects.
    while (!condition() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The message goes to the failure alone, because << binds more tightly than the conditional
    // operator.
    return condition() ? testing::AssertionSuccess() : testing::AssertionFailure() << "never came";
}

class LookWindowTest : public WindowTest {
protected:
    // The window with pal.dat of the random palette loaded, and the Look
    // window opened from the Palette tab.
    LookWindow& OpenLook()
    {
        EXPECT_TRUE(WritePaletteFile(RandomPalette(), File("pal.dat")));
        Open();
        Click("ctrlLookFromPalette");
        auto* look = Window().findChild<LookWindow*>();
        EXPECT_NE(look, nullptr);
        return *look;
    }

    // A picture the decoder reads, with alpha: 4 x 3, (1, 0) transparent.
    void WriteShape(const std::string& name)
    {
        BmpLayout layout;
        layout.headerSize = 124;
        layout.bits = 32;
        layout.width = 4;
        // A negative height stores the rows from the top down, so the second pixel written is (1,
        // 0), the transparent one.
        layout.height = -3;
        layout.compression = 3;
        // Compression 3 lets these masks place the channels. In a little-endian file they give the
        // byte order blue, green, red, alpha.
        layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        // Blue is cut to a byte and starts over at the tenth pixel, where 270 is kept as 14. Red
        // falls from 255 to 156 in steps of 9, so no two pixels are alike.
        for (int at = 0; at < 12; ++at)
            layout.pixels.insert(layout.pixels.end(), {std::uint8_t(30 * at), 90, std::uint8_t(255 - 9 * at),
                                                       std::uint8_t(at == 1 ? 0 : 255)});
        WriteAll(File(name), BuildBmp(layout));
    }
};

// The tabs with a Look button, and its name.
struct LookButton {
    const char* page;
    const char* button;
};
constexpr LookButton kLookButtons[] = {{"tabPage4", "ctrlLookFromPalette"},
                                       {"tabPage7", "ctrlLookFromFade"},
                                       {"tabPage5", "ctrlLookFromGhost"},
                                       {"tabPage1", "ctrlLookFromAlpha"}};

TEST_F(LookWindowTest, EveryTabsButtonOpensTheOneNonModalWindow)
{
    LookWindow& look = OpenLook();
    for (const LookButton& row : kLookButtons) {
        SCOPED_TRACE(row.page);
        ShowPage(row.page);
        // Hidden before each click, so that its being visible afterwards is the work of this
        // button.
        look.hide();
        auto* button = Find<QPushButton>(row.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        // The ampersand only marks the access key, so it is taken out before the caption is
        // compared.
        EXPECT_EQ(button->text().remove(QLatin1Char('&')), QStringLiteral("Look…"));
        button->click();
        EXPECT_TRUE(look.isVisible());
        EXPECT_FALSE(look.isModal());
        EXPECT_EQ(Window().findChildren<LookWindow*>().size(), 1);
    }
    EXPECT_EQ(look.windowTitle(), QStringLiteral("Look"));
}

TEST_F(LookWindowTest, TheLookButtonsCoverNothingOnTheirTabs)
{
    OpenLook();
    for (const LookButton& row : kLookButtons) {
        SCOPED_TRACE(row.button);
        ShowPage(row.page);
        auto* button = Find<QPushButton>(row.button);
        QWidget* parent = button->parentWidget();
        // geometry() is in the parent's coordinates, as is rect(), so the two can be compared
        // directly.
        EXPECT_TRUE(parent->rect().contains(button->geometry())) << "cut off";
        // Only direct children share those coordinates. isVisibleTo() leaves out siblings that are
        // themselves hidden, which may lie under the button.
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != button && other->isVisibleTo(parent)) {
                EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
            }
        }
    }
}

// The window's Export Picture and hueloom-cli look on the same inputs with
// all three layers write the same bytes.
TEST_F(LookWindowTest, ExportPictureIsWhatTheCommandLineWrites)
{
    ASSERT_TRUE(WriteImageAsBmp(BuiltInScene(), File("scene.bmp")));
    WriteShape("shape.bmp");
    LookWindow& look = OpenLook();
    prompts.AnswerFile(QFile("scene.bmp"));
    look.ctrlLookOpenScene->click();
    prompts.AnswerFile(QFile("shape.bmp"));
    look.ctrlLookOpenOver->click();
    look.ctrlLookLevel->setValue(20);
    // The shape is 4 pixels wide and the scene 512, so it ends flush with the right edge, in
    // columns 508 to 511. It is opened first because the 96-pixel shape it replaces would run past
    // the edge here.
    look.ctrlLookOverX->setValue(508);
    look.ctrlLookOverY->setValue(1);
    look.ctrlLookEffect->setValue(16);
    look.ctrlLookAlphaLevel->setValue(15);
    look.ctrlLookDiscX->setValue(508);
    look.ctrlLookDiscY->setValue(2);
    look.ctrlLookRadius->setValue(3);
    prompts.AnswerFile(QFile("window.bmp"));
    look.ctrlLookExport->click();
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{});

    // The command line gets the fade and ghost tables the window used, saved from the globals. It
    // makes the alpha table itself from the same palette, so equal files also mean that both build
    // that table to the same effect.
    ASSERT_TRUE(Describe(TableKind::Fade).Save(File("fade.dat"), g_Fade.table));
    ASSERT_TRUE(Describe(TableKind::Ghost).Save(File("ghost.dat"), g_Ghost.table));
    const CliRun alpha = RunCli({"generate", "alpha", "--palette", "pal.dat", "-o", "alpha.dat"}, folder.path());
    ASSERT_EQ(alpha.exitCode, 0) << alpha.err;
    // These values repeat those set on the controls above and must change together with them. The
    // file names are relative to the folder passed as the last argument.
    const CliRun run =
        RunCli({"look",       "--palette", "pal.dat",   "--image",   "scene.bmp", "--fade",        "fade.dat",
                "--level",    "20",        "--ghost",   "ghost.dat", "--over",    "shape.bmp",     "--over-at",
                "508,1",      "--alpha",   "alpha.dat", "--effect",  "16",        "--alpha-level", "15",
                "--alpha-at", "508,2",     "--radius",  "3",         "-o",        "cli.bmp"},
               folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::uint8_t> written = ReadAll(File("window.bmp"));
    EXPECT_EQ(written, ReadAll(File("cli.bmp")));
    EXPECT_NE(written, ReadAll(File("scene.bmp"))) << "the layers changed the picture";
}

TEST_F(LookWindowTest, OpeningRefusesUnreadableAndOversizedPictures)
{
    WriteAll(File("junk.bmp"), {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    BmpLayout empty;
    empty.width = 0;
    empty.height = 0;
    WriteAll(File("empty.bmp"), BuildBmp(empty));
    // One column past the limit although the picture has few pixels: the side counts, not the
    // area. The 700 x 700 picture keeps that limit and is refused only for being larger than the
    // scene.
    ASSERT_TRUE(WriteImageAsBmp(Image(1025, 4), File("wide.bmp")));
    ASSERT_TRUE(WriteImageAsBmp(Image(700, 700), File("large.bmp")));
    ASSERT_TRUE(WriteImageAsBmp(Image(20, 10), File("small.bmp")));
    LookWindow& look = OpenLook();
    const IndexImage before = look.Shown();
    const struct {
        const char* name;
        // A pointer to member, so that a row can name its button without a window; the loop
        // applies it to look.
        QPushButton* LookWindow::*button;
        // No value stands for a cancelled dialog, which must neither raise a box nor change the
        // picture.
        std::optional<QString> answer;
        QString box; // empty: none
    } rows[] = {
        {"cancelled", &LookWindow::ctrlLookOpenScene, std::nullopt, {}},
        {"unreadable", &LookWindow::ctrlLookOpenScene, QFile("junk.bmp"), QStringLiteral("error: ")},
        {"0 x 0", &LookWindow::ctrlLookOpenScene, QFile("empty.bmp"), QStringLiteral("error: ")},
        {"oversized", &LookWindow::ctrlLookOpenScene, QFile("wide.bmp"),
         QStringLiteral("error: %1: The picture is 1025 x 4 pixels; the Look preview takes at most 1024 x 1024.")
             .arg(QFile("wide.bmp"))},
        {"shape larger than the scene", &LookWindow::ctrlLookOpenOver, QFile("large.bmp"),
         QStringLiteral("error: The picture laid over (700 x 700) is larger than the scene (512 x 512).")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Earlier calls are dropped, so the number of boxes below is that of this row alone.
        prompts.calls.clear();
        prompts.AnswerFile(row.answer);
        (look.*row.button)->click();
        const std::vector<QString> boxes = prompts.Boxes();
        ASSERT_EQ(boxes.size(), row.box.isEmpty() ? 0u : 1u);
        if (!row.box.isEmpty()) {
            EXPECT_TRUE(boxes[0].startsWith(row.box)) << boxes[0].toStdString();
        }
        EXPECT_EQ(look.Shown().indices, before.indices) << "nothing changed";
    }
    // A scene smaller than the shape is accepted, unlike a shape larger than the scene: the
    // picture changes and the status line tells of the misfit.
    prompts.AnswerFile(QFile("small.bmp"));
    look.ctrlLookOpenScene->click();
    EXPECT_EQ(look.Shown().width, 20);
    EXPECT_EQ(look.ctrlLookStatus->text(),
              QStringLiteral("The picture laid over (96 x 96) is larger than the scene (20 x 10)."));
}

TEST_F(LookWindowTest, ExportWritesPngThroughQtWithTheBmpsPixels)
{
    LookWindow& look = OpenLook();
    prompts.AnswerFile(QFile("look.png"));
    look.ctrlLookExport->click();
    prompts.AnswerFile(QFile("look.bmp"));
    look.ctrlLookExport->click();
    // Both calls are the file prompts, so neither export raised a box.
    ASSERT_EQ(prompts.calls.size(), 2u);
    EXPECT_EQ(prompts.calls[0].request.title, QStringLiteral("Export Picture"));
    const QImage png(QFile("look.png"));
    const QImage bmp(QFile("look.bmp"));
    ASSERT_FALSE(png.isNull());
    // The files may load in different pixel formats, so both are brought to one first. As png is
    // known to have loaded, a bmp that could not be read would fail here too.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));

    // The folder does not exist, so the export fails in both formats, and the box must open with
    // the same words for each.
    for (const char* name : {"missing-folder/look.bmp", "missing-folder/look.png"}) {
        SCOPED_TRACE(name);
        prompts.calls.clear();
        prompts.AnswerFile(QFile(name));
        look.ctrlLookExport->click();
        ASSERT_EQ(prompts.Boxes().size(), 1u);
        EXPECT_TRUE(prompts.Boxes()[0].startsWith(QStringLiteral("error: Could not write %1: ").arg(QFile(name))))
            << prompts.Boxes()[0].toStdString();
    }
}

TEST_F(LookWindowTest, ItFollowsTheGhostTablesOpacityAndThePalette)
{
    LookWindow& look = OpenLook();
    EXPECT_EQ(look.ctrlLookGhostOpacity->text(), QStringLiteral("Ghost table built at opacity 66%."));
    auto* ghost = Window().findChild<GhostTab*>();
    ghost->ctrlGhostOpacity->setValue(30);
    ghost->ctrlGhostUpdatePreview->click();
    EXPECT_TRUE(Eventually(
        [&] { return look.ctrlLookGhostOpacity->text() == QStringLiteral("Ghost table built at opacity 30%."); }));

    const CPalette ramps = RampsPalette();
    ASSERT_TRUE(WritePaletteFile(ramps, File("ramps.dat")));
    prompts.AnswerFile(QFile("ramps.dat"));
    Click("ctrlLoadPalette");
    const IndexImage scene = RemapToPalette(BuiltInScene(), ramps);
    // With all three layers off, what is shown is the bare scene, which equals the built-in scene
    // matched to the new palette.
    look.ctrlLookLight->setChecked(false);
    look.ctrlLookGhost->setChecked(false);
    look.ctrlLookAlpha->setChecked(false);
    EXPECT_TRUE(Eventually([&] { return look.Shown().indices == scene.indices; }));
}

TEST_F(LookWindowTest, TheBigFadeBitmapIsTheSceneUntilAPictureIsChosen)
{
    LookWindow& look = OpenLook();
    EXPECT_EQ(look.Shown().width, BuiltInScene().Width()) << "no bitmap: the built-in scene";
    // The global is set without any call to the window, which has to notice the new picture by
    // itself.
    g_BigFadeBitmap = std::make_shared<Image>(kBigFadeWidth, kBigFadeHeight);
    ASSERT_TRUE(Eventually([&] { return look.Shown().width == kBigFadeWidth; }));
    EXPECT_EQ(look.Shown().height, kLookMaxSide) << "its first 1024 rows";
    look.ctrlLookBuiltInScene->click();
    g_BigFadeBitmap = std::make_shared<Image>(kBigFadeWidth, kBigFadeHeight);
    // No change is expected, so there is nothing to wait for. The direct call makes sure that the
    // window has looked at the new bitmap before its width is checked.
    look.FollowChanges();
    EXPECT_EQ(look.Shown().width, BuiltInScene().Width()) << "a chosen scene stays";
}

// Sends a mouse event with the left button held (or not) at a scene pixel.
void Mouse(PictureBox* box, QEvent::Type type, QPoint pixel, bool held)
{
    // The half aims at the middle of the pixel. The picture is drawn from the box's corner, one
    // widget unit to a pixel.
    const QPointF at(pixel.x() + 0.5, pixel.y() + 0.5);
    const Qt::MouseButtons buttons = held ? Qt::LeftButton : Qt::NoButton;
    // Qt names the button that caused the event apart from those held. A move has no cause, and at
    // a release the left button is the cause but no longer held, so callers pass false for it.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, box->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

TEST_F(LookWindowTest, TheMouseDragsTheShapeMovesTheDiscAndInspects)
{
    LookWindow& look = OpenLook();
    look.show();
    QApplication::processEvents();
    look.ctrlLookOverX->setValue(100);
    look.ctrlLookOverY->setValue(50);
    const int discX = look.ctrlLookDiscX->value(), discY = look.ctrlLookDiscY->value();
    // The press is 10 to the right of and 10 below the shape's corner at (100, 50). That grip is
    // kept, so the move to (210, 100) puts the corner at (200, 90).
    Mouse(look.ctrlLookPic, QEvent::MouseButtonPress, {110, 60}, true);
    Mouse(look.ctrlLookPic, QEvent::MouseMove, {210, 100}, true);
    Mouse(look.ctrlLookPic, QEvent::MouseButtonRelease, {210, 100}, false);
    EXPECT_EQ(look.ctrlLookOverX->value(), 200);
    EXPECT_EQ(look.ctrlLookOverY->value(), 90);
    EXPECT_EQ(look.ctrlLookDiscX->value(), discX) << "the disc stays while the shape is dragged and let go";
    EXPECT_EQ(look.ctrlLookDiscY->value(), discY);

    // With no button held, the move takes the disc along. The shape now covers columns 200 to 295
    // and rows 90 to 185, so this pixel is clear of it.
    Mouse(look.ctrlLookPic, QEvent::MouseMove, {400, 300}, false);
    EXPECT_EQ(look.ctrlLookDiscX->value(), 400);
    EXPECT_EQ(look.ctrlLookDiscY->value(), 300);
    // Only the scene's index is taken from the trace, so its layers can stay at their defaults.
    const LookTrace trace = TraceLookPixel(RemapToPalette(BuiltInScene(), RandomPalette()), {}, 400, 300);
    const QString text = look.ctrlLookInspector->text();
    const RGB colour = RandomPalette().entries[trace.scene];
    // Each placeholder occurs twice and arg() fills both places, so the text also states that
    // level 35 leaves index and colour as they are.
    EXPECT_TRUE(text.startsWith(QStringLiteral("x 400, y 300: index %1 (%2, %3, %4), lit at 35: %1 (%2, %3, %4)")
                                    .arg(trace.scene)
                                    .arg(colour.r)
                                    .arg(colour.g)
                                    .arg(colour.b)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(", alpha #1 level 8: "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ghost"))) << "the shape is elsewhere";
    EXPECT_EQ(look.ctrlLookPic->TextAt(QPointF(400.5, 300.5), 1), text);

    // The mouse rests, so the inspector has to work out its line again for the last pixel.
    look.ctrlLookLevel->setValue(20);
    EXPECT_TRUE(look.ctrlLookInspector->text().contains(QStringLiteral(", lit at 20: ")))
        << "the inspector follows the light level: " << look.ctrlLookInspector->text().toStdString();
    EXPECT_EQ(look.ctrlLookInspector->text(), look.ctrlLookPic->TextAt(QPointF(400.5, 300.5), 1));
}

TEST_F(LookWindowTest, EscClosesItAndExportOpensInOutputFiles)
{
    LookWindow& look = OpenLook();
    // The dialog is cancelled; only the folder it was asked to open in matters.
    prompts.AnswerFile(std::nullopt);
    look.ctrlLookExport->click();
    ASSERT_FALSE(prompts.calls.empty());
    EXPECT_EQ(prompts.calls.back().request.folder, QFile("output-files/"));
    look.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&look));
    look.ctrlLookRadius->setFocus();
    // The key goes to the spin box, so the window closes only if Escape gets through from the
    // control with the focus.
    QTest::keyClick(look.ctrlLookRadius, Qt::Key_Escape);
    EXPECT_FALSE(look.isVisible());
}

TEST_F(LookWindowTest, ItOpensBesideTheMainWindow)
{
    OpenLook();
    // frameGeometry() includes title bar and borders, so the checks hold for the whole window and
    // not only its contents.
    const QRect main = Window().frameGeometry();
    const QRect screen = Window().screen()->availableGeometry();
    const QRect look = Window().findChild<LookWindow*>()->frameGeometry();
    // The test screen is too narrow for both side by side: the Look window
    // stands at its right edge, level with the main window, wholly on it.
    EXPECT_TRUE(screen.contains(look)) << look.x() << "," << look.y() << " " << look.width() << "x" << look.height();
    EXPECT_EQ(look.top(), main.top());
    EXPECT_EQ(look.right(), screen.right());
}

TEST(BesideWindow, RightOfTheMainWindowElseLeftElseAtTheScreensEdge)
{
    const QRect screen(0, 0, 1920, 1080);
    // Row one: 900 + 1000 fits into 1920. Row two: 820 are left and the window is narrowed to
    // them. Row three: 120 on the right, but 1000 on the left. Row four: 420 and 500, both under
    // the 700 passed in, so it goes to 1920 - 1000 = 920 and covers part of the main window. Row
    // five: the top moves from 700 up to 1080 - 720 = 360.
    const struct {
        const char* name;
        QRect main;
        QRect placed;
    } rows[] = {
        {"room on the right", {100, 50, 800, 600}, {900, 50, 1000, 720}},
        {"narrowed on the right", {300, 50, 800, 600}, {1100, 50, 820, 720}},
        {"room on the left only", {1000, 50, 800, 600}, {0, 50, 1000, 720}},
        {"no room: the screen's right edge", {500, 50, 1000, 600}, {920, 50, 1000, 720}},
        {"kept on the screen below", {100, 700, 800, 300}, {900, 360, 1000, 720}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BesideWindow(row.main, QSize(1000, 720), 700, screen), row.placed);
    }
}

TEST_F(LookWindowTest, ThePictureIsDrawnSharpAtTwiceTheDevicePixels)
{
    LookWindow& look = OpenLook();
    const QImage shown = [&] {
        // Twice the size with a device pixel ratio of 2 acts as a screen scaled to 200%: each
        // widget unit covers 2 x 2 image pixels.
        QImage image(look.ctrlLookPic->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        look.ctrlLookPic->render(&image);
        return image;
    }();
    const Image expected = LookPicture(look.Shown(), g_Palette);
    // Samples every fifth column of every seventh row. The values 0 to 3 of d visit the four
    // pixels of a block, (0, 0), (1, 0), (0, 1) and (1, 1), and all must equal the scene pixel, so
    // smoothing between neighbours would fail.
    for (int y = 0; y < expected.Height(); y += 7)
        for (int x = 0; x < expected.Width(); x += 5)
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(shown.pixel(2 * x + d % 2, 2 * y + d / 2), expected.Pixel(x, y)) << x << "," << y;
}

TEST_F(LookWindowTest, SlidersCheckBoxesAndSpinsAreReachedByKeyboard)
{
    LookWindow& look = OpenLook();
    std::map<QChar, QString> keys;
    for (QAbstractButton* button : look.findChildren<QAbstractButton*>()) {
        const QChar key = AccessKeyOf(button->text());
        EXPECT_FALSE(key.isNull()) << button->objectName().toStdString();
        // emplace() refuses a key that is already there, so a second button with the same letter
        // fails. Qt would only move the focus between two such buttons instead of pressing one.
        EXPECT_TRUE(keys.emplace(key, button->objectName()).second) << "Alt+" << QString(key).toStdString();
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{look.ctrlLookLevel, look.ctrlLookLight, look.ctrlLookGhost, look.ctrlLookAlpha,
                                         look.ctrlLookEffect, look.ctrlLookOverX, look.ctrlLookDiscY}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);
        // A check box passes by its own text. A slider has no such property, which reads as empty,
        // so it needs an accessible name.
        EXPECT_FALSE(control->accessibleName().isEmpty() && control->property("text").toString().isEmpty());
    }
    look.ctrlLookLevel->setFocus();
    // Sent straight to the slider, so the window need not be active. The level starts at 35 and
    // the key takes it down one step.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(look.ctrlLookLevel, &left);
    EXPECT_EQ(look.ctrlLookLevel->value(), 34);
    EXPECT_EQ(look.ctrlLookLevelText->text(), QStringLiteral("Level 34"));
}

} // namespace
