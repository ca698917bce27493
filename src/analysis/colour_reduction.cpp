#include "analysis/colour_reduction.h"

#include "analysis/color_difference.h"
#include "analysis/pair_differences.h"
#include "analysis/parallel.h"
#include "analysis/sort_by_key.h"

#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

// A colour and the number of pixels that carry it.
struct ColourCount {
    std::uint32_t colour = 0;
    std::size_t pixels = 0;
};

// A picture's pixels grouped by colour: the distinct colours in ascending
// order with their counts, and every pixel's position, those of the first
// colour first, each group in the picture's order.
struct ColourGroups {
    std::vector<ColourCount> colours;
    std::vector<std::uint32_t> positions;
};

// Each pixel's colour above its position, ordered by colour and, within a
// colour, by position.
std::vector<std::uint64_t> ColoursAbovePositions(const Pixels& pixels)
{
    std::vector<std::uint64_t> keys(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        keys[i] = (std::uint64_t(pixels[i]) << 32) | i;
    SortByUpperHalf(keys);
    return keys;
}

ColourGroups GroupByColour(const Pixels& pixels)
{
    ColourGroups groups;
    groups.positions.resize(pixels.size());
    const std::vector<std::uint64_t> keys = ColoursAbovePositions(pixels);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const auto colour = std::uint32_t(keys[k] >> 32);
        if (groups.colours.empty() || groups.colours.back().colour != colour)
            groups.colours.push_back({colour, 0});
        ++groups.colours.back().pixels;
        groups.positions[k] = std::uint32_t(keys[k]);
    }
    return groups;
}

std::size_t PositionOf(const std::vector<std::uint32_t>& colours, std::uint32_t colour)
{
    return static_cast<std::size_t>(std::lower_bound(colours.begin(), colours.end(), colour) - colours.begin());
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

// A picture as libimagequant remapped it, and its distinct colours in
// ascending order.
struct Remapping {
    Pixels pixels;
    std::vector<std::uint32_t> colours;
};

// The pixels of indices into palette, and the colours of the entries they
// use (two entries may hold one colour).
Remapping Remapped(const liq_palette& palette, const std::vector<unsigned char>& indices)
{
    std::array<std::uint32_t, 256> argb{};
    for (unsigned entry = 0; entry < palette.count; ++entry) {
        const liq_color& c = palette.entries[entry];
        argb[entry] = MakeArgb(c.a, c.r, c.g, c.b);
    }
    Remapping remapped;
    remapped.pixels.resize(indices.size());
    std::array<bool, 256> used{};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        remapped.pixels[i] = argb[indices[i]];
        used[indices[i]] = true;
    }
    for (unsigned entry = 0; entry < palette.count; ++entry)
        if (used[entry])
            remapped.colours.push_back(argb[entry]);
    std::sort(remapped.colours.begin(), remapped.colours.end());
    remapped.colours.erase(std::unique(remapped.colours.begin(), remapped.colours.end()), remapped.colours.end());
    return remapped;
}

// How libimagequant is handed the pixels to remap.
enum class RemapOrder { Colours, Picture };

// Without dithering a pixel's index hangs on its colour alone, and
// libimagequant finds a colour's entry far sooner just after the colour
// before it: it is handed the pixels in the order of their colours, and the
// indices go back in place.
bool RemapInColourOrder(liq_result* result, const liq_attr* attr, const std::vector<liq_color>& source,
                        const Image& image, const ColourGroups& groups, std::vector<unsigned char>& indices)
{
    std::vector<liq_color> ordered(source.size());
    for (std::size_t k = 0; k < ordered.size(); ++k)
        ordered[k] = source[groups.positions[k]];
    const LiqImage picture(liq_image_create_rgba(attr, ordered.data(), image.Width(), image.Height(), 0));
    std::vector<unsigned char> orderedIndices(ordered.size());
    if (!picture ||
        liq_write_remapped_image(result, picture.get(), orderedIndices.data(), orderedIndices.size()) != LIQ_OK)
        return false;
    for (std::size_t k = 0; k < ordered.size(); ++k)
        indices[groups.positions[k]] = orderedIndices[k];
    return true;
}

// libimagequant's palette and remapping of the picture; nothing, with the
// reason, when it fails.
std::optional<Remapping> Quantise(const Image& image, const ColourGroups& groups, int maxColours, double dither,
                                  RemapOrder order, std::string& message)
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
    const bool remapped =
        dither == 0 && order == RemapOrder::Colours
            ? RemapInColourOrder(result.get(), attr.get(), source, image, groups, indices)
            : liq_write_remapped_image(result.get(), picture.get(), indices.data(), indices.size()) == LIQ_OK;
    if (!remapped) {
        message = "libimagequant could not remap the picture to its palette";
        return std::nullopt;
    }
    return Remapped(*liq_get_palette(result.get()), indices);
}

// Each distinct pair of a source colour and the colour it became, with the
// number of pixels that made that change, in ascending order of source and
// then result.
struct Change {
    std::size_t source = 0; // the source colour's place among the groups
    std::uint32_t result = 0;
    std::size_t pixels = 0;
};

// Appends the changes of one source colour, whose pixels became results.
void AppendChanges(std::size_t source, std::vector<std::uint32_t>& results, std::vector<Change>& changes)
{
    std::sort(results.begin(), results.end());
    for (const std::uint32_t result : results) {
        if (changes.empty() || changes.back().source != source || changes.back().result != result)
            changes.push_back({source, result, 0});
        ++changes.back().pixels;
    }
}

std::vector<Change> CountChanges(const ColourGroups& groups, const Pixels& reduced)
{
    std::vector<Change> changes;
    changes.reserve(groups.colours.size());
    std::vector<std::uint32_t> results;
    auto position = groups.positions.begin();
    for (std::size_t source = 0; source < groups.colours.size(); ++source) {
        const auto end = position + static_cast<std::ptrdiff_t>(groups.colours[source].pixels);
        const std::uint32_t first = reduced[*position];
        // Nearly always all of a colour's pixels become one colour.
        if (std::all_of(position, end, [&](std::uint32_t at) { return reduced[at] == first; })) {
            changes.push_back({source, first, groups.colours[source].pixels});
        } else {
            results.clear();
            std::transform(position, end, std::back_inserter(results), [&](std::uint32_t at) { return reduced[at]; });
            AppendChanges(source, results, changes);
        }
        position = end;
    }
    return changes;
}

// The source colours the result lacks, the most used first, as places among
// the groups.
std::vector<std::size_t> MissingColoursByUse(const ColourGroups& groups, const std::vector<std::uint32_t>& results)
{
    std::vector<std::size_t> missing;
    for (std::size_t source = 0; source < groups.colours.size(); ++source)
        if (!std::binary_search(results.begin(), results.end(), groups.colours[source].colour))
            missing.push_back(source);
    std::stable_sort(missing.begin(), missing.end(),
                     [&](std::size_t x, std::size_t y) { return groups.colours[x].pixels > groups.colours[y].pixels; });
    return missing;
}

// Where each source colour's changes begin; the last entry ends them.
std::vector<std::size_t> ChangeStarts(const std::vector<Change>& changes, std::size_t sources)
{
    std::vector<std::size_t> starts(sources + 1, 0);
    for (const Change& change : changes)
        ++starts[change.source + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    return starts;
}

// The source colours to give their own pixels back, sorted: the most used
// the result lacks, each only where every colour it fed keeps pixels from
// another source, so that each adds one colour and loses none.
std::vector<std::uint32_t> ColoursToSplitOff(const ColourGroups& groups, const Remapping& reduced, int wanted)
{
    const std::vector<Change> changes = CountChanges(groups, reduced.pixels);
    const std::vector<std::size_t> starts = ChangeStarts(changes, groups.colours.size());
    // For every result colour, how many source colours still feed it.
    std::vector<std::size_t> feeders(reduced.colours.size(), 0);
    const auto feedersOf = [&](const Change& change) -> std::size_t& {
        return feeders[PositionOf(reduced.colours, change.result)];
    };
    std::for_each(changes.begin(), changes.end(), [&](const Change& change) { ++feedersOf(change); });

    std::vector<std::uint32_t> split;
    int colours = static_cast<int>(reduced.colours.size());
    for (const std::size_t candidate : MissingColoursByUse(groups, reduced.colours)) {
        if (colours >= wanted)
            break;
        const auto first = changes.begin() + static_cast<std::ptrdiff_t>(starts[candidate]);
        const auto last = changes.begin() + static_cast<std::ptrdiff_t>(starts[candidate + 1]);
        if (!std::all_of(first, last, [&](const Change& change) { return feedersOf(change) > 1; }))
            continue;
        std::for_each(first, last, [&](const Change& change) { --feedersOf(change); });
        split.push_back(groups.colours[candidate].colour);
        ++colours;
    }
    std::sort(split.begin(), split.end());
    return split;
}

// libimagequant may use fewer colours than allowed (close colours merged, a
// palette entry no pixel took, transparent pixels made one), and the imports
// need the exact count: the most used missing source colours are split off
// the colours they merged into.
void SplitUntilExactly(const ColourGroups& groups, const Pixels& source, Remapping& reduced, int wanted)
{
    if (static_cast<int>(reduced.colours.size()) >= wanted)
        return;
    const std::vector<std::uint32_t> split = ColoursToSplitOff(groups, reduced, wanted);
    for (std::size_t i = 0; i < source.size(); ++i)
        if (std::binary_search(split.begin(), split.end(), source[i]))
            reduced.pixels[i] = source[i];
    std::vector<std::uint32_t> colours;
    std::merge(reduced.colours.begin(), reduced.colours.end(), split.begin(), split.end(), std::back_inserter(colours));
    reduced.colours = std::move(colours);
}

// Calls work(begin, end) over [0, count) in slices, shared among the
// analysis's threads.
template <typename Work> void InSlices(std::size_t count, const Work& work)
{
    const std::size_t slices = std::min(count, 4 * WorkerCount());
    ParallelFor(slices, [&](std::size_t k) {
        const Slice slice = SliceOf(count, slices, k);
        work(slice.begin, slice.end);
    });
}

// The Lab colour of every colour in colours, in their order.
template <typename Colours, typename ColourOf>
std::vector<LabColour> LabColours(const LabConverter& converter, const Colours& colours, ColourOf colourOf)
{
    std::vector<RGB> rgb(colours.size());
    std::transform(colours.begin(), colours.end(), rgb.begin(),
                   [&](const auto& colour) { return RgbOf(colourOf(colour)); });
    std::vector<LabColour> labs(colours.size());
    InSlices(rgb.size(), [&](std::size_t begin, std::size_t end) {
        converter.ToLab(std::span(rgb).subspan(begin, end - begin), std::span(labs).subspan(begin, end - begin));
    });
    return labs;
}

// The Lab colours of the source colours (by group) and of the reduced
// picture's colours (in their ascending order).
struct LabsOfColours {
    std::vector<LabColour> sources;
    std::vector<LabColour> results;
    const std::vector<std::uint32_t>& resultColours;

    const LabColour& SourceOf(const Change& change) const { return sources[change.source]; }
    const LabColour& ResultOf(const Change& change) const { return results[PositionOf(resultColours, change.result)]; }
};

LabsOfColours LabsOf(const ColourGroups& groups, const Remapping& reduced)
{
    const LabConverter converter;
    return {LabColours(converter, groups.colours, [](const ColourCount& colour) { return colour.colour; }),
            LabColours(converter, reduced.colours, [](std::uint32_t colour) { return colour; }), reduced.colours};
}

// The ΔE2000 of every change, taken as asked.
std::vector<double> DifferencesOfChanges(const LabsOfColours& labs, const std::vector<Change>& changes,
                                         DeltaE2000Taken taken)
{
    return DeltaE2000OfPairs(changes.size(), taken,
                             [&](std::size_t first, std::span<LabColour> sources, std::span<LabColour> results) {
                                 for (std::size_t k = 0; k < sources.size(); ++k) {
                                     sources[k] = labs.SourceOf(changes[first + k]);
                                     results[k] = labs.ResultOf(changes[first + k]);
                                 }
                             });
}

// The differences weighted by their pixels, summed in the changes' order,
// over the pixels.
double MeanOfDifferences(const std::vector<double>& differences, const std::vector<Change>& changes, std::size_t pixels)
{
    double sum = 0;
    for (std::size_t k = 0; k < changes.size(); ++k)
        sum += differences[k] * static_cast<double>(changes[k].pixels);
    return sum / static_cast<double>(pixels);
}

// The largest difference exactly, from the changes whose estimates can rival
// the largest estimate.
double LargestDifference(const std::vector<double>& estimates, const LabsOfColours& labs,
                         const std::vector<Change>& changes)
{
    const double largestEstimate = estimates.empty() ? 0 : *std::max_element(estimates.begin(), estimates.end());
    double largest = 0;
    for (std::size_t k = 0; k < estimates.size(); ++k)
        if (estimates[k] >= LowestRivalEstimate(largestEstimate))
            largest = std::max(largest, DeltaE2000(labs.SourceOf(changes[k]), labs.ResultOf(changes[k])));
    return largest;
}

// The mean and the largest ΔE2000 over all pixels: each distinct colour
// converted once, each distinct change measured once, on all the analysis's
// threads; the changes summed in ascending order of source and result, so
// that the figures do not depend on the threads. The differences are
// estimated; the largest is taken exactly, and the mean from the estimates
// only where it shows as the exact mean does.
void MeasureDifference(const ColourGroups& groups, const Remapping& reduced, ColourReduction& reduction)
{
    const std::vector<Change> changes = CountChanges(groups, reduced.pixels);
    const LabsOfColours labs = LabsOf(groups, reduced);
    const std::vector<double> estimates = DifferencesOfChanges(labs, changes, DeltaE2000Taken::Estimated);
    reduction.maxDeltaE = LargestDifference(estimates, labs, changes);
    const double mean = MeanOfDifferences(estimates, changes, reduced.pixels.size());
    reduction.meanDeltaE = MeanOfEstimatesShowsExactly(mean)
                               ? mean
                               : MeanOfDifferences(DifferencesOfChanges(labs, changes, DeltaE2000Taken::Exactly),
                                                   changes, reduced.pixels.size());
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

// Whether a reduction works out its ΔE2000 figures.
enum class Figures { Worked, Skipped };

std::optional<ColourReduction> Reduce(const Image& image, int maxColours, double dither, RemapOrder order,
                                      Figures figures, std::string& message)
{
    const auto start = std::chrono::steady_clock::now();
    if (const std::optional<std::string> refusal = SettingsRefusal(image, maxColours, dither)) {
        message = *refusal;
        return std::nullopt;
    }
    const ColourGroups groups = GroupByColour(image.Pixels());
    ColourReduction reduction;
    reduction.coloursBefore = static_cast<int>(groups.colours.size());
    if (reduction.coloursBefore <= maxColours) {
        reduction.image = std::make_shared<const Image>(image);
        reduction.coloursAfter = reduction.coloursBefore;
        reduction.milliseconds = MillisecondsSince(start);
        return reduction;
    }
    std::optional<Remapping> reduced = Quantise(image, groups, maxColours, dither, order, message);
    if (!reduced)
        return std::nullopt;
    SplitUntilExactly(groups, image.Pixels(), *reduced, maxColours);
    reduction.coloursAfter = static_cast<int>(reduced->colours.size());
    if (figures == Figures::Worked) {
        const auto measuring = std::chrono::steady_clock::now();
        MeasureDifference(groups, *reduced, reduction);
        reduction.measuringMilliseconds = MillisecondsSince(measuring);
    }
    auto result = std::make_shared<Image>(image.Width(), image.Height());
    result->Pixels() = std::move(reduced->pixels);
    reduction.image = std::move(result);
    reduction.milliseconds = MillisecondsSince(start);
    return reduction;
}

} // namespace

std::optional<ColourReduction> ReduceColours(const Image& image, int maxColours, double dither, std::string& message)
{
    return Reduce(image, maxColours, dither, RemapOrder::Colours, Figures::Worked, message);
}

std::optional<ColourReduction> ReduceColoursInPictureOrder(const Image& image, int maxColours, double dither,
                                                           std::string& message)
{
    return Reduce(image, maxColours, dither, RemapOrder::Picture, Figures::Worked, message);
}

std::string ReductionSummary(const ColourReduction& reduction)
{
    return "Reduced from " + std::to_string(reduction.coloursBefore) + " to " + std::to_string(reduction.coloursAfter) +
           " colours: ΔE2000 mean " + TwoDecimals(reduction.meanDeltaE) + ", max " + TwoDecimals(reduction.maxDeltaE);
}

std::optional<std::shared_ptr<const Image>> ReducedPicture(const Image& image, int maxColours, double dither,
                                                           std::string& message)
{
    std::optional<ColourReduction> reduced =
        Reduce(image, maxColours, dither, RemapOrder::Colours, Figures::Skipped, message);
    if (!reduced)
        return std::nullopt;
    return std::move(reduced->image);
}
