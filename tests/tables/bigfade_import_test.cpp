/*
 * Follows a BigFade bitmap's colours from import to palette to generated file. ImportBigFadeBitmap
 * accepts a 256x1152 image with exactly 112 distinct pixel values, stages them with the darkest at
 * entry 0, and keeps the image and the other 111 colours in state. AddBigFadeColorsToPalette then
 * puts them into entries 0 to 111 and rebuilds the fade, and only after that does Generate find
 * them. The two kinds of rejection leave opposite things behind: a wrong size drops the bitmap but
 * keeps the earlier colours, while a wrong colour count keeps the new bitmap and clears the
 * colours.
 */
#include "tables/bigfade_import.h"

#include "support/refusal_text.h"
#include "support/temp_dir.h"
#include "tables/bigfade.h"
#include "tables/image_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr const char* kWrongSize = "Invalid bitmap! Width and height have to be 256x1152!";

std::vector<RGB> RgbOfEach(const std::vector<std::uint32_t>& colours)
{
    std::vector<RGB> rgbs;
    for (std::uint32_t colour : colours)
        rgbs.push_back(RgbOf(colour));
    return rgbs;
}

std::vector<RGB> FirstEntries(const CPalette& palette, int count)
{
    return {palette.entries.begin(), palette.entries.begin() + count};
}

// 112 colours first met in list order, the darkest at position 40.
std::vector<std::uint32_t> ColoursWithDarkestAt40()
{
    std::vector<std::uint32_t> colours = DistinctColours(112);
    colours[40] = MakeArgb(255, 1, 2, 3);
    return colours;
}

// The staging palette an accepted import of colours gives: the darkest first,
// then the others in order.
std::vector<RGB> StagedFrom(const std::vector<std::uint32_t>& colours, std::size_t darkest)
{
    std::vector<RGB> staged = RgbOfEach(colours);
    // Rotating just the range up to and including the darkest brings it to the front and moves
    // those before it up by one. With the darkest at 40, colours 0 to 39 land on 1 to 40 and
    // colours from 41 on stay; with it at 0 nothing moves.
    std::rotate(staged.begin(), staged.begin() + static_cast<std::ptrdiff_t>(darkest),
                staged.begin() + static_cast<std::ptrdiff_t>(darkest) + 1);
    return staged;
}

using BigFadeImportTest = ImportTest<BigFadeImport>;

TEST_F(BigFadeImportTest, AcceptedImageStagesTheDarkestFirstThenColumnOrder)
{
    std::vector<std::uint32_t> colours = DistinctColours(112);
    colours[0] = MakeArgb(255, 30, 0, 0); // the fill, met first
    colours[1] = MakeArgb(255, 5, 5, 5);  // darkest, met last column by column
    const auto image = AntiDiagonalImage(kBigFadeWidth, kBigFadeHeight, colours);

    const ImportOutcome outcome = ImportBigFadeBitmap(image, state);

    EXPECT_EQ(outcome.result, ImportResult::Accepted);
    EXPECT_EQ(outcome.colourCount, 112);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.warning, "");
    // Compares pointers, not pixels: state has to hold the very image that was passed in.
    EXPECT_EQ(state.bitmap, image);
    // The image is met column by column in the order 0, 111, 110 and so on down to 2, then 1. The
    // darkest comes last and moves to the front, so the other 111 each slip one place back.
    std::vector<RGB> expected{RgbOf(colours[1]), RgbOf(colours[0])};
    for (int k = 111; k >= 2; --k)
        expected.push_back(RgbOf(colours[k]));
    EXPECT_EQ(FirstEntries(staging, 112), expected);
    // The darkest is left out of state.colours, which therefore holds 111 colours, those of
    // entries 1 to 111.
    EXPECT_EQ(state.colours, std::vector<RGB>(expected.begin() + 1, expected.end()));
    for (int i = 112; i < 256; ++i)
        ASSERT_EQ(staging.entries[i], RGB{}) << "entry " << i;
}

TEST_F(BigFadeImportTest, ColoursDifferingOnlyInAlphaAreDistinct)
{
    std::vector<std::uint32_t> colours = DistinctColours(112);
    // Only the alpha changes, from 255 to 128, so the list has 112 distinct pixel values but 111
    // distinct colours. Counting by red, green and blue alone would end in TooFewColours.
    colours[111] = colours[7] & 0x80FFFFFFu;

    const ImportOutcome outcome = ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, colours), state);

    ASSERT_EQ(outcome.result, ImportResult::Accepted);
    // Moving the darkest to the front shifts only the colours that came before it, so the last
    // colour met stays at entry 111.
    EXPECT_EQ(staging.entries[111], RgbOf(colours[7])) << "the alpha variant is staged by its red, green, blue";
}

struct ImportCase {
    const char* name;
    int width;
    int height;
    int colourCount;
    ImportResult result;
    int reportedCount;
    const char* message;
};

// GoogleTest finds this overload by argument type, and PrintToStringParamName builds the test
// names from it. The names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const ImportCase& row, std::ostream* out)
{
    *out << row.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BigFadeImportOutcome : public BigFadeImportTest, public testing::WithParamInterface<ImportCase> { };

// Each outcome after an earlier accepted import: what it reports, what it
// keeps, and what Add to Palette then does.
TEST_P(BigFadeImportOutcome, ReportsKeepsAndAddsAsItShould)
{
    const ImportCase& row = GetParam();
    const std::vector<std::uint32_t> earlierColours = ColoursWithDarkestAt40();
    // Gives the second import something to keep or lose. Its darkest is at 40 and the later
    // image's is at 0, so the two staged orders cannot be confused.
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, earlierColours), state).result,
              ImportResult::Accepted);
    const std::vector<RGB> earlierStaged = StagedFrom(earlierColours, 40);

    std::vector<std::uint32_t> colours = DistinctColours(row.colourCount);
    // The darkest is also the first met, so an accepted import stages these colours in list order.
    colours[0] = MakeArgb(255, 0, 0, 9);
    const auto image = StripedImage(row.width, row.height, colours);
    const ImportOutcome outcome = ImportBigFadeBitmap(image, state);

    EXPECT_EQ(outcome.result, row.result);
    EXPECT_EQ(outcome.colourCount, row.reportedCount);
    EXPECT_EQ(outcome.message, row.message);
    EXPECT_EQ(outcome.warning, "");

    const bool accepted = row.result == ImportResult::Accepted;
    const bool sizeRejected = row.result == ImportResult::RejectedForSize;
    // A rejection for the colour count still stores the new image, which can then be used for
    // generation.
    EXPECT_EQ(state.bitmap, sizeRejected ? nullptr : image);
    // Staging changes only on acceptance; both kinds of rejection leave the earlier import's
    // colours there.
    const std::vector<RGB> nowStaged = accepted ? StagedFrom(colours, 0) : earlierStaged;
    EXPECT_EQ(FirstEntries(staging, 112), nowStaged);
    // After a size rejection the earlier colours are still in state, whereas a wrong colour count
    // empties them.
    if (accepted || sizeRejected)
        EXPECT_EQ(state.colours, std::vector<RGB>(nowStaged.begin() + 1, nowStaged.end()));
    else
        EXPECT_TRUE(state.colours.empty());

    palette.entries.fill(RGB{7, 7, 7});
    const std::string added = RefusalText(AddBigFadeColorsToPalette(state, palette, fade));
    // What can be added depends on state.colours and not on the bitmap: after a size rejection
    // there is no bitmap and the earlier colours are added, while after a colour rejection there
    // is a bitmap and the add is refused.
    if (accepted || sizeRejected) {
        EXPECT_EQ(added, "");
        EXPECT_EQ(FirstEntries(palette, 112), nowStaged);
    } else {
        EXPECT_EQ(added, "No BigFade bitmap loaded!");
        EXPECT_EQ(palette.entries[0], (RGB{7, 7, 7}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigFadeImportOutcome,
    testing::Values(ImportCase{"Exactly112", 256, 1152, 112, ImportResult::Accepted, 112, ""},
                    ImportCase{"Colours113", 256, 1152, 113, ImportResult::TooManyColours, 113,
                               "Bitmap contains too many colors! Max. amount of colors is 112! Found: 113"},
                    ImportCase{"Colours111", 256, 1152, 111, ImportResult::TooFewColours, 111,
                               "Invalid bitmap! Expected 112 colors!"},
                    ImportCase{"OneRowShort", 256, 1151, 112, ImportResult::RejectedForSize, 0, kWrongSize},
                    ImportCase{"OneColumnShort", 255, 1152, 112, ImportResult::RejectedForSize, 0, kWrongSize},
                    ImportCase{"Transposed", 1152, 256, 112, ImportResult::RejectedForSize, 0, kWrongSize}),
    testing::PrintToStringParamName());

TEST_F(BigFadeImportTest, AddToPaletteBeforeAnyImportChangesNothing)
{
    palette.entries.fill(RGB{7, 7, 7});
    const CPalette before = palette;

    EXPECT_EQ(RefusalText(AddBigFadeColorsToPalette(state, palette, fade)), "No BigFade bitmap loaded!");

    EXPECT_EQ(palette.entries, before.entries);
}

TEST_F(BigFadeImportTest, AddToPaletteWritesOnlyEntries0To111AndRebuildsTheFade)
{
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, ColoursWithDarkestAt40()), state).result,
              ImportResult::Accepted);
    // A uniform filler makes a write past entry 111 show up.
    palette.entries.fill(RGB{7, 7, 7});

    ASSERT_EQ(RefusalText(AddBigFadeColorsToPalette(state, palette, fade)), "");

    EXPECT_EQ(FirstEntries(palette, 112), StagedFrom(ColoursWithDarkestAt40(), 40));
    for (int i = 112; i < 256; ++i)
        ASSERT_EQ(palette.entries[i], (RGB{7, 7, 7})) << "entry " << i;
    EXPECT_EQ(palette.colourKeys[0], 255);
    EXPECT_EQ(palette.colourKeys[1], 255);
    CFade expected;
    // The reference fade is built from the palette as it stands after the add, so a fade rebuilt
    // before the entries were written would not match.
    expected.UpdateTable(palette);
    EXPECT_EQ(fade.table, expected.table);
}

TEST_F(BigFadeImportTest, AddToPaletteAfterALaterColourRejectionHasNothingToAdd)
{
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, ColoursWithDarkestAt40()), state).result,
              ImportResult::Accepted);
    // The 140 colours clear what the accepted import left. The size rejection after it keeps the
    // colours as it finds them, which is now none, so it does not bring the first import back.
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(140)), state).result,
              ImportResult::TooManyColours);
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight - 1, DistinctColours(112)), state).result,
              ImportResult::RejectedForSize);

    EXPECT_EQ(RefusalText(AddBigFadeColorsToPalette(state, palette, fade)), "No BigFade bitmap loaded!");
}

TEST_F(BigFadeImportTest, GenerationFindsTheImageColoursOnlyAfterAddToPalette)
{
    TempDir folder;
    const std::vector<std::uint32_t> colours = ColoursWithDarkestAt40();
    const auto image = StripedImage(kBigFadeWidth, kBigFadeHeight, colours);
    ASSERT_EQ(ImportBigFadeBitmap(image, state).result, ImportResult::Accepted);
    const CBigFade bigFade;

    ASSERT_TRUE(bigFade.Generate(folder.File("before.dat"), palette, *state.bitmap));
    ASSERT_EQ(RefusalText(AddBigFadeColorsToPalette(state, palette, fade)), "");
    ASSERT_TRUE(bigFade.Generate(folder.File("after.dat"), palette, *state.bitmap));

    // None of the image's colours is in the palette before the add, so every pixel gets the
    // not-found byte 255.
    EXPECT_EQ(ReadAll(folder.File("before.dat")), std::vector<std::uint8_t>(kBigFadeBytes, 255));
    const std::vector<std::uint8_t> after = ReadAll(folder.File("after.dat"));
    ASSERT_EQ(after.size(), kBigFadeBytes);
    // Column x has colour x % 112: entry 0 for the darkest, then list order.
    for (int x = 0; x < kBigFadeWidth; ++x) {
        const int k = x % 112;
        // Staging moved colour 40 to entry 0 and colours 0 to 39 up by one. Column 0 thus gives 1,
        // column 39 gives 40, column 40 gives 0 and column 41 gives 41; column 152 is colour 40
        // again and gives 0.
        const int entry = k == 40 ? 0 : (k < 40 ? k + 1 : k);
        ASSERT_EQ(after[x], entry) << "column " << x;
        // The stripes make all rows alike, so the last row, starting at byte 294656, must repeat
        // the first.
        ASSERT_EQ(after[kBigFadeBytes - kBigFadeWidth + x], entry) << "column " << x << ", last row";
    }
}

TEST_F(BigFadeImportTest, GenerationStillWorksFromAnImageRejectedForItsColours)
{
    TempDir folder;
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(113)), state).result,
              ImportResult::TooManyColours);
    // Has to be an ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(state.bitmap, nullptr);

    EXPECT_TRUE(CBigFade().Generate(folder.File("bigf.dat"), palette, *state.bitmap));
    EXPECT_EQ(ReadAll(folder.File("bigf.dat")).size(), kBigFadeBytes);
}

struct DarkestCase {
    const char* name;
    std::vector<RGB> colours; // in the order first met
    std::size_t darkest;
};

// Used when a parameter value is printed; the test names come from the lambda passed to the
// instantiation.
void PrintTo(const DarkestCase& row, std::ostream* out)
{
    *out << row.name;
}

class DarkestColour : public testing::TestWithParam<DarkestCase> { };

// The best so far is remembered as a whole number, and a later colour replaces it only if its full
// luminance is lower than that. (0, 15, 0) is held as 10, so 10.2048 does not replace it but
// 9.7796 does; that is then held as 9, which 9.1418 does not beat. The result therefore depends on
// the order in which colours are met.
TEST_P(DarkestColour, FollowsTheTruncatedRunningBest)
{
    EXPECT_EQ(DarkestColourPosition(GetParam().colours), GetParam().darkest);
}

// Luminances: (0, 15, 0) 10.728; (48, 0, 0) 10.2048; (46, 0, 0) 9.7796;
// (43, 0, 0) 9.1418; (0, 10, 12) and (17, 0, 61) both exactly 8.0184;
// (0, 0, 7) 0.5054, truncated to 0, which black does not go below.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarkestColour,
    testing::Values(DarkestCase{"FirstColourIsTheStartingCandidate", {{200, 200, 200}}, 0},
                    DarkestCase{"DarkerColourLaterWins", {{200, 200, 200}, {3, 3, 3}, {100, 100, 100}}, 1},
                    DarkestCase{"EqualLuminanceKeepsTheFirstMet", {{90, 90, 90}, {0, 10, 12}, {17, 0, 61}}, 1},
                    DarkestCase{"EqualLuminanceOtherOrder", {{90, 90, 90}, {17, 0, 61}, {0, 10, 12}}, 1},
                    DarkestCase{"TruncatedCandidateBeatsSlightlyDarker", {{0, 15, 0}, {48, 0, 0}}, 0},
                    DarkestCase{"DarkerThanTheTruncationReplaces", {{0, 15, 0}, {46, 0, 0}}, 1},
                    DarkestCase{"TruncationAppliesAgainToTheNewCandidate", {{0, 15, 0}, {46, 0, 0}, {43, 0, 0}}, 1},
                    DarkestCase{"NearBlackMetFirstBeatsBlack", {{0, 0, 7}, {0, 0, 0}}, 0}),
    [](const testing::TestParamInfo<DarkestCase>& row) { return std::string(row.param.name); });

TEST_F(BigFadeImportTest, DarkestRuleDecidesEntryZero)
{
    std::vector<std::uint32_t> colours = DistinctColours(112);
    // Colour 9 has the lower luminance, 10.2048 against 10.728, but does not go below the
    // truncated 10. Colour 3 therefore moves to entry 0, and colour 9, coming after it, keeps its
    // place. Had colour 9 won, it would be at entry 0 and colour 3 at entry 4.
    colours[3] = MakeArgb(255, 0, 15, 0);
    colours[9] = MakeArgb(255, 48, 0, 0);

    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(kBigFadeWidth, kBigFadeHeight, colours), state).result,
              ImportResult::Accepted);

    EXPECT_EQ(staging.entries[0], (RGB{0, 15, 0}));
    EXPECT_EQ(staging.entries[9], (RGB{48, 0, 0}));
}

} // namespace
