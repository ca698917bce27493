#include "analysis/colour_reduction.h"

#include "analysis/colour_difference.h"
#include "analysis/nearest_in_lab.h"
#include "analysis/pair_differences.h"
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
    std::uint32_t pixels = 0;
};

// A picture's pixels grouped by colour: the distinct colours in ascending
// order with their counts, and every pixel's position, those of the first
// colour first, each group in the picture's order.
struct ColourGroups {
    std::vector<ColourCount> colours;
    std::vector<std::uint32_t> positions;

    // Calls visit(group, positions of its pixels) for every group in order.
    template <typename Visit> void ForEachGroup(const Visit& visit) const
    {
        auto position = positions.begin();
        for (std::size_t group = 0; group < colours.size(); ++group) {
            const auto end = position + static_cast<std::ptrdiff_t>(colours[group].pixels);
            visit(group, std::span(position, end));
            position = end;
        }
    }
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

std::uint32_t ColourOfKey(std::uint64_t key)
{
    return std::uint32_t(key >> 32);
}

// The number of distinct colours among keys sorted by colour.
std::size_t DistinctColours(const std::vector<std::uint64_t>& keys)
{
    std::size_t distinct = keys.empty() ? 0 : 1;
    for (std::size_t k = 1; k < keys.size(); ++k)
        distinct += ColourOfKey(keys[k]) != ColourOfKey(keys[k - 1]);
    return distinct;
}

ColourGroups GroupByColour(const Pixels& pixels)
{
    ColourGroups groups;
    const std::vector<std::uint64_t> keys = ColoursAbovePositions(pixels);
    // Counted first: a photo has hundreds of thousands of colours, and
    // growing the list by doubling would copy and fault in its pages anew.
    groups.colours.reserve(DistinctColours(keys));
    groups.positions.resize(pixels.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::uint32_t colour = ColourOfKey(keys[k]);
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

liq_color AsLiqColour(std::uint32_t argb)
{
    return liq_color{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
}

// libimagequant reads the picture a row at a time in its own byte order:
// handing the rows over as it asks spares a copy of the whole picture.
void RowOfPicture(liq_color row[], int y, int width, void* picture)
{
    const std::uint32_t* pixels = static_cast<const Image*>(picture)->Pixels().data() + std::size_t(y) * width;
    std::transform(pixels, pixels + width, row, AsLiqColour);
}

// The most colours in a row of the picture of distinct colours: a row is
// converted whole, and one row of millions of colours would need as many
// floats at once.
constexpr std::size_t kColoursPerRow = 4096;

// The distinct colours in ascending order as rows of kColoursPerRow, the
// last filled out with the last colour.
void RowOfColours(liq_color row[], int y, int width, void* groups)
{
    const std::vector<ColourCount>& colours = static_cast<const ColourGroups*>(groups)->colours;
    for (int x = 0; x < width; ++x)
        row[x] = AsLiqColour(colours[std::min(std::size_t(y) * width + x, colours.size() - 1)].colour);
}

LiqImage PictureOfRows(const liq_attr* attr, liq_image_get_rgba_row_callback* rowOf, const void* source,
                       std::size_t width, std::size_t height)
{
    return LiqImage(liq_image_create_custom(attr, rowOf, const_cast<void*>(source), static_cast<int>(width),
                                            static_cast<int>(height), 0));
}

// A picture as libimagequant remapped it: its distinct colours in
// ascending order, and each pixel's place among them.
struct Remapping {
    std::vector<std::uint8_t> places;
    std::vector<std::uint32_t> colours;
};

// The places of indices into palette among the colours of the entries
// they use (two entries may hold one colour).
Remapping Remapped(const liq_palette& palette, std::vector<std::uint8_t> indices)
{
    std::array<std::uint32_t, 256> argb{};
    for (unsigned entry = 0; entry < palette.count; ++entry) {
        const liq_color& c = palette.entries[entry];
        argb[entry] = MakeArgb(c.a, c.r, c.g, c.b);
    }
    std::array<bool, 256> used{};
    for (const std::uint8_t index : indices)
        used[index] = true;
    Remapping remapped;
    for (unsigned entry = 0; entry < palette.count; ++entry)
        if (used[entry])
            remapped.colours.push_back(argb[entry]);
    std::sort(remapped.colours.begin(), remapped.colours.end());
    remapped.colours.erase(std::unique(remapped.colours.begin(), remapped.colours.end()), remapped.colours.end());
    std::array<std::uint8_t, 256> placeOfEntry{};
    for (unsigned entry = 0; entry < palette.count; ++entry)
        placeOfEntry[entry] = static_cast<std::uint8_t>(PositionOf(remapped.colours, argb[entry]));
    for (std::uint8_t& index : indices)
        index = placeOfEntry[index];
    remapped.places = std::move(indices);
    return remapped;
}

// How libimagequant is handed the pixels to remap.
enum class RemapOrder { Colours, Picture };

// Without dithering a pixel's index hangs on its colour alone, and the
// palette is fixed before the remapping: libimagequant is handed each
// distinct colour once, in ascending order (where it finds a colour's entry
// far sooner just after the colour before it), and every pixel takes the
// index of its colour.
bool RemapEachColourOnce(liq_result* result, const liq_attr* attr, const ColourGroups& groups,
                         std::vector<std::uint8_t>& indices)
{
    const std::size_t width = std::min(groups.colours.size(), kColoursPerRow);
    const std::size_t rows = (groups.colours.size() + width - 1) / width;
    const LiqImage picture = PictureOfRows(attr, RowOfColours, &groups, width, rows);
    std::vector<std::uint8_t> colourIndices(width * rows);
    if (!picture ||
        liq_write_remapped_image(result, picture.get(), colourIndices.data(), colourIndices.size()) != LIQ_OK)
        return false;
    groups.ForEachGroup([&](std::size_t group, std::span<const std::uint32_t> positions) {
        for (const std::uint32_t at : positions)
            indices[at] = colourIndices[group];
    });
    return true;
}

// libimagequant's palette and remapping of the picture, or why it failed.
Outcome<Remapping> Quantise(const Image& image, const ColourGroups& groups, int maxColours, double dither,
                            RemapOrder order)
{
    const SingleThreaded oneThread;
    const LiqAttr attr(liq_attr_create());
    if (!attr)
        return Refusal{"libimagequant could not start: out of memory"};
    liq_set_max_colors(attr.get(), maxColours);
    const bool fewColours = groups.colours.size() <= kFewColours;
    liq_set_speed(attr.get(), fewColours ? kFewColoursReductionSpeed : kReductionSpeed);
    const LiqImage picture = PictureOfRows(attr.get(), RowOfPicture, &image, image.Width(), image.Height());
    liq_result* quantised = nullptr;
    if (!picture || liq_image_quantize(picture.get(), attr.get(), &quantised) != LIQ_OK)
        return Refusal{"libimagequant could not reduce the picture's colours"};
    const LiqResult result(quantised);
    liq_set_dithering_level(result.get(), static_cast<float>(dither));
    std::vector<std::uint8_t> indices(image.Pixels().size());
    // At the slower setting the library refines its palette by the pixels it
    // remaps, so it is handed them all, in the picture's order.
    const bool remapped =
        dither == 0 && order == RemapOrder::Colours && !fewColours
            ? RemapEachColourOnce(result.get(), attr.get(), groups, indices)
            : liq_write_remapped_image(result.get(), picture.get(), indices.data(), indices.size()) == LIQ_OK;
    if (!remapped)
        return Refusal{"libimagequant could not remap the picture to its palette"};
    return Remapped(*liq_get_palette(result.get()), std::move(indices));
}

// Each distinct pair of a source colour and the colour it became, with the
// number of pixels that made that change, in ascending order of source and
// then result.
struct Change {
    std::uint32_t source = 0; // the source colour's place among the groups
    std::uint32_t result = 0; // the result's place among the reduced colours
    std::uint32_t pixels = 0;
};

// Appends the changes of one source colour, whose pixels became results.
void AppendChanges(std::uint32_t source, std::vector<std::uint8_t>& results, std::vector<Change>& changes)
{
    std::sort(results.begin(), results.end());
    for (const std::uint8_t result : results) {
        if (changes.empty() || changes.back().source != source || changes.back().result != result)
            changes.push_back({source, result, 0});
        ++changes.back().pixels;
    }
}

std::vector<Change> CountChanges(const ColourGroups& groups, const Remapping& reduced)
{
    std::vector<Change> changes;
    changes.reserve(groups.colours.size());
    std::vector<std::uint8_t> results;
    groups.ForEachGroup([&](std::size_t group, std::span<const std::uint32_t> positions) {
        const auto source = static_cast<std::uint32_t>(group);
        const std::uint8_t first = reduced.places[positions.front()];
        // Nearly always all of a colour's pixels become one colour.
        if (std::all_of(positions.begin(), positions.end(),
                        [&](std::uint32_t at) { return reduced.places[at] == first; })) {
            changes.push_back({source, first, groups.colours[group].pixels});
        } else {
            results.clear();
            std::transform(positions.begin(), positions.end(), std::back_inserter(results),
                           [&](std::uint32_t at) { return reduced.places[at]; });
            AppendChanges(source, results, changes);
        }
    });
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

// The source colours to give their own pixels back, as places among the
// groups in ascending order: the most used the result lacks, each only where
// every colour it fed keeps pixels from another source, so that each adds
// one colour and loses none.
std::vector<std::size_t> ColoursToSplitOff(const ColourGroups& groups, const Remapping& reduced, int wanted)
{
    const std::vector<Change> changes = CountChanges(groups, reduced);
    const std::vector<std::size_t> starts = ChangeStarts(changes, groups.colours.size());
    // For every result colour, how many source colours still feed it.
    std::vector<std::size_t> feeders(reduced.colours.size(), 0);
    std::for_each(changes.begin(), changes.end(), [&](const Change& change) { ++feeders[change.result]; });

    std::vector<std::size_t> split;
    int colours = static_cast<int>(reduced.colours.size());
    for (const std::size_t candidate : MissingColoursByUse(groups, reduced.colours)) {
        if (colours >= wanted)
            break;
        const auto first = changes.begin() + static_cast<std::ptrdiff_t>(starts[candidate]);
        const auto last = changes.begin() + static_cast<std::ptrdiff_t>(starts[candidate + 1]);
        if (!std::all_of(first, last, [&](const Change& change) { return feeders[change.result] > 1; }))
            continue;
        std::for_each(first, last, [&](const Change& change) { --feeders[change.result]; });
        split.push_back(candidate);
        ++colours;
    }
    std::sort(split.begin(), split.end());
    return split;
}

// libimagequant may use fewer colours than allowed (close colours merged, a
// palette entry no pixel took, transparent pixels made one), and the imports
// need the exact count: the most used missing source colours are split off
// the colours they merged into.
void SplitUntilExactly(const ColourGroups& groups, Remapping& reduced, int wanted)
{
    if (static_cast<int>(reduced.colours.size()) >= wanted)
        return;
    const std::vector<std::size_t> split = ColoursToSplitOff(groups, reduced, wanted);
    std::vector<std::uint32_t> colours;
    std::transform(split.begin(), split.end(), std::back_inserter(colours),
                   [&](std::size_t group) { return groups.colours[group].colour; });
    std::vector<std::uint32_t> merged;
    std::merge(reduced.colours.begin(), reduced.colours.end(), colours.begin(), colours.end(),
               std::back_inserter(merged));
    std::array<std::uint8_t, 256> newPlace{};
    for (std::size_t place = 0; place < reduced.colours.size(); ++place)
        newPlace[place] = static_cast<std::uint8_t>(PositionOf(merged, reduced.colours[place]));
    for (std::uint8_t& place : reduced.places)
        place = newPlace[place];
    auto next = split.begin();
    groups.ForEachGroup([&](std::size_t group, std::span<const std::uint32_t> positions) {
        if (next == split.end() || *next != group)
            return;
        const auto place = static_cast<std::uint8_t>(PositionOf(merged, groups.colours[group].colour));
        for (const std::uint32_t at : positions)
            reduced.places[at] = place;
        ++next;
    });
    reduced.colours = std::move(merged);
}

std::vector<LabColour> LabsOfColours(const LabConverter& converter, const std::vector<std::uint32_t>& colours)
{
    std::vector<RGB> rgb(colours.size());
    std::transform(colours.begin(), colours.end(), rgb.begin(), RgbOf);
    std::vector<LabColour> labs(colours.size());
    converter.ToLab(rgb, labs);
    return labs;
}

// The most source colours whose Lab colours are held for the whole
// reduction: 24 MiB at 24 bytes a colour, under the picture's own share of
// memory for so many colours.
constexpr std::size_t kMostHeldSourceLabs = std::size_t(1) << 20;

// The Lab colours of the picture's distinct colours. The refinement and the
// figures each need them, and their conversion is most of both: up to
// kMostHeldSourceLabs colours each is converted once and held, beyond that
// (millions of colours) a block is converted whenever it is asked for, so
// that the memory stays bounded. Both ways give the same bits.
class SourceLabs {
public:
    SourceLabs(const LabConverter& converter, const ColourGroups& groups, bool needed)
        : converter_(converter),
          groups_(groups)
    {
        if (!needed || groups.colours.size() > kMostHeldSourceLabs)
            return;
        std::vector<RGB> rgb(groups.colours.size());
        std::transform(groups.colours.begin(), groups.colours.end(), rgb.begin(),
                       [](const ColourCount& count) { return RgbOf(count.colour); });
        held_.resize(rgb.size());
        converter.ToLab(rgb, held_);
    }

    // labs[k] becomes the Lab colour of the source colour at place
    // placeOf(k) among the groups; at most kPairsPerBlock at a time.
    template <typename PlaceOf> void Gather(const PlaceOf& placeOf, std::span<LabColour> labs) const
    {
        if (!held_.empty()) {
            for (std::size_t k = 0; k < labs.size(); ++k)
                labs[k] = held_[placeOf(k)];
            return;
        }
        std::array<RGB, kPairsPerBlock> rgb;
        for (std::size_t k = 0; k < labs.size(); ++k)
            rgb[k] = RgbOf(groups_.colours[placeOf(k)].colour);
        converter_.ToLab(std::span(rgb).first(labs.size()), labs);
    }

    const LabConverter& Converter() const { return converter_; }

private:
    const LabConverter& converter_;
    const ColourGroups& groups_;
    std::vector<LabColour> held_;
};

// The colour whose Lab is nearest target, found by stepping from start to
// the nearest of its 26 neighbours in the colour cube while one is nearer.
RGB NearestColourOfLab(const LabConverter& converter, const LabColour& target, RGB start)
{
    RGB best = start;
    double bestDistance = SquaredLabDistance(converter.ToLab(best), target);
    for (bool moved = true; moved;) {
        moved = false;
        const RGB centre = best;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dg = -1; dg <= 1; ++dg)
                for (int db = -1; db <= 1; ++db) {
                    const int r = centre.r + dr;
                    const int g = centre.g + dg;
                    const int b = centre.b + db;
                    if (std::min({r, g, b}) < 0 || std::max({r, g, b}) > 255)
                        continue;
                    const RGB candidate{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                    const double distance = SquaredLabDistance(converter.ToLab(candidate), target);
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = candidate;
                        moved = true;
                    }
                }
    }
    return best;
}

// The sum of the Lab colours of the pixels each reduced colour took, and
// their number, summed in the changes' order.
struct LabSum {
    LabColour sum;
    double pixels = 0;
};

std::vector<LabSum> LabSumsOfResults(const SourceLabs& sourceLabs, const std::vector<Change>& changes,
                                     std::size_t results)
{
    std::vector<LabSum> sums(results);
    std::array<LabColour, kPairsPerBlock> labs;
    for (std::size_t first = 0; first < changes.size(); first += kPairsPerBlock) {
        const std::size_t count = std::min(kPairsPerBlock, changes.size() - first);
        sourceLabs.Gather([&](std::size_t k) { return changes[first + k].source; }, std::span(labs).first(count));
        for (std::size_t k = 0; k < count; ++k) {
            const Change& change = changes[first + k];
            LabSum& sum = sums[change.result];
            const double pixels = change.pixels;
            sum.sum.L += pixels * labs[k].L;
            sum.sum.a += pixels * labs[k].a;
            sum.sum.b += pixels * labs[k].b;
            sum.pixels += pixels;
        }
    }
    return sums;
}

// The reduced colours moved to the colour nearest the mean Lab of the
// pixels each took.
std::vector<std::uint32_t> ColoursAtTheirMeans(const SourceLabs& sourceLabs, const ColourGroups& groups,
                                               const Remapping& reduced)
{
    const std::vector<LabSum> sums =
        LabSumsOfResults(sourceLabs, CountChanges(groups, reduced), reduced.colours.size());
    std::vector<std::uint32_t> moved(reduced.colours.size());
    for (std::size_t place = 0; place < moved.size(); ++place) {
        const LabSum& sum = sums[place];
        const LabColour mean{sum.sum.L / sum.pixels, sum.sum.a / sum.pixels, sum.sum.b / sum.pixels};
        const RGB nearest = NearestColourOfLab(sourceLabs.Converter(), mean, RgbOf(reduced.colours[place]));
        moved[place] = MakeArgb(255, nearest.r, nearest.g, nearest.b);
    }
    return moved;
}

// At its fastest setting libimagequant leaves each palette colour where its
// box of colours put it, and matches pixels to colours in its own measure:
// on a picture of many colours that costs a few tenths of ΔE2000 against
// its slower settings, which take several times as long. One step of
// Lloyd's refinement in Lab puts that back and more for a few milliseconds:
// each reduced colour moves to the mean of the pixels it took, and each
// source colour then takes the nearest moved colour in Lab. A colour that
// no pixel takes any more is dropped (the exact count is made up after);
// should two moved colours meet, the reduction stays as the library made it.
void RefineInLab(const SourceLabs& sourceLabs, const ColourGroups& groups, Remapping& reduced)
{
    const std::vector<std::uint32_t> moved = ColoursAtTheirMeans(sourceLabs, groups, reduced);
    std::vector<std::uint32_t> sorted = moved;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return;
    const NearestInLab nearest(LabsOfColours(sourceLabs.Converter(), sorted));
    std::array<std::uint8_t, 256> sortedPlace{};
    for (std::size_t place = 0; place < moved.size(); ++place)
        sortedPlace[place] = static_cast<std::uint8_t>(PositionOf(sorted, moved[place]));
    // Every pixel of a source colour took one reduced colour, its first guess.
    std::vector<std::uint8_t> placeOfGroup(groups.colours.size());
    groups.ForEachGroup([&](std::size_t group, std::span<const std::uint32_t> positions) {
        placeOfGroup[group] = sortedPlace[reduced.places[positions.front()]];
    });
    std::array<LabColour, kPairsPerBlock> labs;
    for (std::size_t first = 0; first < groups.colours.size(); first += kPairsPerBlock) {
        const std::size_t count = std::min(kPairsPerBlock, groups.colours.size() - first);
        sourceLabs.Gather([&](std::size_t k) { return first + k; }, std::span(labs).first(count));
        for (std::size_t k = 0; k < count; ++k) {
            std::uint8_t& place = placeOfGroup[first + k];
            place = static_cast<std::uint8_t>(nearest.Find(labs[k], place));
        }
    }
    std::array<bool, 256> used{};
    for (const std::uint8_t place : placeOfGroup)
        used[place] = true;
    std::vector<std::uint32_t> kept;
    std::array<std::uint8_t, 256> keptPlace{};
    for (std::size_t place = 0; place < sorted.size(); ++place)
        if (used[place]) {
            keptPlace[place] = static_cast<std::uint8_t>(kept.size());
            kept.push_back(sorted[place]);
        }
    groups.ForEachGroup([&](std::size_t group, std::span<const std::uint32_t> positions) {
        for (const std::uint32_t at : positions)
            reduced.places[at] = keptPlace[placeOfGroup[group]];
    });
    reduced.colours = std::move(kept);
}

// The Lab colours of both sides of the changes: the reduced picture's few
// colours converted once, the source colours as the source's Lab colours
// give them.
struct LabsOfChanges {
    const SourceLabs& sourceLabs;
    const std::vector<Change>& changes;
    std::vector<LabColour> results; // by place

    void Gather(std::size_t first, std::span<LabColour> sources, std::span<LabColour> resultLabs) const
    {
        for (std::size_t k = 0; k < resultLabs.size(); ++k)
            resultLabs[k] = results[changes[first + k].result];
        sourceLabs.Gather([&](std::size_t k) { return changes[first + k].source; }, sources);
    }
};

// The ΔE2000 of every change.
std::vector<double> DifferencesOfChanges(const LabsOfChanges& labs)
{
    return DeltaE2000OfPairs(labs.changes.size(),
                             [&](std::size_t first, std::span<LabColour> sources, std::span<LabColour> results) {
                                 labs.Gather(first, sources, results);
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

// The mean and the largest ΔE2000 over all pixels: each distinct change
// measured once, on all the analysis's threads; the changes summed in
// ascending order of source and result, so that the figures do not depend
// on the threads.
void MeasureDifference(const SourceLabs& sourceLabs, const ColourGroups& groups, const Remapping& reduced,
                       ColourReduction& reduction)
{
    const std::vector<Change> changes = CountChanges(groups, reduced);
    const LabsOfChanges labs{sourceLabs, changes, LabsOfColours(sourceLabs.Converter(), reduced.colours)};
    const std::vector<double> differences = DifferencesOfChanges(labs);
    reduction.maxDeltaE = differences.empty() ? 0 : *std::max_element(differences.begin(), differences.end());
    reduction.meanDeltaE = MeanOfDifferences(differences, changes, reduced.places.size());
}

// The picture of the reduced colours at their places.
std::shared_ptr<const Image> PictureOf(const Image& source, const Remapping& reduced)
{
    auto picture = std::make_shared<Image>(source.Width(), source.Height());
    std::transform(reduced.places.begin(), reduced.places.end(), picture->Pixels().begin(),
                   [&](std::uint8_t place) { return reduced.colours[place]; });
    return picture;
}

Outcome<> CheckSettings(const Image& image, int maxColours, double dither)
{
    if (image.Width() <= 0 || image.Height() <= 0)
        return Refusal{"the picture is empty: it has no pixels to reduce"};
    if (static_cast<std::int64_t>(image.Width()) * image.Height() > kMaxImagePixels)
        return Refusal{"the picture is larger than 4096 x 4096 pixels, the most Hueloom reduces"};
    if (maxColours < 2 || maxColours > 256)
        return Refusal{"the number of colours must be from 2 to 256, not " + std::to_string(maxColours)};
    if (!(dither >= 0 && dither <= 1))
        return Refusal{"the dithering level must be from 0 to 1"};
    return {};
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

// The picture as the imports take its colours: their red, green and blue,
// whatever the alpha, so that pixels of one colour at several alphas are one
// colour and a transparent pixel keeps the colour it shows once imported.
std::shared_ptr<const Image> OpaqueAsImported(const Image& image)
{
    auto opaque = std::make_shared<Image>(image);
    for (std::uint32_t& pixel : opaque->Pixels())
        pixel |= 0xFF000000u;
    return opaque;
}

Outcome<ColourReduction> Reduce(const Image& source, int maxColours, double dither, RemapOrder order, Figures figures)
{
    const auto start = std::chrono::steady_clock::now();
    if (Outcome<> checked = CheckSettings(source, maxColours, dither); !checked)
        return Refusal{checked.Message()};
    const std::shared_ptr<const Image> opaque = OpaqueAsImported(source);
    const Image& image = *opaque;
    const ColourGroups groups = GroupByColour(image.Pixels());
    ColourReduction reduction;
    reduction.coloursBefore = static_cast<int>(groups.colours.size());
    if (reduction.coloursBefore <= maxColours) {
        reduction.image = image.Pixels() == source.Pixels() ? std::make_shared<const Image>(source) : opaque;
        reduction.coloursAfter = reduction.coloursBefore;
        reduction.milliseconds = MillisecondsSince(start);
        return reduction;
    }
    Outcome<Remapping> quantised = Quantise(image, groups, maxColours, dither, order);
    if (!quantised)
        return Refusal{quantised.Message()};
    Remapping& reduced = quantised.Value();
    // Dithering chose each pixel's colour by the palette as it stands, and
    // pictures of few colours are already reduced at the slower setting.
    const bool refine = dither == 0 && groups.colours.size() > kFewColours;
    const LabConverter converter;
    const SourceLabs sourceLabs(converter, groups, refine || figures == Figures::Worked);
    if (refine)
        RefineInLab(sourceLabs, groups, reduced);
    SplitUntilExactly(groups, reduced, maxColours);
    reduction.coloursAfter = static_cast<int>(reduced.colours.size());
    if (figures == Figures::Worked) {
        const auto measuring = std::chrono::steady_clock::now();
        MeasureDifference(sourceLabs, groups, reduced, reduction);
        reduction.measuringMilliseconds = MillisecondsSince(measuring);
    }
    reduction.image = PictureOf(image, reduced);
    reduction.milliseconds = MillisecondsSince(start);
    return reduction;
}

} // namespace

Outcome<ColourReduction> ReduceColours(const Image& image, int maxColours, double dither)
{
    return Reduce(image, maxColours, dither, RemapOrder::Colours, Figures::Worked);
}

Outcome<ColourReduction> ReduceColoursInPictureOrder(const Image& image, int maxColours, double dither)
{
    return Reduce(image, maxColours, dither, RemapOrder::Picture, Figures::Worked);
}

std::string ReductionSummary(const ColourReduction& reduction)
{
    return "Reduced from " + std::to_string(reduction.coloursBefore) + " to " + std::to_string(reduction.coloursAfter) +
           " colours: ΔE2000 mean " + TwoDecimals(reduction.meanDeltaE) + ", max " + TwoDecimals(reduction.maxDeltaE);
}

PictureOutcome ReducedPicture(const Image& image, int maxColours, double dither)
{
    Outcome<ColourReduction> reduced = Reduce(image, maxColours, dither, RemapOrder::Colours, Figures::Skipped);
    if (!reduced)
        return Refusal{reduced.Message()};
    return std::move(reduced.Value().image);
}
