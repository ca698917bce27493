/*
 * Turns option text into palette edits, checks them and applies them to a copy of the entries.
 * ParseEdit builds a PaletteEdit or an error message, judging only what the text itself shows;
 * EditRefusal then tests the edit against the palette's bounds and the rules of its kind.
 * ApplyEdit repeats none of those checks, so it must run only after EditRefusal has returned an
 * empty string for the same edit and the same lab. No state is kept between calls.
 */
#include "palette/palette_edits.h"

#include "palette/palette_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Requiring first <= last keeps Size() at 1 or more, which the loops and iterator ranges below
// rely on.
bool InPalette(PaletteRange range)
{
    return range.first >= 0 && range.first <= range.last && range.last < kPaletteEntries;
}

// Both ends are included, so ranges that share a single entry overlap: 0-8 and 8-15 do, 0-7 and
// 8-15 do not.
bool Overlap(PaletteRange a, PaletteRange b)
{
    return a.first <= b.last && b.first <= a.last;
}

// a and b mixed in the ratio step : steps, rounded half up, in whole numbers
// so that the ends come out exactly.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, int step, int steps)
{
    // Halfway from 0 to 255 is step 1 of 2: (0 + 255 + 1) / 2 = 128. At step 0 the sum is a *
    // steps + steps / 2, which divides back to exactly a. Step must stay within 0 to steps, or the
    // result can leave the range of a byte.
    return std::uint8_t((a * (steps - step) + b * step + steps / 2) / steps);
}

RGB MixRgb(RGB a, RGB b, int step, int steps)
{
    return RGB{Mix(a.r, b.r, step, steps), Mix(a.g, b.g, step, steps), Mix(a.b, b.b, step, steps)};
}

// Fills the entries between the two ends and leaves the ends themselves untouched. Range 16-20 has
// 4 steps, so entries 17, 18 and 19 lie 1/4, 2/4 and 3/4 of the way. A null lab mixes the RGB
// channels directly.
void Gradient(PaletteEntries& entries, PaletteRange range, const ColourSpace* lab)
{
    const int steps = range.Size() - 1;
    const RGB from = entries[range.first];
    const RGB to = entries[range.last];
    // One or two entries have nothing between them; returning here also keeps a step count of 0
    // out of the divisions.
    if (steps < 2)
        return;
    // The ends are converted once, before the loop; without a space the zeros are placeholders
    // that the RGB path never reads.
    const std::array<double, 3> a = lab ? lab->From(from) : std::array<double, 3>{};
    const std::array<double, 3> b = lab ? lab->From(to) : std::array<double, 3>{};
    for (int step = 1; step < steps; ++step) {
        RGB& entry = entries[range.first + step];
        if (!lab) {
            entry = MixRgb(from, to, step, steps);
            continue;
        }
        const double t = double(step) / steps;
        std::array<double, 3> mixed{};
        for (int c = 0; c < 3; ++c)
            mixed[c] = a[c] + (b[c] - a[c]) * t;
        entry = lab->To(mixed);
    }
}

// Hue in degrees 0-360, saturation and lightness 0-1.
struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

// Hue comes from whichever channel is highest, offset by the difference of the other two; FromHsl
// reverses the calculation.
Hsl ToHsl(RGB colour)
{
    const double r = colour.r / 255.0;
    const double g = colour.g / 255.0;
    const double b = colour.b / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsl hsl;
    hsl.l = (high + low) / 2;
    const double chroma = high - low;
    // A grey has no hue, so hue and saturation stay 0. Returning here also avoids dividing by
    // zero, both by chroma and, for black and white, by the saturation divisor below.
    if (chroma == 0)
        return hsl;
    hsl.s = chroma / (1 - std::fabs(2 * hsl.l - 1));
    // The difference lies between -1 and 1, so adding 6 before fmod keeps the hue from going
    // negative: -0.5 becomes 5.5, a hue of 330 rather than -30.
    if (high == r)
        hsl.h = 60 * std::fmod((g - b) / chroma + 6, 6);
    else if (high == g)
        hsl.h = 60 * ((b - r) / chroma + 2);
    else
        hsl.h = 60 * ((r - g) / chroma + 4);
    return hsl;
}

// Clamping first absorbs small floating-point overshoots, which would otherwise wrap round when
// narrowed to a byte.
std::uint8_t Channel(double value)
{
    return std::uint8_t(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// Each 60-degree sector has one channel at chroma, one at x and one at 0; adding m to all three
// then brings the lightness to hsl.l. For hue 90, sector is 1.5 and x is half of chroma, giving a
// yellowish green. Hue must not be negative.
RGB FromHsl(const Hsl& hsl)
{
    const double chroma = (1 - std::fabs(2 * hsl.l - 1)) * hsl.s;
    const double sector = hsl.h / 60;
    const double x = chroma * (1 - std::fabs(std::fmod(sector, 2) - 1));
    const double m = hsl.l - chroma / 2;
    double r = 0, g = 0, b = 0;
    // A hue of 360 would give sector 6, which falls into the last case with x at 0: the same red
    // as hue 0.
    switch (std::min(5, int(sector))) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    return RGB{Channel(r + m), Channel(g + m), Channel(b + m)};
}

RGB Shifted(RGB colour, const HslShift& shift)
{
    // A shift of nothing returns the colour itself, with no trip through floating point and back.
    if (shift == HslShift{})
        return colour;
    Hsl hsl = ToHsl(colour);
    // The inner fmod can be negative, so 360 is added and the remainder taken again: 10 - 30 = -20
    // becomes 340, and 350 + 30 = 380 becomes 20.
    hsl.h = std::fmod(std::fmod(hsl.h + shift.hue, 360) + 360, 360);
    // Shifts are added as points, not multiplied: a saturation of 0.5 shifted by 20 becomes 0.7,
    // and whatever passes 0 or 1 stops there.
    hsl.s = std::clamp(hsl.s + shift.saturation / 100, 0.0, 1.0);
    hsl.l = std::clamp(hsl.l + shift.lightness / 100, 0.0, 1.0);
    return FromHsl(hsl);
}

// Replaces each entry by change of its old value, from first to last inclusive; the range must
// already lie within the palette.
template <typename Change> void EachEntry(PaletteEntries& entries, PaletteRange range, Change change)
{
    for (int i = range.first; i <= range.last; ++i)
        entries[i] = change(entries[i]);
}

} // namespace

std::string RangeText(PaletteRange range)
{
    return range.first == range.last ? std::to_string(range.first)
                                     : std::to_string(range.first) + "-" + std::to_string(range.last);
}

std::string EditName(const PaletteEdit& edit)
{
    std::string range = RangeText(edit.range);
    switch (edit.kind) {
    case EditKind::Set:
        return "Set " + range;
    case EditKind::Gradient:
        return "Gradient " + range + (edit.lab ? " in Lab" : "");
    case EditKind::Reverse:
        return "Reverse " + range;
    case EditKind::Swap:
        return "Swap " + range + " with " + RangeText(edit.other);
    case EditKind::Paste:
        // A paste is as long as its colours, whatever range.last says: 4 colours from entry 10 are
        // named "Paste 10-13".
        return "Paste " + RangeText({edit.range.first, edit.range.first + int(edit.pasted.size()) - 1});
    case EditKind::Tint:
        return "Tint " + range;
    case EditKind::Shift:
        return "Shift " + range;
    case EditKind::Greyscale:
        return "Greyscale " + range;
    case EditKind::Invert:
        return "Invert " + range;
    }
    return range;
}

// The tests run in order and the first failure gives the message, so later tests may rely on
// earlier ones.
std::string EditRefusal(const PaletteEdit& edit, const ColourSpace* lab)
{
    // This holds for every kind, Paste included, and it makes range.first non-negative before
    // Paste adds it to an unsigned size.
    if (!InPalette(edit.range))
        return "entries " + RangeText(edit.range) + " are not within 0 to 255";
    switch (edit.kind) {
    case EditKind::Swap:
        if (!InPalette(edit.other))
            return "entries " + RangeText(edit.other) + " are not within 0 to 255";
        // ApplyEdit passes only the start of the other range to swap_ranges, so a difference in
        // length would go unnoticed there.
        if (edit.other.Size() != edit.range.Size())
            return "a swap takes two ranges of one length, not " + std::to_string(edit.range.Size()) + " and " +
                   std::to_string(edit.other.Size()) + " entries";
        // std::swap_ranges requires ranges that do not overlap.
        if (Overlap(edit.range, edit.other))
            return "the ranges " + RangeText(edit.range) + " and " + RangeText(edit.other) + " overlap";
        return {};
    case EditKind::Paste:
        if (edit.pasted.empty())
            return "there are no colours to paste";
        // Six colours from entry 250 end at entry 255 and fit; a seventh would be written past the
        // array.
        if (edit.range.first + edit.pasted.size() > kPaletteEntries)
            return std::to_string(edit.pasted.size()) + " colours do not fit from entry " +
                   std::to_string(edit.range.first) + ", which leaves room for " +
                   std::to_string(kPaletteEntries - edit.range.first);
        return {};
    case EditKind::Gradient:
        return edit.lab && !lab ? "this build has no CIE Lab conversion" : "";
    case EditKind::Tint:
        return edit.percent < 0 || edit.percent > 100 ? "a tint is 0 to 100 %" : "";
    default:
        return {};
    }
}

// The weights add up to 1000 and the 500 rounds to nearest: white gives 255500 / 1000 = 255, pure
// red 76745 / 1000 = 76.
std::uint8_t LumaOf(RGB colour)
{
    return std::uint8_t((299 * colour.r + 587 * colour.g + 114 * colour.b + 500) / 1000);
}

PaletteEntries ApplyEdit(const PaletteEntries& before, const PaletteEdit& edit, const ColourSpace* lab)
{
    // All changes go into this copy, so the entries before the edit remain available to the
    // caller.
    PaletteEntries entries = before;
    const PaletteRange range = edit.range;
    switch (edit.kind) {
    case EditKind::Set:
        EachEntry(entries, range, [&](RGB) { return edit.colour; });
        break;
    case EditKind::Gradient:
        // Without edit.lab the space is withheld, even when the caller supplied one, and Gradient
        // mixes in RGB.
        Gradient(entries, range, edit.lab ? lab : nullptr);
        break;
    case EditKind::Reverse:
        // The + 1 turns the included last entry into the end iterator that the algorithm expects
        // one past it.
        std::reverse(entries.begin() + range.first, entries.begin() + range.last + 1);
        break;
    case EditKind::Swap:
        std::swap_ranges(entries.begin() + range.first, entries.begin() + range.last + 1,
                         entries.begin() + edit.other.first);
        break;
    case EditKind::Paste:
        std::copy(edit.pasted.begin(), edit.pasted.end(), entries.begin() + range.first);
        break;
    case EditKind::Tint:
        // The percentage serves as the step out of 100, so 0 keeps the colour and 100 gives
        // exactly edit.colour.
        EachEntry(entries, range, [&](RGB colour) { return MixRgb(colour, edit.colour, edit.percent, 100); });
        break;
    case EditKind::Shift:
        EachEntry(entries, range, [&](RGB colour) { return Shifted(colour, edit.shift); });
        break;
    case EditKind::Greyscale:
        EachEntry(entries, range, [](RGB colour) {
            const std::uint8_t grey = LumaOf(colour);
            return RGB{grey, grey, grey};
        });
        break;
    case EditKind::Invert:
        EachEntry(entries, range, [](RGB colour) {
            return RGB{std::uint8_t(255 - colour.r), std::uint8_t(255 - colour.g), std::uint8_t(255 - colour.b)};
        });
        break;
    }
    return entries;
}

namespace {

// "A=B": the two sides, or nothing without "=".
std::optional<std::pair<std::string_view, std::string_view>> SplitAt(std::string_view text, char separator)
{
    // Only the first separator splits, so "10,20,30" gives "10" and "20,30", which ParseShift
    // splits once more. Both halves are views into text and last no longer than it does.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    return std::pair{text.substr(0, at), text.substr(at + 1)};
}

// Takes off one leading sign, reads the rest as a whole number up to 1000, then restores the sign
// and applies the caller's limits: "-30" is read as 30 and becomes -30.
std::optional<double> NumberIn(std::string_view text, double low, double high)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::optional<int> magnitude =
        DecimalIn(negative || (!text.empty() && text[0] == '+') ? text.substr(1) : text, 0, 1000);
    if (!magnitude)
        return std::nullopt;
    const double value = negative ? -*magnitude : *magnitude;
    return value >= low && value <= high ? std::optional<double>(value) : std::nullopt;
}

using Parsed = std::variant<PaletteEdit, std::string>;

// Sets only the kind and the range; the other fields keep their defaults until a caller fills them
// in.
Parsed WithRange(EditKind kind, std::string_view text)
{
    const std::variant<PaletteRange, std::string> range = ParseRange(text);
    if (const std::string* error = std::get_if<std::string>(&range))
        return *error;
    PaletteEdit edit;
    edit.kind = kind;
    edit.range = std::get<PaletteRange>(range);
    return edit;
}

// RANGE=VALUE: the edit of the range with fill's reading of the value, or
// the first thing wrong with either.
template <class Fill> Parsed RangeWithValue(EditKind kind, std::string_view text, const char* form, Fill fill)
{
    const auto sides = SplitAt(text, '=');
    if (!sides)
        return std::string("expected ") + form + ", not '" + std::string(text) + "'";
    // The range is read before the value, so fill sees an edit whose range is set, and a faulty
    // range is reported ahead of a faulty value.
    Parsed parsed = WithRange(kind, sides->first);
    if (PaletteEdit* edit = std::get_if<PaletteEdit>(&parsed))
        if (const std::optional<std::string> wrong = fill(*edit, sides->second))
            return *wrong;
    return parsed;
}

using Wrong = std::optional<std::string>;

Parsed ParseSet(std::string_view text)
{
    return RangeWithValue(EditKind::Set, text, "INDEX=#RRGGBB", [](PaletteEdit& edit, std::string_view value) -> Wrong {
        if (edit.range.Size() != 1)
            return "expected one entry, not the range " + RangeText(edit.range);
        const std::optional<RGB> colour = HexColour(value);
        if (!colour)
            return "expected a colour #RRGGBB after '=', not '" + std::string(value) + "'";
        edit.colour = *colour;
        return std::nullopt;
    });
}

// Reads the two ranges independently; when both are faulty, the second one's message is returned.
// Unequal lengths and overlaps pass here and are left to EditRefusal.
Parsed ParseSwap(std::string_view text)
{
    const auto sides = SplitAt(text, ',');
    if (!sides)
        return "expected two ranges A-B,C-D, not '" + std::string(text) + "'";
    Parsed parsed = WithRange(EditKind::Swap, sides->first);
    const std::variant<PaletteRange, std::string> other = ParseRange(sides->second);
    if (const std::string* error = std::get_if<std::string>(&other))
        return *error;
    if (PaletteEdit* edit = std::get_if<PaletteEdit>(&parsed))
        edit->other = std::get<PaletteRange>(other);
    return parsed;
}

Parsed ParseTint(std::string_view text)
{
    return RangeWithValue(
        EditKind::Tint, text, "RANGE=#RRGGBB,PERCENT", [](PaletteEdit& edit, std::string_view value) -> Wrong {
            const auto parts = SplitAt(value, ',');
            // Without a comma both readings stay empty, so a missing part and an unreadable one
            // end in the same message.
            const std::optional<RGB> colour = parts ? HexColour(parts->first) : std::nullopt;
            const std::optional<int> percent = parts ? DecimalIn(parts->second, 0, 100) : std::nullopt;
            if (!colour || !percent)
                return "expected #RRGGBB,PERCENT (0 to 100) after '=', not '" + std::string(value) + "'";
            edit.colour = *colour;
            edit.percent = *percent;
            return std::nullopt;
        });
}

Parsed ParseShift(std::string_view text)
{
    return RangeWithValue(
        EditKind::Shift, text, "RANGE=HUE,SATURATION,LIGHTNESS",
        [](PaletteEdit& edit, std::string_view value) -> Wrong {
            const auto first = SplitAt(value, ',');
            const auto rest = first ? SplitAt(first->second, ',') : std::nullopt;
            const std::optional<double> hue = first ? NumberIn(first->first, -360, 360) : std::nullopt;
            const std::optional<double> saturation = rest ? NumberIn(rest->first, -100, 100) : std::nullopt;
            const std::optional<double> lightness = rest ? NumberIn(rest->second, -100, 100) : std::nullopt;
            if (!hue || !saturation || !lightness)
                return "expected HUE,SATURATION,LIGHTNESS after '=' (degrees from -360 to 360, then percentage points "
                       "from -100 to 100), not '" +
                       std::string(value) + "'";
            edit.shift = HslShift{*hue, *saturation, *lightness};
            return std::nullopt;
        });
}

} // namespace

// A single number serves as both ends, so "37" becomes 37-37. A reversed range such as 31-16 is an
// error rather than being turned round, so a range returned from here passes InPalette.
std::variant<PaletteRange, std::string> ParseRange(std::string_view text)
{
    const auto sides = SplitAt(text, '-');
    const std::optional<int> first = DecimalIn(sides ? sides->first : text, 0, kPaletteEntries - 1);
    const std::optional<int> last = sides ? DecimalIn(sides->second, 0, kPaletteEntries - 1) : first;
    if (!first || !last || *last < *first)
        return "expected an entry or a range of entries from 0 to 255 such as 16-31, not '" + std::string(text) + "'";
    return PaletteRange{*first, *last};
}

std::variant<PaletteEdit, std::string> ParseEdit(std::string_view option, std::string_view value)
{
    if (option == "set")
        return ParseSet(value);
    if (option == "swap")
        return ParseSwap(value);
    if (option == "tint")
        return ParseTint(value);
    if (option == "shift")
        return ParseShift(value);
    // These kinds need nothing but a range, so WithRange alone parses them. A gradient from here
    // has lab false, and there is no name for Paste.
    const std::pair<std::string_view, EditKind> plain[] = {{"gradient", EditKind::Gradient},
                                                           {"reverse", EditKind::Reverse},
                                                           {"greyscale", EditKind::Greyscale},
                                                           {"invert", EditKind::Invert}};
    for (const auto& [name, kind] : plain)
        if (option == name)
            return WithRange(kind, value);
    return "no edit is named " + std::string(option);
}
