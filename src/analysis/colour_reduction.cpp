#include "analysis/colour_reduction.h"

#include "analysis/color_difference.h"

#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

// A colour and the number of pixels that carry it.
struct ColourCount {
    std::uint32_t colour = 0;
    std::size_t pixels = 0;
};

// pixels in ascending order, sorted by their low then their high 16 bits:
// on a picture's worth of pixels several times faster than std::sort.
Pixels Sorted(const Pixels& pixels)
{
    Pixels sorted = pixels;
    Pixels buffer(pixels.size());
    for (const int shift : {0, 16}) {
        std::vector<std::size_t> starts(65536 + 1, 0);
        for (const std::uint32_t value : sorted)
            ++starts[((value >> shift) & 0xFFFF) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const std::uint32_t value : sorted)
            buffer[starts[(value >> shift) & 0xFFFF]++] = value;
        sorted.swap(buffer);
    }
    return sorted;
}

// The distinct values of pixels in ascending order, with their counts.
std::vector<ColourCount> CountColours(const Pixels& pixels)
{
    const Pixels sorted = Sorted(pixels);
    std::vector<ColourCount> counts;
    for (const std::uint32_t colour : sorted) {
        if (counts.empty() || counts.back().colour != colour)
            counts.push_back({colour, 0});
        ++counts.back().pixels;
    }
    return counts;
}

std::size_t PositionOf(const std::vector<ColourCount>& counts, std::uint32_t colour)
{
    const auto at =
        std::lower_bound(counts.begin(), counts.end(), colour,
                         [](const ColourCount& entry, std::uint32_t value) { return entry.colour < value; });
    return static_cast<std::size_t>(at - counts.begin());
}

bool Holds(const std::vector<ColourCount>& counts, std::uint32_t colour)
{
    const std::size_t at = PositionOf(counts, colour);
    return at < counts.size() && counts[at].colour == colour;
}

// libimagequant's threads each sum a share of the colours in floating
// point, and how the shares fall could change the palette: one thread, for
// the same bytes on every machine. The caller's setting comes back after.
class SingleThreaded {
public:
    SingleThreaded() : threads_(omp_get_max_threads()) { omp_set_num_threads(1); }
    ~SingleThreaded() { omp_set_num_threads(threads_); }
    SingleThreaded(const SingleThreaded&) = delete;
    SingleThreaded& operator=(const SingleThreaded&) = delete;

private:
    int threads_;
};

template <typename T, void (*Destroy)(T*)> struct LiqDeleter {
    void operator()(T* object) const { Destroy(object); }
};
using LiqAttr = std::unique_ptr<liq_attr, LiqDeleter<liq_attr, liq_attr_destroy>>;
using LiqImage = std::unique_ptr<liq_image, LiqDeleter<liq_image, liq_image_destroy>>;
using LiqResult = std::unique_ptr<liq_result, LiqDeleter<liq_result, liq_result_destroy>>;

std::vector<liq_color> AsLiqColours(const Pixels& pixels)
{
    std::vector<liq_color> colours(pixels.size());
    std::transform(pixels.begin(), pixels.end(), colours.begin(), [](std::uint32_t argb) {
        return liq_color{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                         std::uint8_t(argb >> 24)};
    });
    return colours;
}

// Makes neighbouring entries of one colour one entry with both counts.
void MergeEqualColours(std::vector<ColourCount>& colours)
{
    std::vector<ColourCount> merged;
    for (const ColourCount& colour : colours) {
        if (!merged.empty() && merged.back().colour == colour.colour)
            merged.back().pixels += colour.pixels;
        else
            merged.push_back(colour);
    }
    colours = std::move(merged);
}

// A picture as libimagequant remapped it, and its distinct colours.
struct Remapping {
    Pixels pixels;
    std::vector<ColourCount> colours;
};

// The pixels of indices into palette; their colours counted by entry, as
// two entries may hold one colour.
Remapping Remapped(const liq_palette& palette, const std::vector<unsigned char>& indices)
{
    std::array<std::uint32_t, 256> argb{};
    for (unsigned entry = 0; entry < palette.count; ++entry) {
        const liq_color& c = palette.entries[entry];
        argb[entry] = MakeArgb(c.a, c.r, c.g, c.b);
    }
    Remapping remapped;
    remapped.pixels.resize(indices.size());
    std::array<std::size_t, 256> uses{};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        remapped.pixels[i] = argb[indices[i]];
        ++uses[indices[i]];
    }
    for (unsigned entry = 0; entry < palette.count; ++entry)
        if (uses[entry] > 0)
            remapped.colours.push_back({argb[entry], uses[entry]});
    std::sort(remapped.colours.begin(), remapped.colours.end(),
              [](const ColourCount& x, const ColourCount& y) { return x.colour < y.colour; });
    MergeEqualColours(remapped.colours);
    return remapped;
}

// libimagequant's palette and remapping of the picture; nothing, with the
// reason, when it fails.
std::optional<Remapping> Quantise(const Image& image, int maxColours, double dither, std::string& message)
{
    const SingleThreaded oneThread;
    const std::vector<liq_color> source = AsLiqColours(image.Pixels());
    const LiqAttr attr(liq_attr_create());
    if (!attr) {
        message = "libimagequant could not start: out of memory";
        return std::nullopt;
    }
    liq_set_max_colors(attr.get(), maxColours);
    liq_set_speed(attr.get(), kReductionSpeed);
    const LiqImage picture(liq_image_create_rgba(attr.get(), source.data(), image.Width(), image.Height(), 0));
    liq_result* quantised = nullptr;
    if (!picture || liq_image_quantize(picture.get(), attr.get(), &quantised) != LIQ_OK) {
        message = "libimagequant could not reduce the picture's colours";
        return std::nullopt;
    }
    const LiqResult result(quantised);
    liq_set_dithering_level(result.get(), static_cast<float>(dither));
    std::vector<unsigned char> indices(source.size());
    if (liq_write_remapped_image(result.get(), picture.get(), indices.data(), indices.size()) != LIQ_OK) {
        message = "libimagequant could not remap the picture to its palette";
        return std::nullopt;
    }
    return Remapped(*liq_get_palette(result.get()), indices);
}

// Each distinct pair of a source colour and the colour it became, with the
// number of pixels that made that change.
struct Change {
    std::uint64_t pair = 0; // source in the high half, result in the low
    std::size_t pixels = 0;
};

std::uint32_t SourceOf(const Change& change)
{
    return std::uint32_t(change.pair >> 32);
}

std::uint32_t ResultOf(const Change& change)
{
    return std::uint32_t(change.pair);
}

// Compares a change's source with a colour, for searches by source.
struct BySource {
    bool operator()(const Change& change, std::uint32_t colour) const { return SourceOf(change) < colour; }
    bool operator()(std::uint32_t colour, const Change& change) const { return colour < SourceOf(change); }
};

std::vector<Change> CountChanges(const Pixels& source, const Pixels& reduced)
{
    std::vector<std::uint64_t> pairs(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        pairs[i] = (std::uint64_t(source[i]) << 32) | reduced[i];
    std::sort(pairs.begin(), pairs.end());
    std::vector<Change> changes;
    for (const std::uint64_t pair : pairs) {
        if (changes.empty() || changes.back().pair != pair)
            changes.push_back({pair, 0});
        ++changes.back().pixels;
    }
    return changes;
}

// The changes whose source is colour: one range, as they are sorted by source.
std::pair<std::vector<Change>::const_iterator, std::vector<Change>::const_iterator>
ChangesFrom(const std::vector<Change>& changes, std::uint32_t colour)
{
    return std::equal_range(changes.begin(), changes.end(), colour, BySource{});
}

// The source colours the result lacks, the most used first.
std::vector<ColourCount> MissingColoursByUse(const std::vector<ColourCount>& sourceColours,
                                             const std::vector<ColourCount>& results)
{
    std::vector<ColourCount> missing;
    for (const ColourCount& colour : sourceColours)
        if (!Holds(results, colour.colour))
            missing.push_back(colour);
    std::stable_sort(missing.begin(), missing.end(),
                     [](const ColourCount& x, const ColourCount& y) { return x.pixels > y.pixels; });
    return missing;
}

// The source colours to give their own pixels back, sorted: the most used
// the result lacks, each only where every colour it fed keeps pixels from
// another source, so that each adds one colour and loses none.
std::vector<std::uint32_t> ColoursToSplitOff(const std::vector<ColourCount>& sourceColours, const Pixels& source,
                                             const Pixels& reduced, const std::vector<ColourCount>& results, int wanted)
{
    const std::vector<Change> changes = CountChanges(source, reduced);
    // For every result colour, how many source colours still feed it.
    std::vector<std::size_t> feeders(results.size(), 0);
    const auto feedersOf = [&](const Change& change) -> std::size_t& {
        return feeders[PositionOf(results, ResultOf(change))];
    };
    std::for_each(changes.begin(), changes.end(), [&](const Change& change) { ++feedersOf(change); });

    std::vector<std::uint32_t> split;
    int colours = static_cast<int>(results.size());
    for (const ColourCount& candidate : MissingColoursByUse(sourceColours, results)) {
        if (colours >= wanted)
            break;
        const auto [first, last] = ChangesFrom(changes, candidate.colour);
        if (!std::all_of(first, last, [&](const Change& change) { return feedersOf(change) > 1; }))
            continue;
        std::for_each(first, last, [&](const Change& change) { --feedersOf(change); });
        split.push_back(candidate.colour);
        ++colours;
    }
    std::sort(split.begin(), split.end());
    return split;
}

// libimagequant may use fewer colours than allowed (close colours merged, a
// palette entry no pixel took, transparent pixels made one), and the imports
// need the exact count: the most used missing source colours are split off
// the colours they merged into.
void SplitUntilExactly(const std::vector<ColourCount>& sourceColours, const Pixels& source, Remapping& reduced,
                       int wanted)
{
    if (static_cast<int>(reduced.colours.size()) >= wanted)
        return;
    const std::vector<std::uint32_t> split =
        ColoursToSplitOff(sourceColours, source, reduced.pixels, reduced.colours, wanted);
    for (std::size_t i = 0; i < source.size(); ++i)
        if (std::binary_search(split.begin(), split.end(), source[i]))
            reduced.pixels[i] = source[i];
}

// The Lab colour of every colour in colours, in their order.
std::vector<LabColour> LabColours(const LabConverter& converter, const std::vector<ColourCount>& colours)
{
    std::vector<RGB> rgb(colours.size());
    std::transform(colours.begin(), colours.end(), rgb.begin(),
                   [](const ColourCount& colour) { return RgbOf(colour.colour); });
    std::vector<LabColour> labs(colours.size());
    converter.ToLab(rgb, labs);
    return labs;
}

// The colours after the reduction, and the mean and the largest ΔE2000 over
// all pixels: each distinct colour converted once, each distinct change
// measured once.
void MeasureDifference(const std::vector<ColourCount>& sourceColours, const Pixels& source, const Pixels& reduced,
                       ColourReduction& reduction)
{
    const std::vector<ColourCount> results = CountColours(reduced);
    reduction.coloursAfter = static_cast<int>(results.size());
    const LabConverter converter;
    const std::vector<LabColour> sourceLabs = LabColours(converter, sourceColours);
    const std::vector<LabColour> resultLabs = LabColours(converter, results);
    double sum = 0;
    for (const Change& change : CountChanges(source, reduced)) {
        const double difference = DeltaE2000(sourceLabs[PositionOf(sourceColours, SourceOf(change))],
                                             resultLabs[PositionOf(results, ResultOf(change))]);
        sum += difference * static_cast<double>(change.pixels);
        reduction.maxDeltaE = std::max(reduction.maxDeltaE, difference);
    }
    reduction.meanDeltaE = sum / static_cast<double>(source.size());
}

std::optional<std::string> SettingsRefusal(const Image& image, int maxColours, double dither)
{
    if (image.Width() <= 0 || image.Height() <= 0)
        return "the picture is empty: it has no pixels to reduce";
    if (static_cast<std::int64_t>(image.Width()) * image.Height() > kMaxImagePixels)
        return "the picture is larger than 4096 x 4096 pixels, the most Hueloom reduces";
    if (maxColours < 2 || maxColours > 256)
        return "the number of colours must be from 2 to 256, not " + std::to_string(maxColours);
    if (!(dither >= 0 && dither <= 1))
        return "the dithering level must be from 0 to 1";
    return std::nullopt;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string TwoDecimals(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

} // namespace

std::optional<ColourReduction> ReduceColours(const Image& image, int maxColours, double dither, std::string& message)
{
    const auto start = std::chrono::steady_clock::now();
    if (const std::optional<std::string> refusal = SettingsRefusal(image, maxColours, dither)) {
        message = *refusal;
        return std::nullopt;
    }
    const std::vector<ColourCount> sourceColours = CountColours(image.Pixels());
    ColourReduction reduction;
    reduction.coloursBefore = static_cast<int>(sourceColours.size());
    if (reduction.coloursBefore <= maxColours) {
        reduction.image = std::make_shared<const Image>(image);
        reduction.coloursAfter = reduction.coloursBefore;
        reduction.milliseconds = MillisecondsSince(start);
        return reduction;
    }
    std::optional<Remapping> reduced = Quantise(image, maxColours, dither, message);
    if (!reduced)
        return std::nullopt;
    SplitUntilExactly(sourceColours, image.Pixels(), *reduced, maxColours);
    reduction.milliseconds = MillisecondsSince(start);
    MeasureDifference(sourceColours, image.Pixels(), reduced->pixels, reduction);
    auto result = std::make_shared<Image>(image.Width(), image.Height());
    result->Pixels() = std::move(reduced->pixels);
    reduction.image = std::move(result);
    return reduction;
}

std::string ReductionSummary(const ColourReduction& reduction)
{
    return "Reduced from " + std::to_string(reduction.coloursBefore) + " to " + std::to_string(reduction.coloursAfter) +
           " colours: ΔE2000 mean " + TwoDecimals(reduction.meanDeltaE) + ", max " + TwoDecimals(reduction.maxDeltaE);
}

std::optional<std::shared_ptr<const Image>> ReducedPicture(const Image& image, int maxColours, double dither,
                                                           std::string& message)
{
    std::optional<ColourReduction> reduced = ReduceColours(image, maxColours, dither, message);
    if (!reduced)
        return std::nullopt;
    return std::move(reduced->image);
}
