/*
 * Counts the distinct colours of a bitmap that a range of palette entries lacks, and words the
 * warning about them. A rule fixes the range and the wording for one kind of picture; the public
 * functions pick a rule and pass it on. The two for the current state also take palette and bitmap
 * from the globals and work out whether the import was refused.
 */
#include "app/missing_colours.h"

#include "app/globals.h"

#include "tables/bigfade.h"
#include "tables/exact_colour_lookup.h"
#include "tables/sky.h"

#include <optional>
#include <unordered_set>

namespace {

// What the warning says of one kind of picture.
struct PictureRule {
    const char* name; // "BigFade bitmap"
    int first;        // the entries the table looks colours up in
    int last;
    const char* wants; // the colour count its import takes
};

// last is inclusive, as the loop in Count runs up to and including it, hence the minus one.
constexpr PictureRule kBigFadeRule{"BigFade bitmap", 0, kBigFadeColours - 1, "exactly 112"};
constexpr PictureRule kSkyRule{"sky bitmap", kSkyFirstEntry, kSkyFirstEntry + kSkyColours - 1, "at most 16"};

MissingColours Count(const PictureRule& rule, const CPalette& palette, const Image& bitmap)
{
    // Only the rule's range counts: a colour held solely by an entry outside it is still missing.
    std::unordered_set<std::uint32_t> held;
    for (int i = rule.first; i <= rule.last; ++i)
        held.insert(ColourKey(palette.entries[static_cast<std::size_t>(i)]));
    std::unordered_set<std::uint32_t> seen;
    MissingColours count;
    // Alpha plays no part in the lookup, so colours differing only in it are
    // one. A colour among the recent ones was seen: that spares most hash
    // lookups.
    RecentColours recent;
    for (std::uint32_t pixel : bitmap.Pixels()) {
        const std::uint32_t colour = ColourKey(RgbOf(pixel));
        const std::size_t slot = RecentColours::SlotOf(colour);
        if (recent.Holds(slot, colour))
            continue;
        recent.Put(slot, colour, 0);
        // The recent colours only save work; seen decides. For pixels A, B, A with only A in the
        // range, total ends at 2 and missing at 1.
        if (!seen.insert(colour).second)
            continue;
        ++count.total;
        count.missing += held.count(colour) == 0;
    }
    return count;
}

std::optional<std::string> Warning(const PictureRule& rule, const CPalette& palette, const Image& bitmap, bool refused)
{
    const MissingColours count = Count(rule, palette, bitmap);
    // A bitmap without pixels counts 0 missing and ends here too.
    if (count.missing == 0)
        return std::nullopt;
    const std::string missing = std::to_string(count.missing) + " of the " + std::to_string(count.total) +
                                " colours of the " + rule.name + " are not in the palette";
    // refused changes only the advice; whether there is a warning depends on the count alone.
    if (refused)
        return missing + ": the " + rule.name + " was refused for its colour count (it needs " + rule.wants +
               "), so Add to Palette cannot add them; load a bitmap it takes.";
    return missing + ": press Add to Palette first.";
}

} // namespace

MissingColours CountBigFadeColoursMissing(const CPalette& palette, const Image& bitmap)
{
    return Count(kBigFadeRule, palette, bitmap);
}

MissingColours CountSkyColoursMissing(const CPalette& palette, const Image& bitmap)
{
    return Count(kSkyRule, palette, bitmap);
}

std::optional<std::string> BigFadeColoursWarning(const CPalette& palette, const Image& bitmap, bool refused)
{
    return Warning(kBigFadeRule, palette, bitmap, refused);
}

std::optional<std::string> SkyColoursWarning(const CPalette& palette, const Image& bitmap, bool refused)
{
    return Warning(kSkyRule, palette, bitmap, refused);
}

std::optional<std::string> CurrentBigFadeColoursWarning()
{
    if (!g_BigFadeBitmap)
        return std::nullopt;
    return BigFadeColoursWarning(g_Palette, *g_BigFadeBitmap, g_BigFadeColors.empty());
}

std::optional<std::string> CurrentSkyColoursWarning()
{
    if (!g_SkyBitmap)
        return std::nullopt;
    // The null test must come first, as size() is read through the pointer. Exactly kSkyColours
    // colours is not a refusal.
    const bool refused = !g_SkyColors || g_SkyColors->size() > static_cast<std::size_t>(kSkyColours);
    return SkyColoursWarning(g_Palette, *g_SkyBitmap, refused);
}
