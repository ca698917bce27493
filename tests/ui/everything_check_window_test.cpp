/*
 * Checks the question the window asks before it generates the full set of files for an index. A
 * table of cases each brings the window into one faulty state, and two parameterized tests run
 * every case, once cancelling the question and once going ahead. Two further tests cover a window
 * with nothing wrong and one with two problems at the same time. Pictures and palettes are
 * computed from simple formulas, so that the number of colours missing from the palette is known
 * in advance.
 */
#include "ui/bitmap_tab_test_support.h"

#include "tables/bigfade.h"
#include "tables/sky.h"
#include "ui/main_form.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_tab.h"
#include "ui/tabs/sky_tab.h"

#include <QLineEdit>
#include <QSlider>

#include <filesystem>
#include <functional>
#include <span>

// Generate everything looks before it writes: whatever would make one of its
// files not what the modder wants is listed in one question, whose Cancel
// writes nothing.

namespace {

namespace fs = std::filesystem;

using EverythingCheckWindowTest = WindowTest;

// Red and green add up to 210 here but to 255 in every entry of Ramp, so no picture colour is ever
// found in a ramp palette. For example, n = 15 gives (25, 185, 30). Red keeps the colours distinct
// for the counts used, 16 and 112, and neither red nor green wraps there.
RGB PictureColour(int n)
{
    return {std::uint8_t(10 + n), std::uint8_t(200 - n), std::uint8_t(n * 2 % 256)};
}

// A picture of size whose pixels take colours colours in turn.
Image Striped(int width, int height, int colours)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Counts pixels on across row ends, so each colour occurs as long as the picture has
            // at least that many pixels.
            const RGB colour = PictureColour((y * width + x) % colours);
            // Packs the colour as opaque ARGB, with the alpha byte fully set.
            image.SetPixel(x, y, 0xff000000u | (colour.r << 16) | (colour.g << 8) | colour.b);
        }
    return image;
}

// Only blue depends on step, so two ramps share red and green but are different palettes: entry 60
// has blue 60 with step 1 and 300 % 256 = 44 with step 5. Red alone makes the 256 entries
// distinct.
CPalette Ramp(int step)
{
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * step % 256)};
    return palette;
}

// Declared early because the two types need each other: CheckCase names the fixture in its
// function type, and the fixture takes CheckCase as its parameter.
class EverythingCheckCases;

struct CheckCase {
    const char* name;
    // Puts the window into the state to be checked.
    std::function<void(EverythingCheckCases&, MainForm&)> prepare;
    const char* problem; // the start of the question's line
};

class EverythingCheckCases : public EverythingCheckWindowTest, public testing::WithParamInterface<CheckCase> {
protected:
    // The window with pal.dat a ramp, its tables and its cliff of that
    // palette, and the index 5.
    MainForm& Prepared()
    {
        // The palette file has to exist before Open. EXPECT is used because ASSERT can't be used
        // in a function that returns a value.
        EXPECT_TRUE(WritePaletteFile(Ramp(1), File("pal.dat")));
        MainForm& window = Open();
        GetParam().prepare(*this, window);
        window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("5"));
        // Drops what opening and prepare left behind, so the tests see only the prompts and log
        // lines of generating.
        prompts.calls.clear();
        log.Clear();
        return window;
    }

    // Counts questions alone; message boxes are recorded in the same list under other kinds.
    std::size_t Questions() const
    {
        return std::size_t(std::count_if(prompts.calls.begin(), prompts.calls.end(), [](const FakePrompts::Call& call) {
            return call.kind == FakePrompts::Kind::Question;
        }));
    }

    // Returns the first question, or null if there was none. The pointer leads into prompts.calls
    // and is good only until that list changes.
    const FakePrompts::Call* Question() const
    {
        for (const FakePrompts::Call& call : prompts.calls)
            if (call.kind == FakePrompts::Kind::Question)
                return &call;
        return nullptr;
    }

public:
    // Load Palette with a file of this test's folder, written first.
    void LoadPalette(const std::string& name, std::span<const std::uint8_t> bytes)
    {
        WriteAll(File(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        prompts.AnswerFile(QFile(name));
        Click("ctrlLoadPalette");
    }
    // Load Sky Bitmap of a picture of 16 colours, not added to the palette.
    void LoadSky()
    {
        // The 16 colours are missing from the palette until Add to Palette is pressed, which is
        // left to the case.
        WriteBitmapFile(File("sky.bmp"), Striped(512, 512, 16));
        prompts.AnswerFile(QFile("sky.bmp"));
        Click("ctrlLoadSkyBitmap");
    }
};

TEST_P(EverythingCheckCases, AsksOnceBeforeWritingAndCancelWritesNothing)
{
    Prepared();
    prompts.AnswerQuestion(false);
    Click("ctrlGenerateAll");
    EXPECT_EQ(Questions(), 1u);
    const FakePrompts::Call* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->action, QStringLiteral("Generate anyway"));
    // Only the start is compared, so the case's problem must be the first one listed, while
    // further lines may follow it.
    EXPECT_TRUE(question->text.startsWith(QStringLiteral("These files of index 5 would not be what you want:\n\n") +
                                          QString::fromLatin1(GetParam().problem)))
        << question->text.toStdString();
    EXPECT_TRUE(prompts.Boxes().empty()) << "not even the skipped bitmaps' boxes";
    // is_empty throws for a folder that does not exist, so output-files has to be there even when
    // nothing was written.
    EXPECT_TRUE(fs::is_empty(folder.path() / "output-files"));
    EXPECT_EQ(log.Text(), "");
}

// The same cases with the question accepted: files are written, and the problem the user was asked
// about must also be kept in the log as a warning.
TEST_P(EverythingCheckCases, GenerateAnywayWritesAndLogsEachProblem)
{
    Prepared();
    prompts.AnswerQuestion(true);
    Click("ctrlGenerateAll");
    EXPECT_EQ(Questions(), 1u);
    EXPECT_FALSE(fs::is_empty(folder.path() / "output-files"));
    EXPECT_NE(log.TextOf(LogSeverity::Warning).find(GetParam().problem), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Wrote "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, EverythingCheckCases,
    testing::Values(
        CheckCase{"BigFadeRefusedForItsColours",
                  [](EverythingCheckCases&, MainForm&) {
                      // Sets the globals directly instead of loading a file: a picture is present
                      // but its colour list is empty, so the check has to count the 112 colours
                      // from the picture itself.
                      g_BigFadeBitmap = std::make_shared<Image>(Striped(kBigFadeWidth, kBigFadeHeight, 112));
                      g_BigFadeColors.clear(); // refused for its colour count
                  },
                  "bigf0-5.dat: 112 of the 112 colours of the BigFade bitmap are not in the palette: the BigFade "
                  "bitmap was refused"},
        CheckCase{"SkyColoursNotAdded", [](EverythingCheckCases& test, MainForm&) { test.LoadSky(); },
                  "sky0-5.dat: 16 of the 16 colours of the sky bitmap are not in the palette: press Add to Palette "
                  "first."},
        CheckCase{"PaletteOfTheWrongSize",
                  [](EverythingCheckCases& test, MainForm& window) {
                      // Kept in a named variable because the span passed on only points into it.
                      const auto bytes = PaletteFileBytes(Ramp(3));
                      test.LoadPalette("short.dat", std::span(bytes).first(768));
                      // Brings the cliff up to the newly loaded palette, so that the stale cliff
                      // of a later case does not count as a second problem here.
                      window.tabPage6->ctrlCliffRegenerate->click();
                  },
                  "pal0-5.dat: the palette comes from "},
        CheckCase{"GhostShownAtAnotherOpacity",
                  [](EverythingCheckCases&, MainForm& window) { window.tabPage5->ctrlGhostOpacity->setValue(40); },
                  "ghost0-5.dat: the ghost table shown was made at opacity 66 %, the track bar stands at 40 %: the "
                  "file is made at 40 %."},
        CheckCase{
            "CliffMadeForAnotherPalette",
            [](EverythingCheckCases& test, MainForm&) { test.LoadPalette("other.dat", PaletteFileBytes(Ramp(5))); },
            "cliff0-5.dat: the cliff table was made for another palette; Regenerate Cliff brings it up to "
            "date."},
        CheckCase{"SkyAddedThenAnotherPaletteLoaded",
                  [](EverythingCheckCases& test, MainForm& window) {
                      // The colours are added first and then lost again when the ramp replaces the
                      // palette, so all 16 are missing once more. The cliff is not regenerated
                      // either, but the test looks only at the question's first line.
                      test.LoadSky();
                      window.tabPage3->ctrlSkyGeneratePal->click();
                      test.LoadPalette("other.dat", PaletteFileBytes(Ramp(5)));
                  },
                  "sky0-5.dat: 16 of the 16 colours of the sky bitmap are not in the palette"}),
    [](const testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

// With neither bitmap loaded, two outputs are skipped with a box each and the other five are
// written. A skipped bitmap is thus no problem to ask about, and it leaves no warning in the log.
TEST_F(EverythingCheckWindowTest, NothingWrongAsksNothingAndEndsWithTheLineOfTheFilesWritten)
{
    ASSERT_TRUE(WritePaletteFile(Ramp(1), File("pal.dat")));
    MainForm& window = Open();
    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("3"));
    log.Clear();
    Click("ctrlGenerateAll"); // an unscripted question fails the test
    EXPECT_EQ(prompts.Boxes(), (std::vector<QString>{QStringLiteral("warning: No BigFade bitmap loaded! Skipping.."),
                                                     QStringLiteral("warning: No Sky bitmap loaded! Skipping..")}));
    EXPECT_NE(log.Text().find("Wrote 5 files to output-files: pal0-3.dat, al0-3.dat, fade0-3.dat, ghost0-3.dat, "
                              "cliff0-3.dat\n"),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(log.TextOf(LogSeverity::Warning), "");
}

// Loading another palette makes the cliff stale, and moving the track bar to 40 leaves the ghost
// table at 66. Both must appear in a single question.
TEST_F(EverythingCheckWindowTest, EveryProblemIsOneLineOfTheOneQuestion)
{
    ASSERT_TRUE(WritePaletteFile(Ramp(1), File("pal.dat")));
    ASSERT_TRUE(WritePaletteFile(Ramp(5), File("other.dat")));
    MainForm& window = Open();
    prompts.AnswerFile(QFile("other.dat"));
    Click("ctrlLoadPalette");
    window.tabPage5->ctrlGhostOpacity->setValue(40);
    window.tabPage4->ctrlGenerateEverything->setText(QStringLiteral("5"));
    prompts.calls.clear();
    prompts.AnswerQuestion(false);
    Click("ctrlGenerateAll");
    // A size of 1 also shows that cancelling brings up no boxes for the skipped bitmaps, and it
    // makes the index below valid.
    ASSERT_EQ(prompts.calls.size(), 1u);
    // Compares the full text, which fixes the order, ghost before cliff, as well as the single
    // line break between problems and the blank line before the closing question.
    EXPECT_EQ(prompts.calls[0].text,
              QStringLiteral("These files of index 5 would not be what you want:\n\n"
                             "ghost0-5.dat: the ghost table shown was made at opacity 66 %, the track bar stands at "
                             "40 %: the file is made at 40 %.\n"
                             "cliff0-5.dat: the cliff table was made for another palette; Regenerate Cliff brings it "
                             "up to date.\n\nGenerate them anyway?"));
}

} // namespace
