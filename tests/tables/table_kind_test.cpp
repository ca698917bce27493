/*
 * Checks the registry that describes the six kinds of table, against literal values and against
 * the table classes themselves. Describe, TableKinds and FindTableKind lead to the same
 * descriptors, and a descriptor can name a position, regenerate, save, load and draw a table held
 * as plain bytes. The tests run the same input through the descriptor and through the class
 * (CFade, CGhost and so on) and expect equal bytes. Kinds made from the palette have targets and a
 * generator; BigFade and Sky come from bitmaps and throw when asked for either.
 */
#include "tables/table_kind.h"

#include "base/log.h"
#include "palette/colour_search.h"
#include "support/temp_dir.h"
#include "table_checks.h"
#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

struct KindRow {
    TableKind kind;
    const char* name;
    const char* title;
    const char* inSentence;
    int width;
    int height;
    // Taken with sizeof from the class, so the test ties the registry's width times height to the
    // array the class really holds. For BigFade that is 256 * 1152 = 294912 bytes.
    std::size_t bytes; // the table class's own size
    const char* filePrefix;
    bool fromPalette;
    // The palette entries that a bitmap's colours take; empty, with first and count 0, for kinds
    // made from the palette.
    EntryRange bitmapEntries;
};

// In the order of TableKinds(), since the test below compares the two by index. A new kind needs
// its row at the same place.
const KindRow kKinds[] = {
    {TableKind::Fade, "fade", "Fade", "fade", 256, 64, sizeof(CFade::table), "fade0-", true, {}},
    {TableKind::Ghost, "ghost", "Ghost", "ghost", 256, 256, sizeof(CGhost::table), "ghost0-", true, {}},
    {TableKind::Cliff, "cliff", "Cliff", "cliff", 128, 64, sizeof(CCliff::table), "cliff0-", true, {}},
    {TableKind::Alpha, "alpha", "Alpha", "alpha", 256, 256, sizeof(CAlpha::table), "al0-", true, {}},
    {TableKind::BigFade,
     "bigfade",
     "BigFade",
     "BigFade",
     256,
     1152,
     sizeof(CBigFade::table),
     "bigf0-",
     false,
     {0, 112}},
    {TableKind::Sky, "sky", "Sky", "sky", 512, 512, sizeof(CSky::table), "sky0-", false, {112, 16}},
};

TEST(TableKindRegistry, ListsEveryKindInOrderWithItsNamesSizeAndOrigin)
{
    ASSERT_EQ(TableKinds().size(), std::size(kKinds));
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        const KindRow& row = kKinds[i];
        SCOPED_TRACE(row.name);
        const TableDescriptor& table = Describe(row.kind);
        // Compares addresses: Describe has to return the registry's own element and not an equal
        // copy.
        EXPECT_EQ(&TableKinds()[i], &table);
        EXPECT_EQ(table.kind, row.kind);
        EXPECT_STREQ(table.name, row.name);
        EXPECT_STREQ(table.title, row.title);
        EXPECT_STREQ(table.inSentence, row.inSentence);
        EXPECT_EQ(table.shape.width, row.width);
        EXPECT_EQ(table.shape.height, row.height);
        EXPECT_EQ(table.Bytes(), row.bytes);
        EXPECT_EQ(table.SizeText(), std::to_string(row.width) + " x " + std::to_string(row.height));
        EXPECT_STREQ(table.filePrefix, row.filePrefix);
        EXPECT_EQ(table.MadeFromPalette(), row.fromPalette);
        // A kind has a target function exactly when it is made from the palette.
        EXPECT_EQ(table.target != nullptr, row.fromPalette);
        EXPECT_EQ(table.bitmapEntries.first, row.bitmapEntries.first);
        EXPECT_EQ(table.bitmapEntries.count, row.bitmapEntries.count);
        EXPECT_EQ(FindTableKind(row.name), &table);
    }
}

TEST(TableKindRegistry, FindsOnlyTheCommandLineNames)
{
    // Near misses: a title in place of the name, an empty name, a trailing space and a file
    // prefix. They show that the match is exact and takes account of case.
    for (const char* other : {"Fade", "BigFade", "", "fade ", "al0-", "palette"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(FindTableKind(other), nullptr);
    }
}

TEST(TableKindRegistry, ListsTheNamesInASentence)
{
    // The names come in registry order, with "or" before the last, and the filter leaves out the
    // two kinds made from bitmaps.
    EXPECT_EQ(KindNamesText(KindFilter::All), "fade, ghost, cliff, alpha, bigfade or sky");
    EXPECT_EQ(KindNamesText(KindFilter::MadeFromPalette), "fade, ghost, cliff or alpha");
}

struct PositionRow {
    TableKind kind;
    std::size_t offset;
    const char* expected;
};

TEST(TableKindRegistry, TellsPositionsInTheGamesTerms)
{
    // An offset is split by the kind's row width, so 300 is pixel (44, 1) in BigFade, 256 wide,
    // but pixel (300, 0) in Sky, 512 wide. Alpha has 16 rows for each effect colour and numbers
    // the colours from 1: row 2 * 16 + 5 = 37 is level 5 of colour #3, and row 16 starts colour
    // #2.
    const PositionRow rows[] = {
        {TableKind::Fade, 0, "level 0, entry 0"},
        {TableKind::Fade, 63 * 256 + 200, "level 63, entry 200"},
        {TableKind::Ghost, 4 * 256 + 200, "under entry 4, over entry 200, opacity 37 %"},
        {TableKind::Ghost, kGhostBytes - 1, "under entry 255, over entry 255, opacity 37 %"},
        {TableKind::Cliff, 40 * 128 + 17, "level 40, column 17"},
        {TableKind::Cliff, 128, "level 1, column 0"},
        {TableKind::Alpha, (2 * 16 + 5) * 256 + 200, "effect colour #3, level 5, entry 200"},
        {TableKind::Alpha, 15 * 256 + 255, "effect colour #1, level 15, entry 255"},
        {TableKind::Alpha, 16 * 256, "effect colour #2, level 0, entry 0"},
        {TableKind::BigFade, 1151 * 256 + 3, "pixel (3, 1151)"},
        {TableKind::BigFade, 300, "pixel (44, 1)"},
        {TableKind::Sky, 20 * 512 + 511, "pixel (511, 20)"},
        {TableKind::Sky, 300, "pixel (300, 0)"},
    };
    for (const PositionRow& row : rows) {
        SCOPED_TRACE(row.expected);
        // The opacity of 37 goes to each kind, but only the Ghost texts mention it.
        EXPECT_EQ(Describe(row.kind).PositionText(row.offset, 37), row.expected);
    }
}

// The table as the program makes it, through its class.
struct GeneratorRow {
    // opacity goes into the settings for Regenerate and into the trace. The generate function must
    // already work at the same value, as ghostAt arranges for the Ghost rows; the other rows put
    // 0.
    TableKind kind;
    std::uint8_t opacity;
    std::function<std::vector<std::uint8_t>(const CPalette&)> generate;
};

template <typename Table> std::vector<std::uint8_t> BytesOf(const Table& table)
{
    return {table.table.begin(), table.table.end()};
}

TEST(TableKindRegistry, RegeneratesExactlyWhatTheGeneratorsMake)
{
    // The inner lambda copies opacity. A reference would dangle, because the parameter is gone
    // once ghostAt returns and the lambda is called only later, from the rows.
    const auto ghostAt = [](std::uint8_t opacity) {
        return [opacity](const CPalette& palette) {
            CGhost ghost;
            ghost.UpdateTable(palette, opacity);
            return BytesOf(ghost);
        };
    };
    const GeneratorRow rows[] = {
        {TableKind::Fade, 0,
         [](const CPalette& palette) {
             CFade fade;
             fade.UpdateTable(palette);
             return BytesOf(fade);
         }},
        {TableKind::Ghost, kDefaultGhostOpacity, ghostAt(kDefaultGhostOpacity)},
        {TableKind::Ghost, 0, ghostAt(0)},
        {TableKind::Ghost, 100, ghostAt(100)},
        {TableKind::Cliff, 0,
         [](const CPalette& palette) {
             CCliff cliff;
             cliff.Generate(palette);
             return BytesOf(cliff);
         }},
        {TableKind::Alpha, 0,
         [](const CPalette& palette) {
             CAlpha alpha;
             alpha.UpdateTable(palette);
             return BytesOf(alpha);
         }},
    };
    for (const CPalette& palette : {NumberedPalette(), ReferencePalette("seeded random")}) {
        // One search serves all the rows of a palette. It is built from that palette's bytes, so
        // it has to be made anew for the next one.
        const NearestColourSearch search(palette.Bytes());
        for (const GeneratorRow& row : rows) {
            const TableDescriptor& table = Describe(row.kind);
            SCOPED_TRACE(std::string(table.name) + " at " + std::to_string(row.opacity));
            // Passing the width as the row length makes SameTable report a difference as row and
            // column. CAlpha::UpdateTable is given no effect colours, so Regenerate gets the
            // global alpha_table_colours for the two to agree.
            EXPECT_TRUE(SameTable(row.generate(palette),
                                  table.Regenerate(palette, TableSettings{row.opacity, alpha_table_colours}, search),
                                  table.shape.width));
        }
    }
}

// The alpha table and its targets follow the effect colours they are given,
// not the ones the Alpha tab holds.
TEST(TableKindRegistry, AlphaFollowsTheGivenEffectColours)
{
    const CPalette palette = ReferencePalette("seeded random");
    const NearestColourSearch search(palette.Bytes());
    TableSettings settings;
    // Each effect colour takes three bytes, red first, so setting byte 0 alone turns the first
    // colour into (200, 0, 0) and leaves the others black.
    settings.effectColours.fill(0);
    settings.effectColours[0] = 200; // effect colour #1 (200, 0, 0)
    // generate_alpha_blocks gets a bare pointer and no length, so the vector must have its full
    // size beforehand.
    std::vector<std::uint8_t> expected(kAlphaBytes);
    generate_alpha_blocks(palette, settings.effectColours, expected.data(), search);
    const TableDescriptor& alpha = Describe(TableKind::Alpha);
    EXPECT_EQ(alpha.Regenerate(palette, settings, search), expected);
    // The default settings must give another table; otherwise the check above would also pass for
    // a generator that ignores its settings.
    EXPECT_NE(alpha.Regenerate(palette, TableSettings{}, search), expected);
    // The row of the last level comes after the levels before it: with 16 levels this is 15 * 256
    // + 7 = 3847, entry 7 at level 15 of effect colour #1.
    const std::size_t lastLevelOfFirstColour = (kAlphaLevels - 1) * 256 + 7;
    const RGB blended = AlphaTarget(palette.entries[7], RGB{200, 0, 0}, kAlphaLevels - 1);
    EXPECT_EQ(alpha.TargetAt(palette, lastLevelOfFirstColour, settings), (Target{blended.r, blended.g, blended.b}));
}

TEST(TableKindRegistry, KindsMadeFromBitmapsHaveNeitherTargetsNorGenerator)
{
    const CPalette palette = NumberedPalette();
    for (const TableKind kind : {TableKind::BigFade, TableKind::Sky}) {
        const TableDescriptor& table = Describe(kind);
        SCOPED_TRACE(table.name);
        // These kinds have a null target, so the descriptor has to throw before it would call it.
        EXPECT_THROW(table.TargetAt(palette, 0, TableSettings{}), std::invalid_argument);
        EXPECT_THROW(table.Regenerate(palette, TableSettings{}, NearestColourSearch(palette.Bytes())),
                     std::invalid_argument);
    }
}

TEST(TableKindRegistry, DrawsSkyBytesThroughTheSkyRangeAndOtherBytesAsEntries)
{
    const PaletteEntries palette = NumberedPalette().entries;
    for (const TableDescriptor& table : TableKinds()) {
        SCOPED_TRACE(table.name);
        const PaletteEntries expected = table.kind == TableKind::Sky ? SkyByteColours(palette) : palette;
        EXPECT_EQ(table.ByteColours(palette), expected);
        // For Sky 143 is the last byte with an entry of its own, 112 + 143 = 255, and 200 is held
        // at 255. In the other kinds a byte is the entry itself.
        EXPECT_EQ(table.entryOfByte(143), table.kind == TableKind::Sky ? 255 : 143);
        EXPECT_EQ(table.entryOfByte(200), table.kind == TableKind::Sky ? 255 : 200);
        EXPECT_EQ(table.entryOfByte(0), table.kind == TableKind::Sky ? 112 : 0);
        // The bytes Generate writes for a bitmap's colours name them again.
        for (int b = 0; b < table.bitmapEntries.count; ++b)
            EXPECT_EQ(table.entryOfByte(static_cast<std::uint8_t>(b)), table.bitmapEntries.first + b) << b;
    }
}

// A table's bytes, each one that its kind draws in a colour of its own.
std::vector<std::uint8_t> PatternFor(const TableDescriptor& table)
{
    std::vector<std::uint8_t> bytes(table.Bytes());
    // 7 has no factor in common with 256, so any 256 bytes in a row of the table differ. The row
    // number is added because 256 * 7 is a multiple of 256: without it, each row of a 256-wide
    // table would be the same, and swapped rows would go unseen.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / table.shape.width) % 256);
    return bytes;
}

// The picture through the table's class: what its Export writes.
struct ExportRow {
    TableKind kind;
    std::function<bool(const std::vector<std::uint8_t>&, const std::string&, const PaletteEntries&)> classExport;
};

template <typename Table>
bool ExportThrough(const std::vector<std::uint8_t>& bytes, const std::string& path, const PaletteEntries& palette)
{
    // Static, so that a table of up to 294912 bytes does not lie on the stack. The copy replaces
    // the whole content at each call, provided that bytes has exactly the table's size; std::copy
    // does not check this.
    static Table table;
    std::copy(bytes.begin(), bytes.end(), table.table.begin());
    return table.Export(path, palette).Ok();
}

// CAlpha needs a function of its own because its export is called ExportBitmap, which the template
// above does not call.
bool ExportAlpha(const std::vector<std::uint8_t>& bytes, const std::string& path, const PaletteEntries& palette)
{
    static CAlpha alpha;
    std::copy(bytes.begin(), bytes.end(), alpha.table.begin());
    return alpha.ExportBitmap(path, palette).Ok();
}

TEST(TableKindRegistry, SavesLoadsAndDrawsAsTheTableClassesDo)
{
    const ExportRow rows[] = {
        {TableKind::Fade, ExportThrough<CFade>},       {TableKind::Ghost, ExportThrough<CGhost>},
        {TableKind::Cliff, ExportThrough<CCliff>},     {TableKind::Alpha, ExportAlpha},
        {TableKind::BigFade, ExportThrough<CBigFade>}, {TableKind::Sky, ExportThrough<CSky>},
    };
    // Fails when a kind is added to the registry without a row here.
    ASSERT_EQ(std::size(rows), TableKinds().size());
    TempDir dir;
    const PaletteEntries palette = NumberedPalette().entries;
    for (const ExportRow& row : rows) {
        const TableDescriptor& table = Describe(row.kind);
        SCOPED_TRACE(table.name);
        const std::vector<std::uint8_t> bytes = PatternFor(table);
        const std::string file = dir.File(std::string(table.name) + ".dat");
        ASSERT_TRUE(table.Save(file, bytes));
        EXPECT_EQ(ReadAll(file), bytes);
        // Starts as zeros, so the comparison with the pattern shows that Load has filled it.
        std::vector<std::uint8_t> loaded(table.Bytes());
        {
            ScopedLogCapture log;
            ASSERT_TRUE(table.Load(file, loaded));
            // No line is expected even for Sky, whose pattern holds bytes above 143; the warning
            // about those comes from CSky::Load.
            EXPECT_EQ(log.Text(), "");
        }
        EXPECT_EQ(loaded, bytes);

        const std::string picture = dir.File(std::string(table.name) + ".bmp");
        const std::string classPicture = dir.File(std::string(table.name) + "-class.bmp");
        ASSERT_TRUE(table.ExportBitmap(picture, bytes, palette));
        {
            ScopedLogCapture log; // the class's export logs its line
            ASSERT_TRUE(row.classExport(bytes, classPicture, palette));
        }
        // Compares the whole files, headers included, so the descriptor and the class must write
        // the same bitmap byte for byte.
        EXPECT_EQ(ReadAll(picture), ReadAll(classPicture));
        // Reads the size back from the file, since two equal pictures could still both have the
        // wrong shape.
        const BmpView view(picture);
        EXPECT_EQ(view.width, table.shape.width);
        EXPECT_EQ(view.height, table.shape.height);
    }
}

} // namespace
