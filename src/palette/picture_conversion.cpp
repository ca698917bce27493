/*
 * Turns 32-bit pixels into palette entry numbers by asking a ColourMatch for the nearest entry,
 * with error diffusion, an ordered pattern or no dither. ConvertPixels picks the routine, which
 * fills an output vector of the same size and order as the pixels. The dithers first ask
 * KeptAsItIs which pixels to leave alone, and single lookups go through a RecentMatches built for
 * that one call. The other public functions parse lists of entry ranges, look for transparent
 * pixels and map one palette's entries onto another's.
 */
#include "palette/picture_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool IsTransparent(std::uint32_t argb)
{
    return (argb >> 24) < kOpaqueFromAlpha;
}

// The colours met lately and their entries, in a small table that stays in
// the processor's fastest cache: art repeats its colours, dithered art too,
// and a slower match (CIEDE2000) then answers each colour about once.
class RecentMatches {
public:
    // Only a reference is kept, so match must outlive this object, and its answers must not change
    // meanwhile, since a stored index is returned without asking again.
    explicit RecentMatches(const ColourMatch& match) : match_(match) { }

    std::uint8_t Nearest(RGB colour)
    {
        const std::uint32_t key = std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
        // The unsigned product wraps, and its top 12 bits choose one of 4096 slots. Colours that
        // share a slot overwrite each other, which costs a repeated lookup but no wrong answer,
        // because the whole colour is compared next.
        Slot& slot = slots_[(key * 2654435761u) >> (32 - kBits)];
        // Without the + 1, black, whose key is 0, would match an empty slot and get entry 0
        // without a lookup.
        if (slot.key != key + 1) {
            slot.key = key + 1;
            slot.index = match_.Nearest(colour);
        }
        return slot.index;
    }

private:
    static constexpr int kBits = 12;
    struct Slot {
        std::uint32_t key = 0; // the colour + 1; 0 for an empty slot
        std::uint8_t index = 0;
    };

    const ColourMatch& match_;
    std::vector<Slot> slots_ = std::vector<Slot>(std::size_t(1) << kBits);
};

// The entry of a pixel no dither may change: a transparent one, or one
// exactly of an entry's colour.
std::optional<std::uint8_t> KeptAsItIs(std::uint32_t pixel, const ColourMatch& match, const ConversionChoices& choices)
{
    // With no transparent entry chosen, transparent pixels become entry 0.
    if (IsTransparent(pixel))
        return choices.transparent.value_or(0);
    return match.ExactEntry(ColourOfPixel(pixel));
}

// A colour between the cube's bounds rounded to its nearest whole values.
RGB Rounded(const std::array<float, 3>& wanted)
{
    const auto component = [](float value) {
        // The clamp keeps the cast in range, as an ordered offset can push a channel below 0 or
        // above 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    };
    return {component(wanted[0]), component(wanted[1]), component(wanted[2])};
}

// Floyd-Steinberg: each pixel's error, scaled by the strength, goes to its
// right (7/16) and to the row below, left (3/16), under it (5/16) and right
// (1/16), rows from left to right.
void FloydSteinberg(std::span<const std::uint32_t> pixels, int width, const ConversionChoices& choices,
                    const ColourMatch& match, std::vector<std::uint8_t>& out)
{
    RecentMatches recent(match);
    const auto columns = static_cast<std::size_t>(width) + 2; // one spare each side
    std::vector<std::array<float, 3>> errors(columns), below(columns);
    const auto strength = static_cast<float>(choices.strength);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        // x runs from 1 to width, so x - 1 and x + 1 stay inside the buffers. For width 4 the
        // columns are 0 to 5, and error that lands in 0 or 5 is never read.
        const std::size_t x = at % std::size_t(width) + 1;
        if (x == 1 && at > 0) {
            // The new row takes over the errors collected for it. The buffer swapped out holds the
            // finished row's errors and must be cleared before it collects for the next one.
            std::swap(errors, below);
            std::fill(below.begin(), below.end(), std::array<float, 3>{});
        }
        const RGB source = ColourOfPixel(pixels[at]);
        // A kept pixel drops the error that reached it and passes none on, so error does not
        // travel through it.
        if (const std::optional<std::uint8_t> kept = KeptAsItIs(pixels[at], match, choices)) {
            out[at] = *kept;
            continue;
        }
        std::array<float, 3> wanted{float(source.r) + errors[x][0], float(source.g) + errors[x][1],
                                    float(source.b) + errors[x][2]};
        // Clamping before the error is measured stops errors from growing without limit across an
        // area whose colours the palette cannot reach.
        for (float& value : wanted)
            value = std::clamp(value, 0.0f, 255.0f);
        out[at] = recent.Nearest(Rounded(wanted));
        const RGB got = match.Palette()[out[at]];
        // The error is taken from the unrounded wanted value. At strength 1, wanted 100 and got 84
        // leave 16: 7 goes right, then 3, 5 and 1 go to the row below.
        const float error[3] = {(wanted[0] - float(got.r)) * strength, (wanted[1] - float(got.g)) * strength,
                                (wanted[2] - float(got.b)) * strength};
        for (std::size_t c = 0; c < 3; ++c) {
            errors[x + 1][c] += error[c] * (7.0f / 16);
            below[x - 1][c] += error[c] * (3.0f / 16);
            below[x][c] += error[c] * (5.0f / 16);
            below[x + 1][c] += error[c] * (1.0f / 16);
        }
    }
}

// The threshold pattern of side n (4 or 8): each value 0 .. n^2 - 1 once,
// neighbours far apart in order.
int BayerThreshold(int n, int x, int y)
{
    // The lowest bits of the position pick the pattern's largest steps.
    int value = 0;
    for (int bit = 1; bit < n; bit *= 2) {
        const int qx = (x & bit) != 0;
        const int qy = (y & bit) != 0;
        // For n = 4 at (1, 0), the first round gives 2 and the second 2 * 4 + 0 = 8; (0, 1) gives
        // 12 and (1, 1) gives 4.
        value = value * 4 + ((qx ^ qy) << 1 | qy);
    }
    return value;
}

void Ordered(std::span<const std::uint32_t> pixels, int width, int side, const ConversionChoices& choices,
             const ColourMatch& match, std::vector<std::uint8_t>& out)
{
    RecentMatches recent(match);
    std::vector<float> offsets(std::size_t(side) * side);
    // The half step centres the offsets on 0, so the pattern does not brighten or darken the
    // picture as a whole. For side 4, threshold 0 gives -0.9375 and threshold 15 gives 0.9375,
    // each times the reach and the strength.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            offsets[std::size_t(y) * std::size_t(side) + std::size_t(x)] =
                static_cast<float>(((BayerThreshold(side, x, y) + 0.5) / (side * side) - 0.5) * 2 *
                                   kOrderedDitherReach * choices.strength);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const RGB source = ColourOfPixel(pixels[at]);
        if (const std::optional<std::uint8_t> kept = KeptAsItIs(pixels[at], match, choices)) {
            out[at] = *kept;
            continue;
        }
        const int x = int(at % std::size_t(width)) % side;
        const int y = int(at / std::size_t(width)) % side;
        // All three channels get the same offset, so the pattern shifts a colour in brightness and
        // does not tint it before matching.
        const float offset = offsets[std::size_t(y) * std::size_t(side) + std::size_t(x)];
        out[at] =
            recent.Nearest(Rounded({float(source.r) + offset, float(source.g) + offset, float(source.b) + offset}));
    }
}

// For a match that answers in batches: every opaque pixel's colour found
// once, all of them asked at once, each pixel given its colour's answer.
void UnditheredInOneBatch(std::span<const std::uint32_t> pixels, const ConversionChoices& choices,
                          const ColourMatch& match, std::vector<std::uint8_t>& out)
{
    // The position takes the low 32 bits, so a picture must have fewer than 2^32 pixels. Alpha is
    // masked off, which lets equal colours of differing opaque alpha share one answer.
    std::vector<std::uint64_t> keys; // colour above position, opaque pixels only
    keys.reserve(pixels.size());
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        if (IsTransparent(pixels[at]))
            out[at] = choices.transparent.value_or(0);
        else
            keys.push_back(std::uint64_t(pixels[at] & 0xFFFFFFu) << 32 | at);
    }
    // Sorting brings equal colours together. Colours FF, 10, FF at positions 0, 1, 2 become (10,
    // 1), (FF, 0), (FF, 2), so two colours are asked for.
    std::sort(keys.begin(), keys.end());
    std::vector<RGB> colours;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (k == 0 || keys[k] >> 32 != keys[k - 1] >> 32)
            colours.push_back(ColourOfPixel(std::uint32_t(keys[k] >> 32)));
    std::vector<std::uint8_t> nearest(colours.size());
    match.NearestOfEach(colours, nearest);
    std::size_t colour = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // This steps on at the same boundaries that filled colours, so it stays the index of the
        // current key's colour: 0, 1, 1 in the example above.
        colour += k > 0 && keys[k] >> 32 != keys[k - 1] >> 32;
        out[std::uint32_t(keys[k])] = nearest[colour];
    }
}

void Undithered(std::span<const std::uint32_t> pixels, const ConversionChoices& choices, const ColourMatch& match,
                std::vector<std::uint8_t>& out)
{
    if (match.AnswersInBatches()) {
        UnditheredInOneBatch(pixels, choices, match, out);
        return;
    }
    RecentMatches recent(match);
    for (std::size_t at = 0; at < pixels.size(); ++at)
        out[at] =
            IsTransparent(pixels[at]) ? choices.transparent.value_or(0) : recent.Nearest(ColourOfPixel(pixels[at]));
}

std::string_view Trimmed(std::string_view text)
{
    // Only spaces are trimmed; a tab makes the number invalid.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int> EntryNumber(std::string_view text)
{
    text = Trimmed(text);
    int value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failed != std::errc() || end != text.data() + text.size() || value < 0 ||
        value >= kPaletteEntries)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<EntrySet> EntriesOfRanges(std::string_view text)
{
    EntrySet entries;
    // "1-3, 7" sets 1, 2, 3 and 7; a part without a dash is a range of one. An empty part, from
    // empty text or a trailing comma, refuses the whole list, while overlapping ranges merely set
    // the same entries again.
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const std::size_t dash = part.find('-');
        const std::optional<int> first = EntryNumber(part.substr(0, dash));
        const std::optional<int> last = dash == std::string_view::npos ? first : EntryNumber(part.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (int i = *first; i <= *last; ++i)
            entries.set(std::size_t(i));
        if (comma == std::string_view::npos)
            return entries;
        text.remove_prefix(comma + 1);
    }
}

bool HasTransparentPixels(std::span<const std::uint32_t> pixels)
{
    return std::any_of(pixels.begin(), pixels.end(), IsTransparent);
}

// Pixels lie row after row. Width must be positive unless there are no pixels, because the dithers
// divide by it.
std::vector<std::uint8_t> ConvertPixels(std::span<const std::uint32_t> pixels, int width, const ColourMatch& match,
                                        const ConversionChoices& choices)
{
    std::vector<std::uint8_t> out(pixels.size());
    if (pixels.empty())
        return out;
    switch (choices.dither) {
    case Dither::None:
        Undithered(pixels, choices, match, out);
        break;
    case Dither::FloydSteinberg:
        FloydSteinberg(pixels, width, choices, match, out);
        break;
    case Dither::Bayer4:
        Ordered(pixels, width, 4, choices, match, out);
        break;
    case Dither::Bayer8:
        Ordered(pixels, width, 8, choices, match, out);
        break;
    }
    return out;
}

PaletteTranslation TranslatePalette(const PaletteEntries& from, const ColourMatch& match)
{
    PaletteTranslation translation;
    for (int i = 0; i < kPaletteEntries; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        const bool unchanged = from[i] == match.Palette()[i];
        // The comparison at the same index comes first, so an unchanged entry keeps its number
        // even if another entry has the same colour. An entry that is not allowed also keeps its
        // number, even where its colour differs.
        translation[i] = unchanged || !match.Allowed()[index] ? index : match.Nearest(from[i]);
    }
    return translation;
}
