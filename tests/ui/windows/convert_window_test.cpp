/*
 * Drives the Convert window through its own controls inside the real main window, and compares the
 * files it writes with results worked out here by direct calls to the palette functions. A test
 * writes its source pictures, opens the window with OpenConvert, queues the answer to a prompt
 * before the click that asks for it, and runs the batch. ReadIndices then takes the indices back
 * out of the written files.
 */
#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "palette/picture_conversion.h"
#include "support/sample_palettes.h"
#include "ui/window_fixture.h"
#include "ui/windows/convert_window.h"
#include "ui/windows/look_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Columns of colours off the palette and, every fifth pixel, its entries.
Image Art(const CPalette& palette, int seed)
{
    // Nineteen is not a multiple of four, so at one byte a pixel each BMP row carries a byte of
    // padding that must not turn up among the indices.
    Image image(19, 7);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // With seed 0, pixel (2, 3) takes entry 2 * 13 + 3 = 29, while (1, 3) gets the colour
            // (13, 108, 99). A high seed carries the sum past the last entry, hence the remainder:
            // 18 * 13 + 2 + 39 = 275 gives entry 19.
            const RGB c = (x + y) % 5 == 0 ? palette.entries[(x * 13 + y + seed) % 256]
                                           : RGB{std::uint8_t(x * 13 + seed), std::uint8_t(y * 36), std::uint8_t(99)};
            image.SetPixel(x, y, MakeArgb(255, c.r, c.g, c.b));
        }
    return image;
}

// Failures are recorded with EXPECT, since ASSERT cannot return from a function that has a result.
// The caller then gets an empty picture, and the tests compare the number of indices before they
// read them.
IndexedPicture ReadIndices(const std::string& path)
{
    std::string error;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, error);
    EXPECT_TRUE(file) << error;
    if (!file)
        return {};
    IndexedPictureOutcome decoded = DecodeBmpIndices(*file);
    EXPECT_TRUE(decoded) << decoded.Message();
    return decoded ? *decoded.Value() : IndexedPicture{};
}

class ConvertWindowTest : public WindowTest {
protected:
    ConvertWindow& OpenConvert(const char* button = "ctrlConvertFromPalette")
    {
        // The palette file has to be in place before Open(), whose load step takes it in; the
        // tests work out their results from the same member.
        EXPECT_TRUE(WritePaletteFile(palette, File("pal.dat")));
        Open();
        Click(button);
        auto* convert = Window().findChild<ConvertWindow*>();
        EXPECT_NE(convert, nullptr);
        EXPECT_TRUE(convert && convert->isVisible());
        return *convert;
    }

    // Adds the pictures through Add Pictures…, as chosen in its dialog.
    void Add(ConvertWindow& convert, const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths.push_back(QFile(name.toStdString()));
        // One prompt returns all the paths, separated by line breaks, and its answer must be
        // queued before the click that opens it.
        prompts.AnswerFile(paths.join(QLatin1Char('\n')));
        convert.ctrlConvertAdd->click();
    }

    // Runs the batch to its end, without a fixed wait.
    static void RunToEnd(ConvertWindow& convert)
    {
        // The spy is set before the click, so an end that came during the click would be counted
        // too. Each run has a new spy that starts from zero, which lets a test run two batches.
        QSignalSpy ended(&convert, &ConvertWindow::batchEnded);
        convert.ctrlConvertRun->click();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    }

    const CPalette palette = RandomPalette();
};

TEST_F(ConvertWindowTest, ConvertsEveryPictureIntoOutputFilesAsThePlainSearchFindsIt)
{
    ConvertWindow& convert = OpenConvert();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WriteImageAsBmp(Art(palette, i), File("art" + std::to_string(i) + ".bmp")));
    Add(convert, {"art0.bmp", "art1.bmp", "art2.bmp"});
    EXPECT_EQ(convert.ctrlConvertList->count(), 3);
    convert.ctrlConvertExclude->setText(QStringLiteral("224-239"));
    // setText() does not emit editingFinished, which Qt sends when the user presses Enter or
    // leaves the field, so the test emits it.
    emit convert.ctrlConvertExclude->editingFinished();
    EXPECT_FALSE(convert.ctrlConvertBefore->pixmap().isNull()) << "the first picture before";
    EXPECT_FALSE(convert.ctrlConvertAfter->pixmap().isNull()) << "and after";

    RunToEnd(convert);
    EXPECT_EQ(convert.ctrlConvertProgress->value(), 3);
    // Leaves 240 of the 256 entries. Pixel (17, 3) of art0 has the very colour of entry 17 * 13 +
    // 3 = 224, which is excluded, so it must come out as another index.
    const EntrySet allowed = ~EntriesOfRanges("224-239").value();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string output = File("output-files/art" + std::to_string(i) + ".bmp");
        const IndexedPicture written = ReadIndices(output);
        const Image source = Art(palette, i);
        ASSERT_EQ(written.indices.size(), source.Pixels().size());
        // The file carries the whole palette, excluded entries included; the exclusion affects
        // only which indices the pixels use.
        EXPECT_EQ(written.colours, std::vector<RGB>(palette.entries.begin(), palette.entries.end()));
        for (std::size_t at = 0; at < written.indices.size(); ++at)
            ASSERT_EQ(written.indices[at], NearestPaletteIndex(palette.entries, RgbOf(source.Pixels()[at]), allowed));
        EXPECT_NE(log.Text().find("Converted " + File("art" + std::to_string(i) + ".bmp") + " to " + output),
                  std::string::npos)
            << log.Text();
    }
    EXPECT_EQ(prompts.Boxes(), std::vector<QString>{});
}

TEST_F(ConvertWindowTest, ReplacingAsksFirstAndCancelStopsTheBatch)
{
    ConvertWindow& convert = OpenConvert();
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        names.push_back(QStringLiteral("art%1.bmp").arg(i));
        ASSERT_TRUE(WriteImageAsBmp(Art(palette, i), File(names.back().toStdString())));
    }
    Add(convert, names);

    // A file of the modder's where an output goes: asked first, and Cancel
    // writes nothing.
    WriteAll(File("output-files/art0.bmp"), {'k', 'e', 'e', 'p'});
    prompts.AnswerQuestion(false);
    convert.ctrlConvertRun->click();
    EXPECT_FALSE(convert.Running());
    ASSERT_EQ(prompts.calls.back().kind, FakePrompts::Kind::Question);
    EXPECT_EQ(prompts.calls.back().text, QStringLiteral("output-files already holds art0.bmp. Replace?"));
    EXPECT_EQ(ReadAll(File("output-files/art0.bmp")), (Bytes{'k', 'e', 'e', 'p'}));

    prompts.AnswerQuestion(true);
    QSignalSpy ended(&convert, &ConvertWindow::batchEnded);
    // Cancel pressed once the third picture is written.
    QObject::connect(convert.ctrlConvertProgress, &QProgressBar::valueChanged, &convert, [&](int value) {
        if (value == 0)
            return; // the bar set back for the batch
        EXPECT_TRUE(convert.ctrlConvertCancel->isEnabled());
        EXPECT_FALSE(convert.ctrlConvertAdd->isEnabled()) << "the list stays as it is while a batch runs";
        // The handler runs inside valueChanged, so Cancel is pressed before the batch goes on to
        // the fourth picture.
        if (value == 3)
            convert.ctrlConvertCancel->click();
    });
    // The click only starts the batch, which is why it still counts as running on the next line;
    // it goes on while the wait below turns the event loop.
    convert.ctrlConvertRun->click();
    EXPECT_TRUE(convert.Running());
    QTRY_COMPARE(ended.count(), 1);
    EXPECT_FALSE(convert.Running());
    EXPECT_EQ(convert.ctrlConvertStatus->text(), QStringLiteral("Cancelled after 3 of 40 pictures."));
    // The three are art0, art1 and art2. As art0.bmp was there before the batch and is counted as
    // well, its changed bytes are checked separately.
    std::size_t written = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(File("output-files")))
        written += entry.path().extension() == ".bmp";
    EXPECT_EQ(written, 3u);
    EXPECT_NE(ReadAll(File("output-files/art0.bmp")), (Bytes{'k', 'e', 'e', 'p'}));
}

TEST_F(ConvertWindowTest, APictureThatFailsIsLoggedAndTheOthersAreWritten)
{
    ConvertWindow& convert = OpenConvert();
    ASSERT_TRUE(WriteImageAsBmp(Art(palette, 0), File("good.bmp")));
    // Four bytes: the BMP signature, then an end inside the 14-byte file header. It stands first
    // in the list, so good.bmp is written only if the batch goes on after a failure.
    WriteAll(File("broken.bmp"), {'B', 'M', 0, 0});
    Add(convert, {"broken.bmp", "good.bmp"});
    RunToEnd(convert);
    EXPECT_TRUE(fs::exists(File("output-files/good.bmp")));
    EXPECT_FALSE(fs::exists(File("output-files/broken.bmp")));
    EXPECT_NE(log.TextOf(LogSeverity::Failure).find(File("broken.bmp") + ": "), std::string::npos) << log.Text();
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_EQ(prompts.Boxes().front(),
              QStringLiteral("error: Wrote 1 of 2 pictures into output-files; the log names those that failed."));
}

TEST_F(ConvertWindowTest, RemapIsOfferedOnceThePaletteChangesAndMovesArtByItsOwnTable)
{
    EXPECT_TRUE(WriteImageAsBmp(Art(palette, 0), File("art.bmp")));
    ConvertWindow& convert = OpenConvert();
    auto* remap = Window().findChild<QAction*>(QStringLiteral("actionRemapPictures"));
    ASSERT_NE(remap, nullptr);
    EXPECT_FALSE(remap->isEnabled()) << "nothing has changed yet";
    Add(convert, {"art.bmp"});
    RunToEnd(convert);
    // The converted picture becomes the input of the second run. Outside the output folder it
    // stays beside the new output, so the two can be compared index by index.
    fs::rename(File("output-files/art.bmp"), File("art8.bmp"));

    // The 128 even entries take new colours and the odd ones keep theirs, so the translation meets
    // both kinds.
    CPalette changed = palette;
    for (int i = 0; i < kPaletteEntries; i += 2)
        changed.entries[i] = RampsPalette().entries[i];
    ASSERT_TRUE(WritePaletteFile(changed, File("changed.dat")));
    prompts.AnswerFile(QFile("changed.dat"));
    Click("ctrlLoadPalette");
    EXPECT_TRUE(remap->isEnabled());
    remap->trigger();
    EXPECT_EQ(convert.ctrlConvertTask->currentIndex(), 1);
    EXPECT_FALSE(convert.ctrlConvertFormat->isEnabled()) << "a remapped picture keeps its own format";
    EXPECT_FALSE(convert.ctrlConvertDither->isEnabled()) << "and its indices are moved, not dithered";
    // The list still holds art.bmp from the first run, and the second batch would take it as well.
    convert.ctrlConvertClear->click();
    Add(convert, {"art8.bmp"});
    RunToEnd(convert);

    const NearestRgbMatch match(changed.entries);
    // One table, old index to new, serves the whole picture. All pixels of one old index must
    // therefore get the same new one, whatever surrounds them.
    const PaletteTranslation translation = TranslatePalette(palette.entries, match);
    const IndexedPicture before = ReadIndices(File("art8.bmp"));
    const IndexedPicture after = ReadIndices(File("output-files/art8.bmp"));
    EXPECT_EQ(after.colours, std::vector<RGB>(changed.entries.begin(), changed.entries.end()));
    ASSERT_EQ(after.indices.size(), before.indices.size());
    for (std::size_t at = 0; at < before.indices.size(); ++at)
        ASSERT_EQ(after.indices[at], translation[before.indices[at]]) << "pixel " << at;
}

TEST_F(ConvertWindowTest, TheLookWindowOpensTheSameWindow)
{
    EXPECT_TRUE(WritePaletteFile(palette, File("pal.dat")));
    Open();
    Click("ctrlLookFromPalette");
    auto* look = Window().findChild<LookWindow*>();
    ASSERT_NE(look, nullptr);
    look->ctrlLookConvert->click();
    auto* convert = Window().findChild<ConvertWindow*>();
    ASSERT_NE(convert, nullptr);
    EXPECT_TRUE(convert->isVisible());
    // Task 0 converts; the remap action selects task 1.
    EXPECT_EQ(convert->ctrlConvertTask->currentIndex(), 0);
    // Asking again from the Palette tab has to bring up the window already there.
    Click("ctrlConvertFromPalette");
    EXPECT_EQ(Window().findChildren<ConvertWindow*>().size(), 1) << "one at a time";
}

} // namespace
