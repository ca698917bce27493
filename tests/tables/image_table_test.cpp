/*
 * Runs one set of tests twice, for CBigFade and for CSky, through the Load, Export and Generate
 * calls they have in common. TableTraits supplies what differs, and the ImageTable fixture gives
 * each test a temporary folder and a table filled with 7, so that bytes left alone stand out from
 * the 9s in the test files. In a typed test the fixture is a dependent base class, which is why
 * its members need this-> and its types TestFixture::. Another table type needs its own
 * TableTraits specialisation and a place in ImageTables.
 */
#include "base/log.h"
#include "support/temp_dir.h"
#include "tables/bigfade.h"
#include "tables/image_test_support.h"
#include "tables/sky.h"

#include <gtest/gtest.h>

#include <algorithm>

// What the BigFade and sky tables share: the loading rules for short and long
// files, and that a failed write logs only the line naming the file.

namespace {

// Declared without a body, so a table type that has no specialisation fails to compile.
template <class Table> struct TableTraits;

template <> struct TableTraits<CBigFade> {
    static constexpr int kWidth = kBigFadeWidth;
    static constexpr int kHeight = kBigFadeHeight;
    static constexpr int kLastEntry = 111; // of the range looked up
    static constexpr std::uint8_t kLastEntryByte = 111;
    static constexpr std::uint8_t kNotFoundByte = 255;
    static constexpr const char* kGenerated = "Generated BigFade\n";
};

template <> struct TableTraits<CSky> {
    static constexpr int kWidth = kSkySide;
    static constexpr int kHeight = kSkySide;
    static constexpr int kLastEntry = 127;
    // Sky bytes are not entry numbers: entry 127 is written as 15, which is 112 less. The same 112
    // separates the not-found byte 143 from BigFade's 255.
    static constexpr std::uint8_t kLastEntryByte = 15;
    static constexpr std::uint8_t kNotFoundByte = 143;
    static constexpr const char* kGenerated = "Generated Sky\n";
};

template <class Table> class ImageTable : public testing::Test {
protected:
    using Traits = TableTraits<Table>;
    static constexpr std::size_t kBytes = std::size_t(Traits::kWidth) * Traits::kHeight;

    ImageTable() { table.table.fill(7); }

    std::string SizeWarning(const std::string& path, std::size_t size) const
    {
        return "Warning: " + path + " is " + std::to_string(size) + " bytes long, expected " + std::to_string(kBytes) +
               ".\n";
    }

    TempDir folder;
    Table table;
};

using ImageTables = testing::Types<CBigFade, CSky>;
TYPED_TEST_SUITE(ImageTable, ImageTables);

TYPED_TEST(ImageTable, FileThatCannotBeOpenedLogsOneLineAndChangesNothing)
{
    const std::string path = this->folder.File("missing.dat");
    ScopedLogCapture log;

    EXPECT_FALSE(this->table.Load(path));

    // Only the start of the line is compared, as the reason after the colon comes from the failure
    // itself; the count of line ends then proves that nothing else was logged.
    EXPECT_EQ(log.Text().rfind("Could not open " + path + ": ", 0), 0u) << log.Text();
    EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1);
    EXPECT_EQ(this->table.loaded, 0);
    EXPECT_EQ(std::count(this->table.table.begin(), this->table.table.end(), 7), std::ptrdiff_t(this->kBytes));
}

TYPED_TEST(ImageTable, FileOfExactlyTheTableSizeLoadsSilently)
{
    const std::string path = this->folder.File("table.dat");
    WriteAll(path, std::vector<std::uint8_t>(this->kBytes, 9));
    ScopedLogCapture log;

    ASSERT_TRUE(this->table.Load(path));

    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(this->table.loaded, 1);
    EXPECT_EQ(std::count(this->table.table.begin(), this->table.table.end(), 9), std::ptrdiff_t(this->kBytes));
}

TYPED_TEST(ImageTable, ShortFileFillsWhatItCoversKeepsTheRestAndCountsAsLoaded)
{
    for (const std::size_t size : {std::size_t(0), std::size_t(100)}) {
        SCOPED_TRACE(size);
        const std::string path = this->folder.File("short.dat");
        WriteAll(path, std::vector<std::uint8_t>(size, 9));
        // Refilled for each size, so that bytes loaded in one round cannot disturb the count of
        // kept bytes in the next.
        this->table.table.fill(7);
        ScopedLogCapture log;

        ASSERT_TRUE(this->table.Load(path));

        EXPECT_EQ(log.Text(), this->SizeWarning(path, size));
        // Even an empty file, which changes no byte, sets loaded.
        EXPECT_EQ(this->table.loaded, 1);
        EXPECT_EQ(std::count(this->table.table.begin(), this->table.table.begin() + size, 9), std::ptrdiff_t(size));
        EXPECT_EQ(std::count(this->table.table.begin() + size, this->table.table.end(), 7),
                  std::ptrdiff_t(this->kBytes - size));
    }
}

TYPED_TEST(ImageTable, LongFileFillsTheTableAndIgnoresTheRest)
{
    const std::string path = this->folder.File("long.dat");
    std::vector<std::uint8_t> bytes(this->kBytes, 9);
    // The surplus bytes have a value of their own, so if any of them reached the table, the count
    // of 9s would fall short.
    bytes.insert(bytes.end(), 10, 200);
    WriteAll(path, bytes);
    ScopedLogCapture log;

    ASSERT_TRUE(this->table.Load(path));

    EXPECT_EQ(log.Text(), this->SizeWarning(path, this->kBytes + 10));
    EXPECT_EQ(std::count(this->table.table.begin(), this->table.table.end(), 9), std::ptrdiff_t(this->kBytes));
}

TYPED_TEST(ImageTable, ExportThatCannotBeWrittenLogsOnlyTheWritersLine)
{
    // The folder "missing" is never created, so opening the file fails.
    const std::string path = this->folder.File("missing/table.bmp");
    ScopedLogCapture log;

    EXPECT_FALSE(this->table.Export(path, PaletteEntries{}));

    EXPECT_EQ(log.Text(), "EasyBMP Error: Cannot open file " + path + " for output.\n");
}

TYPED_TEST(ImageTable, ExportCutShortKeepsTheEarlierFile)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    const std::string path = this->folder.File("table.bmp");
    WriteAll(path, {1, 2, 3});
    ScopedLogCapture log;
    {
        // The limit lies far below the size of the bitmap, so the file opens but the write breaks
        // off. The inner block ends the limit before the results are checked.
        ScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(this->table.Export(path, PaletteEntries{}));
    }

    EXPECT_EQ(log.Text(), "EasyBMP Error: Could not write proper amount of data.\n");
    // The three earlier bytes must survive, so the export may not truncate or overwrite the target
    // before the new contents are complete.
    EXPECT_EQ(ReadAll(path), (std::vector<std::uint8_t>{1, 2, 3}));
}

TYPED_TEST(ImageTable, GenerateThatCannotBeWrittenLogsOneLineNamingTheFile)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    const auto image = StripedImage(TestFixture::Traits::kWidth, TestFixture::Traits::kHeight, DistinctColours(4));
    const std::string missing = this->folder.File("missing/table.dat");
    const std::string limited = this->folder.File("table.dat");
    WriteAll(limited, {1, 2, 3});
    // Two ways to fail: the first path cannot be opened at all, the second opens but runs into the
    // size limit. Both must be reported in the same form.
    for (const std::string& path : {missing, limited}) {
        SCOPED_TRACE(path);
        ScopedLogCapture log;
        {
            ScopedFileSizeLimit limit(1000);
            EXPECT_FALSE(this->table.Generate(path, CPalette(), *image));
        }
        EXPECT_EQ(log.Text().rfind("Could not write " + path + ": ", 0), 0u) << log.Text();
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1);
        // The success line must not appear when the write failed.
        EXPECT_EQ(log.Text().find(TestFixture::Traits::kGenerated), std::string::npos);
    }
    EXPECT_EQ(ReadAll(limited), (std::vector<std::uint8_t>{1, 2, 3}));
}

TYPED_TEST(ImageTable, GenerateWritesOneBytePerPixelRowByRow)
{
    // Any image the caller passes: 3 x 2 with a colour per pixel, of which
    // only the one at (2, 0) is in the palette's range, at its last entry.
    using Table = typename TestFixture::Traits;
    CPalette palette;
    palette.entries[Table::kLastEntry] = RGB{10, 20, 30};
    Image image(3, 2);
    // (1, 1, 1) is used for the other pixels because it has to be absent from the palette's range.
    std::fill(image.Pixels().begin(), image.Pixels().end(), MakeArgb(255, 1, 1, 1));
    image.SetPixel(2, 0, MakeArgb(255, 10, 20, 30));
    const std::string path = this->folder.File("small.dat");
    ScopedLogCapture log;

    ASSERT_TRUE(this->table.Generate(path, palette, image));

    EXPECT_EQ(log.Text(), Table::kGenerated);
    const std::uint8_t found = Table::kLastEntryByte;
    const std::uint8_t none = Table::kNotFoundByte;
    // Pixel (2, 0) is the third byte when written row by row; column by column it would be the
    // fifth. The six bytes also show that Generate follows the image's size and not the table's.
    EXPECT_EQ(ReadAll(path), (std::vector<std::uint8_t>{none, none, found, none, none, none}));
}

} // namespace
