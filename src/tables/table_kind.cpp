/*
 * Describes the six kinds of table in one list, so that callers can name, generate, load, save,
 * draw and explain any of them without a switch of their own. Describe and FindTableKind give a
 * descriptor, whose methods use its shape and its function pointers; the small functions before
 * the list adapt each table's own code to those common signatures. Checks at compile time keep the
 * list in step with the TableKind values and with the steps of generating everything.
 */
#include "tables/table_kind.h"

#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"
#include "tables/table_file.h"

#include <stdexcept>

namespace {

using std::to_string;

// The position functions share one signature so that one pointer type fits them all; the opacity
// matters only to Ghost.
std::string FadePosition(std::size_t x, std::size_t y, std::uint8_t)
{
    return "level " + to_string(y) + ", entry " + to_string(x);
}

std::string GhostPosition(std::size_t x, std::size_t y, std::uint8_t opacity)
{
    // to_string takes the 8-bit opacity as an int, so 66 is printed as a number and not as a
    // character.
    return "under entry " + to_string(y) + ", over entry " + to_string(x) + ", opacity " + to_string(opacity) + " %";
}

std::string CliffPosition(std::size_t x, std::size_t y, std::uint8_t)
{
    return "level " + to_string(y) + ", column " + to_string(x);
}

// Each effect colour has a block of kAlphaLevels rows.
std::string AlphaPosition(std::size_t x, std::size_t y, std::uint8_t)
{
    // Effect colours are counted from 1 in the text, but levels from 0: row kAlphaLevels is effect
    // colour #2, level 0.
    return "effect colour #" + to_string(y / kAlphaLevels + 1) + ", level " + to_string(y % kAlphaLevels) + ", entry " +
           to_string(x);
}

std::string PixelPosition(std::size_t x, std::size_t y, std::uint8_t)
{
    return "pixel (" + to_string(x) + ", " + to_string(y) + ")";
}

std::uint8_t ByteIsEntry(std::uint8_t byte)
{
    return byte;
}

Target TargetOf(RGB colour)
{
    return {colour.r, colour.g, colour.b};
}

Target FadeCellTarget(const CPalette& palette, std::size_t x, std::size_t y, const TableSettings&)
{
    const RGB colour = palette.entries[x];
    // Uses the same FadeRowTarget as the generator, so the target shown for a cell is the one its
    // byte was searched with. It may exceed 255.
    const auto component = [y](std::uint8_t c) { return static_cast<std::int32_t>(FadeRowTarget(y, c)); };
    return {component(colour.r), component(colour.g), component(colour.b)};
}

// The colour b over the colour a: byte 256 * a + b.
Target GhostCellTarget(const CPalette& palette, std::size_t x, std::size_t y, const TableSettings& settings)
{
    // The row is the colour underneath and the column the one on top, as in generate_ghost_table;
    // swapping them would describe the mirrored cell.
    return TargetOf(GhostTarget(palette.entries[y], palette.entries[x], settings.opacity));
}

Target CliffCellTarget(const CPalette& palette, std::size_t x, std::size_t y, const TableSettings&)
{
    return CliffTarget(static_cast<int>(y), palette.entries[x], palette.entries[kCliffBlendEntry]);
}

Target AlphaCellTarget(const CPalette& palette, std::size_t x, std::size_t y, const TableSettings& settings)
{
    // The row splits into effect colour and level the same way as in AlphaPosition, and the two
    // must stay in agreement.
    return TargetOf(AlphaTarget(palette.entries[x],
                                EffectColour(settings.effectColours, static_cast<int>(y / kAlphaLevels)),
                                static_cast<int>(y % kAlphaLevels)));
}

void GenerateFade(const CPalette& palette, const TableSettings&, const NearestColourSearch& search, std::uint8_t* table)
{
    // The caller's search is passed on, so that several tables of one palette can share it instead
    // of each building its own.
    generate_fade_table(palette, table, search);
}

void GenerateGhost(const CPalette& palette, const TableSettings& settings, const NearestColourSearch& search,
                   std::uint8_t* table)
{
    generate_ghost_table(palette, table, settings.opacity, search);
}

void GenerateCliff(const CPalette& palette, const TableSettings&, const NearestColourSearch& search,
                   std::uint8_t* table)
{
    generate_cliff_fade(palette.Bytes(), table, search);
}

void GenerateAlpha(const CPalette& palette, const TableSettings& settings, const NearestColourSearch& search,
                   std::uint8_t* table)
{
    generate_alpha_blocks(palette, settings.effectColours, table, search);
}

// The order must be that of TableKind, because Describe indexes the list. BigFade and Sky come
// from bitmaps, so their last two pointers are null, and TargetAt and Regenerate test for that.
// Sky alone has bytes that are not palette entries themselves.
constexpr TableDescriptor kTableKinds[] = {
    {TableKind::Fade,
     "fade",
     "Fade",
     "fade",
     {kFadeWidth, static_cast<int>(kFadeRows)},
     "fade0-",
     4,
     FadePosition,
     ByteIsEntry,
     {},
     FadeCellTarget,
     GenerateFade},
    {TableKind::Ghost,
     "ghost",
     "Ghost",
     "ghost",
     {kGhostSide, kGhostSide},
     "ghost0-",
     5,
     GhostPosition,
     ByteIsEntry,
     {},
     GhostCellTarget,
     GenerateGhost},
    {TableKind::Cliff,
     "cliff",
     "Cliff",
     "cliff",
     {kCliffWidth, kCliffHeight},
     "cliff0-",
     6,
     CliffPosition,
     ByteIsEntry,
     {},
     CliffCellTarget,
     GenerateCliff},
    {TableKind::Alpha,
     "alpha",
     "Alpha",
     "alpha",
     {kAlphaSide, kAlphaSide},
     "al0-",
     3,
     AlphaPosition,
     ByteIsEntry,
     {},
     AlphaCellTarget,
     GenerateAlpha},
    {TableKind::BigFade,
     "bigfade",
     "BigFade",
     "BigFade",
     {kBigFadeWidth, kBigFadeHeight},
     "bigf0-",
     0,
     PixelPosition,
     ByteIsEntry,
     {0, kBigFadeColours},
     nullptr,
     nullptr},
    {TableKind::Sky,
     "sky",
     "Sky",
     "sky",
     {kSkySide, kSkySide},
     "sky0-",
     1,
     PixelPosition,
     SkyByteEntry,
     {kSkyFirstEntry, kSkyColours},
     nullptr,
     nullptr},
};

// Describe finds a kind at its place in the list.
constexpr bool ListedInTheOrderOfTheKinds()
{
    for (std::size_t i = 0; i < std::size(kTableKinds); ++i)
        if (kTableKinds[i].kind != static_cast<TableKind>(i))
            return false;
    return true;
}
// A kind that is missing from the list or out of place stops the build here, before Describe could
// return the wrong descriptor.
static_assert(ListedInTheOrderOfTheKinds() && std::size(kTableKinds) == kTableKindCount);

// Generate everything writes one file at each step.
constexpr bool EachEverythingStepOnce()
{
    // The bound is inclusive: the six tables and the palette make seven files, at steps 0 to 6.
    for (int step = 0; step <= static_cast<int>(kTableKindCount); ++step) {
        int files = step == kPaletteEverythingStep ? 1 : 0;
        for (const TableDescriptor& table : kTableKinds)
            files += table.everythingStep == step ? 1 : 0;
        if (files != 1)
            return false;
    }
    return true;
}
// The tables take steps 0, 1, 3, 4, 5 and 6, which leaves 2 for the palette. A new kind needs a
// step of its own, with no gap and no step used twice.
static_assert(EachEverythingStepOnce());

} // namespace

std::string TableDescriptor::SizeText() const
{
    return to_string(shape.width) + " x " + to_string(shape.height);
}

std::string TableDescriptor::PositionText(std::size_t offset, std::uint8_t opacity) const
{
    const std::size_t width = static_cast<std::size_t>(shape.width);
    // Tables are stored row by row. Offset 1000 is column 232 of row 3 in a table 256 wide, and
    // pixel (488, 1) in the sky, which is 512 wide.
    return positionText(offset % width, offset / width, opacity);
}

PaletteEntries TableDescriptor::ByteColours(const PaletteEntries& palette) const
{
    PaletteEntries colours;
    // For Sky, byte 3 gets the colour of entry 115 and byte 200 that of entry 255; for the other
    // kinds byte and entry are the same.
    for (int b = 0; b < kPaletteEntries; ++b)
        colours[b] = palette[entryOfByte(static_cast<std::uint8_t>(b))];
    return colours;
}

Target TableDescriptor::TargetAt(const CPalette& palette, std::size_t offset, const TableSettings& settings) const
{
    // Checked before the call, since BigFade and Sky have no target function. offset must lie
    // inside the table, because its column and, for Ghost, its row index the palette.
    if (!target)
        throw std::invalid_argument(std::string("the ") + inSentence + " table has no target colours");
    const std::size_t width = static_cast<std::size_t>(shape.width);
    return target(palette, offset % width, offset / width, settings);
}

std::vector<std::uint8_t> TableDescriptor::Regenerate(const CPalette& palette, const TableSettings& settings,
                                                      const NearestColourSearch& search) const
{
    if (!generate)
        throw std::invalid_argument(std::string("the ") + inSentence +
                                    " table is made from a bitmap, not from the palette");
    // The generator gets a bare pointer and no length, so Bytes() has to cover all that it writes.
    // search must have been built from this same palette.
    std::vector<std::uint8_t> table(Bytes());
    generate(palette, settings, search, table.data());
    return table;
}

FileResult TableDescriptor::Load(const std::string& path, std::span<std::uint8_t> table) const
{
    // The length of the span decides how much is read, not the kind's shape, so the caller passes
    // the whole table.
    return LoadTableFile(path, table);
}

FileResult TableDescriptor::Save(const std::string& path, std::span<const std::uint8_t> table) const
{
    return SaveTableFile(path, table);
}

FileResult TableDescriptor::ExportBitmap(const std::string& path, std::span<const std::uint8_t> table,
                                         const PaletteEntries& palette) const
{
    // Here the shape does decide: table must hold width x height bytes. ByteColours turns each
    // byte value into its colour first, so the bitmap code needs no knowledge of the kind.
    return ExportTableBitmap(path, table, shape.width, shape.height, ByteColours(palette));
}

std::span<const TableDescriptor> TableKinds()
{
    // The span views the constant list itself, so it stays valid for the whole run.
    return kTableKinds;
}

std::vector<TableKind> KindsMadeFromPalette()
{
    // The kinds come out in list order, which is also the order of their TableKind values.
    std::vector<TableKind> kinds;
    for (const TableDescriptor& table : kTableKinds)
        if (table.MadeFromPalette())
            kinds.push_back(table.kind);
    return kinds;
}

const TableDescriptor& Describe(TableKind kind)
{
    // No range check: kind must be one of the listed values.
    return kTableKinds[static_cast<std::size_t>(kind)];
}

const TableDescriptor* FindTableKind(std::string_view name)
{
    // The match is exact, upper and lower case included. The pointer returned leads into the
    // constant list and must not be freed; an unknown name gives null, which callers have to test
    // for.
    for (const TableDescriptor& table : kTableKinds)
        if (name == table.name)
            return &table;
    return nullptr;
}

std::string KindNamesText(KindFilter filter)
{
    std::vector<const char*> names;
    for (const TableDescriptor& table : kTableKinds)
        if (filter == KindFilter::All || table.MadeFromPalette())
            names.push_back(table.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first, and the last one gets the word: a, b
        // and c become "a, b or c", two names "a or b", and a single name stands alone.
        if (i > 0)
            text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}
