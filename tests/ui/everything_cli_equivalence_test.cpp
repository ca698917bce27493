/*
 * Runs one "everything" job twice from the same input files, first through the command line and
 * then through the window, and compares the two output folders byte for byte. Each EverythingCase
 * row picks the inputs that both runs get. The inputs are written before either run, because the
 * window reads pal.dat while it opens. FolderFiles turns each output folder into a map, so the
 * comparison goes by file name.
 */
#include "ui/window_fixture.h"

#include "bmp/bmp_writer.h"
#include "support/run_cli.h"

#include <QLineEdit>
#include <QSlider>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

// name -> bytes of every file in folder.
std::map<std::string, std::vector<std::uint8_t>> FolderFiles(const fs::path& folder)
{
    // The order of a directory listing is unspecified; keying by name makes two folders
    // comparable.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadAll(entry.path().string());
    return files;
}

// A width x height bitmap whose column x has colour x % count, all distinct
// and none black, so the import finds exactly count colours.
void WriteStripes(const std::string& path, int width, int height, int count, int seed)
{
    BMP bitmap;
    bitmap.SetSize(width, height);
    for (int x = 0; x < width; ++x) {
        // With count 112 the largest k is 111, giving red 252 and blue 139, so neither wraps and
        // blue alone tells the colours apart.
        const int k = x % count;
        RGBApixel pixel;
        pixel.Red = static_cast<std::uint8_t>(30 + k * 2);
        pixel.Green = static_cast<std::uint8_t>(seed + k % 5);
        pixel.Blue = static_cast<std::uint8_t>(250 - k);
        for (int y = 0; y < height; ++y)
            bitmap.SetPixel(x, y, pixel);
    }
    ASSERT_TRUE(bitmap.WriteToFile(path));
}

struct EverythingCase {
    const char* name;
    // Goes to --index and to the window's index box alike, and ends up in the output file names.
    std::string index;
    bool bitmaps;
    int opacity;
    bool preset;
};

class EverythingEquivalence : public WindowTest, public testing::WithParamInterface<EverythingCase> { };

TEST_P(EverythingEquivalence, TheWindowAndTheCommandLineWriteTheSameFiles)
{
    const EverythingCase& row = GetParam();
    CPalette palette;
    for (int i = 0; i < 256; ++i)
        palette.entries[i] = {std::uint8_t(255 - i), std::uint8_t(i), std::uint8_t((i * 7) % 256)};
    ASSERT_TRUE(WritePaletteFile(palette, File("pal.dat")));
    // The seeds keep the two bitmaps from sharing a colour: green runs from 60 to 64 here and from
    // 140 to 144 in the sky.
    WriteStripes(File("bigfade.bmp"), 256, 1152, 112, 60);
    WriteStripes(File("sky.bmp"), 512, 512, 16, 140);
    std::vector<std::uint8_t> preset(51);
    for (std::size_t i = 0; i < preset.size(); ++i)
        preset[i] = static_cast<std::uint8_t>(i * 5);
    WriteAll(File("preset.rgb"), preset);

    std::vector<std::string> args = {
        "everything", "--palette", "pal.dat", "--index", row.index, "--opacity", std::to_string(row.opacity),
        "--out",      "cli-out"};
    if (row.bitmaps)
        args.insert(args.end(), {"--bigfade", "bigfade.bmp", "--sky", "sky.bmp"});
    if (row.preset)
        args.insert(args.end(), {"--colours", "preset.rgb"});
    const CliRun cli = RunCli(args, folder.path());
    ASSERT_EQ(cli.exitCode, 0) << cli.err;

    Open();
    if (row.bitmaps) {
        // The answer must be queued before the click that opens the dialog, or FakePrompts fails
        // the test.
        prompts.AnswerFile(QFile("bigfade.bmp"));
        Click("ctrlLoadBigFadeBitmap");
        Click("ctrlBigFadeGeneratePal");
        prompts.AnswerFile(QFile("sky.bmp"));
        Click("ctrlLoadSkyBitmap");
        Click("ctrlSkyGeneratePal");
        Click("ctrlCliffRegenerate"); // the cliff from the palette the colours were added to
    }
    if (row.preset) {
        prompts.AnswerFile(QFile("preset.rgb"));
        Click("ctrlAlphaLoadRGB");
    }
    Find<QSlider>("ctrlGhostOpacity")->setValue(row.opacity);
    // Rebuilds the ghost at the new opacity. Without this click, generating would ask about the
    // outdated table, and no answer to that is scripted.
    Click("ctrlGhostUpdatePreview");
    Find<QLineEdit>("ctrlGenerateEverything")->setText(QString::fromStdString(row.index));
    Click("ctrlGenerateAll");

    const auto fromCli = FolderFiles(folder.path() / "cli-out");
    const auto fromWindow = FolderFiles(folder.path() / "output-files");
    EXPECT_EQ(fromCli.size(), row.bitmaps ? 7u : 5u);
    // Equal sizes plus every command line name found in the window's map mean that both folders
    // hold the same names.
    ASSERT_EQ(fromWindow.size(), fromCli.size());
    for (const auto& [name, bytes] : fromCli) {
        SCOPED_TRACE(name);
        ASSERT_EQ(fromWindow.count(name), 1u);
        EXPECT_TRUE(fromWindow.at(name) == bytes) << "the window wrote other bytes";
    }
}

// The first row keeps the slider's starting value of 66; the second changes every input at once.
INSTANTIATE_TEST_SUITE_P(Cases, EverythingEquivalence,
                         testing::Values(EverythingCase{"NoBitmaps", "3", false, 66, false},
                                         EverythingCase{"BothBitmapsAndAPreset", "a-12_B", true, 37, true}),
                         [](const testing::TestParamInfo<EverythingCase>& row) { return std::string(row.param.name); });

} // namespace
