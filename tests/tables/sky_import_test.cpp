/*
 * Checks importing a 512x512 sky bitmap and adding its colours to the palette, two separate steps.
 * ImportSkyBitmap keeps the bitmap and its distinct colours in state and, when it accepts them,
 * stages them within entries 112 to 127 of the staging palette. AddSkyColorsToPalette then copies
 * that range into palette and rebuilds fade. CSky::Generate looks colours up in palette, so it
 * finds those of the image only after the second step. Each test gets a new fixture and so starts
 * with nothing imported.
 */
#include "tables/sky_import.h"

#include "support/refusal_text.h"
#include "support/temp_dir.h"
#include "tables/image_test_support.h"
#include "tables/sky.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr const char* kWrongSize = "Invalid bitmap! Width and height have to be 512x512!";
constexpr const char* kTooMany = "Bitmap contains too many colors! Max. amount of colors is 16!";
constexpr const char* kWayTooFew = "The sky bitmap uses way too few colors. I might freak out.";

// missing is 16 less the number of colours in the bitmap, so 14 colours give "There are 2 more
// colors available". The cases below expect this text for 13 to 15 colours; from 12 down they
// expect kWayTooFew instead.
std::string FewColoursWarning(int missing)
{
    return "This sky bitmap doesn't use a full 16 color palette!\nThere are " + std::to_string(missing) +
           " more colors available. Filling remaining colors.\nThis is not a fatal error and you may continue.";
}

// The 16 entries 112 to 127; the end iterator at 128 is exclusive.
std::vector<RGB> SkyRange(const CPalette& palette)
{
    return {palette.entries.begin() + 112, palette.entries.begin() + 128};
}

// The sky range an accepted import of colours stages, from entry first on.
std::vector<RGB> StagedFrom(const std::vector<std::uint32_t>& colours, int first)
{
    // Entries that no colour reaches keep the fill colour. With 14 colours and first = 113, slots
    // 1 to 14 are set, and slots 0 and 15 (entries 112 and 127) stay filled.
    std::vector<RGB> range(16, kSkyFillColour);
    // first - 112 + i must stay below 16, so first plus the number of colours may not exceed 128.
    for (std::size_t i = 0; i < colours.size(); ++i)
        range[first - 112 + i] = RgbOf(colours[i]);
    return range;
}

using SkyImportTest = ImportTest<SkyImport>;

TEST_F(SkyImportTest, SixteenColoursFillTheRangeInColumnOrderWithoutWarning)
{
    const std::vector<std::uint32_t> colours = DistinctColours(16);
    // colours[15] lies at (1, 15) and colours[1] at (15, 1), so a walk down the columns meets
    // colours[15] first and a walk along the rows meets colours[1] first. A striped image could
    // not tell the two orders apart.
    const auto image = AntiDiagonalImage(kSkySide, kSkySide, colours);

    const ImportOutcome outcome = ImportSkyBitmap(image, state);

    EXPECT_EQ(outcome.result, ImportResult::Accepted);
    EXPECT_EQ(outcome.colourCount, 16);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.warning, "");
    EXPECT_EQ(state.bitmap, image);
    // Column 0 holds nothing but colours[0]; columns 1 to 15 then bring in colours[15] down to
    // colours[1].
    std::vector<std::uint32_t> columnOrder{colours[0]};
    for (int k = 15; k >= 1; --k)
        columnOrder.push_back(colours[k]);
    EXPECT_EQ(state.colours, columnOrder);
    EXPECT_EQ(SkyRange(staging), StagedFrom(columnOrder, 112));
}

TEST_F(SkyImportTest, AcceptedImportMakesEveryEntryOutsideTheRangeMagenta)
{
    ASSERT_EQ(ImportSkyBitmap(StripedImage(kSkySide, kSkySide, DistinctColours(16)), state).result,
              ImportResult::Accepted);
    // The two ends of the palette and the direct neighbours of the sky range, where a range one
    // entry too wide would show.
    for (int i : {0, 111, 128, 255})
        EXPECT_EQ(staging.entries[i], kSkyFillColour) << "entry " << i;
    EXPECT_EQ(staging.colourKeys[0], 255);
}

TEST_F(SkyImportTest, ColoursDifferingOnlyInAlphaAreDistinct)
{
    std::vector<std::uint32_t> colours = DistinctColours(16);
    // Clears the alpha byte and keeps the RGB of colours[2]. If alpha were ignored the image would
    // have 15 colours and draw a warning; as it counts, the same RGB is staged twice, the second
    // time in entry 127.
    colours[15] = colours[2] & 0x00FFFFFFu;

    const ImportOutcome outcome = ImportSkyBitmap(StripedImage(kSkySide, kSkySide, colours), state);

    EXPECT_EQ(outcome.colourCount, 16);
    EXPECT_EQ(outcome.warning, "");
    EXPECT_EQ(staging.entries[127], RgbOf(colours[2]));
}

struct SkyCase {
    const char* name;
    int width;
    int height;
    int colourCount;
    ImportResult result;
    std::string message;
    std::string warning;
    // Read only for accepted cases; the rejected ones put 0 here.
    int firstEntry; // of an accepted image's colours
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SkyCase. PrintToStringParamName builds the test name from the output, which is why the names
// must be unique and hold only letters, digits and underscores.
void PrintTo(const SkyCase& row, std::ostream* out)
{
    *out << row.name;
}

class SkyImportOutcome : public SkyImportTest, public testing::WithParamInterface<SkyCase> { };

// Each outcome after an earlier accepted import: what it reports, what it
// keeps, and what Add to Palette then does.
TEST_P(SkyImportOutcome, ReportsKeepsAndAddsAsItShould)
{
    const SkyCase& row = GetParam();
    const std::vector<std::uint32_t> earlierColours = DistinctColours(16);
    // Stages a known full range first, so that a rejected import can be seen to leave it alone.
    ASSERT_EQ(ImportSkyBitmap(StripedImage(kSkySide, kSkySide, earlierColours), state).result, ImportResult::Accepted);

    std::vector<std::uint32_t> colours = DistinctColours(row.colourCount);
    // Reversed so that even the 16-colour case, which has the same colours as the earlier import,
    // stages them in a different order.
    std::reverse(colours.begin(), colours.end());
    const auto image = StripedImage(row.width, row.height, colours);
    const ImportOutcome outcome = ImportSkyBitmap(image, state);

    EXPECT_EQ(outcome.result, row.result);
    EXPECT_EQ(outcome.message, row.message);
    EXPECT_EQ(outcome.warning, row.warning);
    const bool accepted = row.result == ImportResult::Accepted;
    const bool sizeRejected = row.result == ImportResult::RejectedForSize;
    if (accepted) {
        EXPECT_EQ(outcome.colourCount, row.colourCount);
    }
    // A bitmap of the wrong size clears the kept bitmap but leaves the earlier colours. One with
    // too many colours is kept together with its 17 colours, although nothing of it is staged.
    EXPECT_EQ(state.bitmap, sizeRejected ? nullptr : image);
    EXPECT_EQ(state.colours, sizeRejected ? earlierColours : colours);
    // Both kinds of rejection leave the staging palette as the earlier import made it.
    const std::vector<RGB> nowStaged = accepted ? StagedFrom(colours, row.firstEntry) : StagedFrom(earlierColours, 112);
    EXPECT_EQ(SkyRange(staging), nowStaged);

    // A colour found neither in the test colours nor in the fill, so each entry that the add
    // writes can be told from one it leaves.
    palette.entries.fill(RGB{7, 7, 7});
    const std::string added = RefusalText(AddSkyColorsToPalette(state, palette, fade));
    // The add is refused because state now holds 17 colours. After a size rejection it still goes
    // through and adds the earlier import's colours, since those are what state and the staging
    // palette hold.
    if (row.result == ImportResult::TooManyColours) {
        EXPECT_EQ(added, "Invalid bitmap! Expected at least 1 to16 colors!");
        EXPECT_EQ(SkyRange(palette), std::vector<RGB>(16, RGB{7, 7, 7}));
    } else {
        EXPECT_EQ(added, "");
        EXPECT_EQ(SkyRange(palette), nowStaged);
    }
    // The staging palette is magenta outside the range, so copying one entry too many on either
    // side would change these two.
    EXPECT_EQ(palette.entries[111], (RGB{7, 7, 7}));
    EXPECT_EQ(palette.entries[128], (RGB{7, 7, 7}));
}

// The colour counts sit on both sides of each limit: 16 and 17 for acceptance, 12 and 13 for the
// stronger warning. Of the accepted cases only 14 colours start at entry 113. The last two rows
// are each one pixel short in one direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkyImportOutcome,
    testing::Values(SkyCase{"Colours16", 512, 512, 16, ImportResult::Accepted, "", "", 112},
                    SkyCase{"Colours15", 512, 512, 15, ImportResult::Accepted, "", FewColoursWarning(1), 112},
                    SkyCase{"Colours14StartAt113", 512, 512, 14, ImportResult::Accepted, "", FewColoursWarning(2), 113},
                    SkyCase{"Colours13", 512, 512, 13, ImportResult::Accepted, "", FewColoursWarning(3), 112},
                    SkyCase{"Colours12", 512, 512, 12, ImportResult::Accepted, "", kWayTooFew, 112},
                    SkyCase{"OneColour", 512, 512, 1, ImportResult::Accepted, "", kWayTooFew, 112},
                    SkyCase{"Colours17", 512, 512, 17, ImportResult::TooManyColours, kTooMany, "", 0},
                    SkyCase{"OneRowShort", 512, 511, 16, ImportResult::RejectedForSize, kWrongSize, "", 0},
                    SkyCase{"OneColumnShort", 511, 512, 16, ImportResult::RejectedForSize, kWrongSize, "", 0}),
    testing::PrintToStringParamName());

TEST_F(SkyImportTest, AddToPaletteBeforeAnyImportChangesNothing)
{
    palette.entries.fill(RGB{7, 7, 7});
    const CPalette before = palette;

    EXPECT_EQ(RefusalText(AddSkyColorsToPalette(state, palette, fade)), "No Sky bitmap loaded!");

    EXPECT_EQ(palette.entries, before.entries);
}

TEST_F(SkyImportTest, SizeRejectionBeforeAnyOtherImportLeavesNothingToAdd)
{
    ASSERT_EQ(ImportSkyBitmap(StripedImage(kSkySide, kSkySide - 1, DistinctColours(16)), state).result,
              ImportResult::RejectedForSize);

    EXPECT_FALSE(state.colours.has_value());
    EXPECT_EQ(RefusalText(AddSkyColorsToPalette(state, palette, fade)), "No Sky bitmap loaded!");
}

TEST_F(SkyImportTest, AddToPaletteRebuildsTheFade)
{
    ASSERT_EQ(ImportSkyBitmap(StripedImage(kSkySide, kSkySide, DistinctColours(16)), state).result,
              ImportResult::Accepted);

    ASSERT_EQ(RefusalText(AddSkyColorsToPalette(state, palette, fade)), "");

    CFade expected;
    // Built from palette after the add, so a fade made before the sky colours were copied in would
    // differ.
    expected.UpdateTable(palette);
    EXPECT_EQ(fade.table, expected.table);
}

TEST_F(SkyImportTest, GenerationFindsTheImageColoursOnlyAfterAddToPalette)
{
    TempDir folder;
    // 14 colours are staged from entry 113, so the expected bytes also show that the shifted start
    // is carried through to the generated table.
    const std::vector<std::uint32_t> colours = DistinctColours(14);
    ASSERT_EQ(ImportSkyBitmap(StripedImage(kSkySide, kSkySide, colours), state).result, ImportResult::Accepted);
    const CSky sky;

    ASSERT_TRUE(sky.Generate(folder.File("before.dat"), palette, *state.bitmap));
    ASSERT_EQ(RefusalText(AddSkyColorsToPalette(state, palette, fade)), "");
    ASSERT_TRUE(sky.Generate(folder.File("after.dat"), palette, *state.bitmap));

    // No image colour is in the sky range yet. A colour that is not found counts as entry 255, and
    // 255 - 112 gives byte 143.
    EXPECT_EQ(ReadAll(folder.File("before.dat")), std::vector<std::uint8_t>(kSkyBytes, 143));
    const std::vector<std::uint8_t> after = ReadAll(folder.File("after.dat"));
    ASSERT_EQ(after.size(), kSkyBytes);
    // Column x has colour x % 14, staged from entry 113 on: byte 1 + x % 14.
    for (int x = 0; x < kSkySide; ++x) {
        // For example column 13 has byte 14, column 14 starts again at 1, and column 511 has 1 + 7
        // = 8.
        ASSERT_EQ(after[x], 1 + x % 14) << "column " << x;
        ASSERT_EQ(after[kSkyBytes - kSkySide + x], 1 + x % 14) << "column " << x << ", last row";
    }
}

TEST_F(SkyImportTest, GenerationStillWorksFromAnImageWithTooManyColours)
{
    TempDir folder;
    ASSERT_EQ(ImportSkyBitmap(StripedImage(kSkySide, kSkySide, DistinctColours(17)), state).result,
              ImportResult::TooManyColours);
    // Guards the dereference below: the bitmap must have been kept despite the rejection.
    ASSERT_NE(state.bitmap, nullptr);

    EXPECT_TRUE(CSky().Generate(folder.File("sky.dat"), palette, *state.bitmap));
    EXPECT_EQ(ReadAll(folder.File("sky.dat")), std::vector<std::uint8_t>(kSkyBytes, 143));
}

} // namespace
