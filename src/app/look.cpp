#include "app/look.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <span>

namespace {

int SquaredDistance(RGB a, RGB b)
{
    const int dr = int(a.r) - int(b.r);
    const int dg = int(a.g) - int(b.g);
    const int db = int(a.b) - int(b.b);
    return dr * dr + dg * dg + db * db;
}

// A box of the colour cube: its lowest value along each axis and its side.
struct CubeBox {
    int low[3];
    int side;
};

struct BoxDistances {
    int nearest;  // the squared distance from a colour to the box's nearest colour
    int farthest; // and to its farthest
};

BoxDistances DistancesToBox(RGB colour, const CubeBox& box)
{
    const auto along = [&box](int value, int axis, BoxDistances& distances) {
        const int low = box.low[axis];
        const int high = low + box.side - 1;
        const int outside = std::max({0, low - value, value - high});
        const int across = std::max(value - low, high - value);
        distances.nearest += outside * outside;
        distances.farthest += across * across;
    };
    BoxDistances distances{0, 0};
    along(colour.r, 0, distances);
    along(colour.g, 1, distances);
    along(colour.b, 2, distances);
    return distances;
}

// The entries that can be the nearest to some colour: the first of each
// colour, since a later one of the same colour loses every tie.
std::vector<std::uint8_t> EntriesOfTheirOwnColour(const PaletteEntries& palette)
{
    std::vector<std::uint8_t> entries;
    for (int i = 0; i < kPaletteEntries; ++i)
        if (std::find(palette.begin(), palette.begin() + i, palette[i]) == palette.begin() + i)
            entries.push_back(static_cast<std::uint8_t>(i));
    return entries;
}

// A palette entry as the search's inner loop meets it. A colour c's squared
// distance to entry p is |c|^2 + |p|^2 - 2 c.p, and |c|^2 is the same for
// every entry, so entries compare by |p|^2 - 2 c.p alone. The dot product
// c.p takes one 64-bit multiplication: c's components 21 bits apart times
// p's in the reverse order give c.p exactly in bits 42 to 62, since every
// partial sum below stays under 2^42 and every one above falls off the top.
struct SearchEntry {
    std::uint64_t reversed; // blue, green << 21, red << 42
    int key;                // |p|^2 << 8 | index

    static std::uint64_t Spread(int first, int second, int third)
    {
        return std::uint64_t(first) | std::uint64_t(second) << 21 | std::uint64_t(third) << 42;
    }
    static SearchEntry Of(RGB p, int index)
    {
        return {Spread(p.b, p.g, p.r), (int(p.r) * p.r + int(p.g) * p.g + int(p.b) * p.b) << 8 | index};
    }
    // (|p|^2 - 2 c.p) << 8 | index: the smallest is the nearest entry, and
    // the lowest index among equally near ones.
    int KeyFor(std::uint64_t spreadColour) const
    {
        const int dot = static_cast<int>((spreadColour * reversed) >> 42 & 0x1FFFFF);
        return key - (dot << 9);
    }
};

// The colour cube cut into cells of 32, then 16 values a side. Each cell
// keeps the entries of its larger cell that are the nearest (or tie with it)
// for some colour of the cell. A cell's list is made when a colour first
// falls in it, so a picture pays only for the cells it uses. The smaller
// cells keep about three entries each; their lists (a byte an entry) and
// where each starts (four bytes a cell) stay in the processor's cache
// however the colours of a picture jump about.
class CellSearch {
public:
    explicit CellSearch(const PaletteEntries& palette) : palette_(palette), distinct_(EntriesOfTheirOwnColour(palette))
    {
        for (int i = 0; i < kPaletteEntries; ++i)
            entries_[i] = SearchEntry::Of(palette[i], i);
        for (int level = 0; level < kLevels; ++level)
            levels_[level].ranges.resize(std::size_t(1) << (3 * (8 - Shift(level))));
    }

    // The nearest entry, the lowest index among equally near ones, found
    // without a branch per entry that the processor could mispredict.
    std::uint8_t Find(RGB colour)
    {
        const std::uint64_t spread = SearchEntry::Spread(colour.r, colour.g, colour.b);
        int best = INT_MAX;
        for (const std::uint8_t index : ListOf<kLevels - 1>(colour))
            best = std::min(best, entries_[index].KeyFor(spread));
        return static_cast<std::uint8_t>(best & 0xFF);
    }

private:
    static constexpr int kLevels = 2;
    static constexpr int Shift(int level) { return 5 - level; } // sides 32, 16
    static constexpr std::size_t kShortestList = 4;

    struct Range {
        std::uint32_t first : 23 = 0;
        std::uint32_t count : 9 = 0; // 0 until made: every cell keeps at least one entry
    };
    struct Level {
        std::vector<Range> ranges;
        std::vector<std::uint8_t> entries;
    };

    template <int level> std::span<const std::uint8_t> ListOf(RGB colour)
    {
        constexpr int shift = Shift(level);
        constexpr int perAxisShift = 8 - shift;
        Level& cells = levels_[level];
        Range& range =
            cells.ranges[(((std::size_t(colour.r) >> shift) << perAxisShift | (colour.g >> shift)) << perAxisShift) |
                         (colour.b >> shift)];
        if (range.count == 0) [[unlikely]] {
            if constexpr (level == 0)
                range = Fill(cells.entries, distinct_, CellOf(colour, shift));
            else
                range = Fill(cells.entries, ListOf<level - 1>(colour), CellOf(colour, shift));
        }
        return {cells.entries.data() + range.first, range.count};
    }

    static CubeBox CellOf(RGB colour, int shift)
    {
        const int mask = ~((1 << shift) - 1);
        return {{colour.r & mask, colour.g & mask, colour.b & mask}, 1 << shift};
    }

    // The entries of the larger cell that can be the answer somewhere in
    // the cell: those within reach that no other of them overshadows.
    Range Fill(std::vector<std::uint8_t>& entries, std::span<const std::uint8_t> larger, const CubeBox& cell) const
    {
        const auto first = static_cast<std::uint32_t>(entries.size());
        const std::vector<std::uint8_t> rivals = WithinReach(larger, cell);
        for (const std::uint8_t index : rivals)
            if (std::none_of(rivals.begin(), rivals.end(),
                             [&](std::uint8_t rival) { return Overshadows(rival, index, cell); }))
                entries.push_back(index);
        // A shorter list is filled up with its last entry, which changes no
        // answer: most lists are then of one length, and the processor
        // foresees where the search's loop ends.
        while (entries.size() - first < kShortestList)
            entries.push_back(entries.back());
        return {first, static_cast<std::uint32_t>(entries.size() - first)};
    }

    // A quick first cut: an entry whose nearest distance to the cell is
    // beyond another entry's farthest distance never wins there.
    std::vector<std::uint8_t> WithinReach(std::span<const std::uint8_t> larger, const CubeBox& cell) const
    {
        std::array<int, kPaletteEntries> nearest;
        int bound = INT_MAX;
        for (std::size_t at = 0; at < larger.size(); ++at) {
            const BoxDistances distances = DistancesToBox(palette_[larger[at]], cell);
            nearest[at] = distances.nearest;
            bound = std::min(bound, distances.farthest);
        }
        std::vector<std::uint8_t> reached;
        for (std::size_t at = 0; at < larger.size(); ++at)
            if (nearest[at] <= bound)
                reached.push_back(larger[at]);
        return reached;
    }

    // Whether entry f beats entry e at every colour p of the box: nearer,
    // or as near with the lower index. The difference of their squared
    // distances, 2 p.(f - e) + |e|^2 - |f|^2, is linear in p, so its
    // smallest value over the box is at a corner.
    bool Overshadows(std::uint8_t f, std::uint8_t e, const CubeBox& box) const
    {
        const RGB fc = palette_[f];
        const RGB ec = palette_[e];
        const int fv[3] = {fc.r, fc.g, fc.b};
        const int ev[3] = {ec.r, ec.g, ec.b};
        int least = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const int toward = fv[axis] - ev[axis];
            const int corner = toward >= 0 ? box.low[axis] : box.low[axis] + box.side - 1;
            least += ev[axis] * ev[axis] - fv[axis] * fv[axis] + 2 * corner * toward;
        }
        return least > 0 || (least == 0 && f < e);
    }

    std::array<SearchEntry, kPaletteEntries> entries_;
    const PaletteEntries palette_;
    const std::vector<std::uint8_t> distinct_;
    std::array<Level, kLevels> levels_;
};

// The colours met so far and their indices, in a small table that stays in
// the processor's fastest cache: a picture repeats its colours, so most
// pixels are answered here.
class RemapCache {
public:
    explicit RemapCache(CellSearch& search) : search_(search) { }

    std::uint8_t Find(RGB colour)
    {
        const std::uint32_t key = (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
        Slot& slot = slots_[(key * 2654435761u) >> (32 - kBits)];
        if (slot.key != key + 1) {
            slot.key = key + 1;
            slot.index = search_.Find(colour);
        }
        return slot.index;
    }

private:
    static constexpr int kBits = 10;
    struct Slot {
        std::uint32_t key = 0; // the colour + 1; 0 for an empty slot
        std::uint8_t index = 0;
    };

    CellSearch& search_;
    std::vector<Slot> slots_ = std::vector<Slot>(std::size_t(1) << kBits);
};

template <class Visit> void ForDisc(const IndexImage& scene, LookPoint centre, int radius, Visit visit)
{
    const std::int64_t r2 = std::int64_t(radius) * radius;
    const int top = std::max(0, centre.y - radius);
    const int bottom = std::min(scene.height - 1, centre.y + radius);
    for (int y = top; y <= bottom; ++y) {
        const std::int64_t dy = y - centre.y;
        const int left = std::max(0, centre.x - radius);
        const int right = std::min(scene.width - 1, centre.x + radius);
        for (int x = left; x <= right; ++x) {
            const std::int64_t dx = x - centre.x;
            if (dx * dx + dy * dy <= r2)
                visit(scene.Offset(x, y));
        }
    }
}

bool InDisc(LookPoint centre, int radius, int x, int y)
{
    const std::int64_t dx = x - centre.x;
    const std::int64_t dy = y - centre.y;
    return dx * dx + dy * dy <= std::int64_t(radius) * radius;
}

// The index of over laid on scene pixel (x, y), if over covers it.
std::optional<std::uint8_t> OverAt(const IndexImage& over, LookPoint at, int x, int y)
{
    const int ox = x - at.x;
    const int oy = y - at.y;
    if (!over.Contains(ox, oy) || !over.covers[over.Offset(ox, oy)])
        return std::nullopt;
    return over.At(ox, oy);
}

std::string SizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

std::uint8_t NearestPaletteIndex(const PaletteEntries& palette, RGB colour)
{
    std::uint8_t best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < kPaletteEntries; ++i) {
        const int distance = SquaredDistance(colour, palette[i]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

IndexImage RemapToPalette(const Image& image, const CPalette& palette)
{
    IndexImage mapped{image.Width(), image.Height(), {}, {}};
    const std::vector<std::uint32_t>& pixels = image.Pixels();
    mapped.indices.resize(pixels.size());
    mapped.covers.resize(pixels.size());
    CellSearch search(palette.entries);
    RemapCache cache(search);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        mapped.indices[at] = cache.Find(RgbOf(pixels[at]));
        mapped.covers[at] = (pixels[at] >> 24) != 0;
    }
    return mapped;
}

Outcome<> CheckLookPicture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return Refusal{"The picture is " + SizeText(width, height) + " pixels: there is nothing to show."};
    if (width > kLookMaxSide || height > kLookMaxSide)
        return Refusal{"The picture is " + SizeText(width, height) + " pixels; the Look preview takes at most " +
                       SizeText(kLookMaxSide, kLookMaxSide) + "."};
    return {};
}

void ApplyFade(IndexImage& scene, const FadeTable& fade, int level)
{
    for (std::uint8_t& index : scene.indices)
        index = LitIndex(fade, level, index);
}

void ApplyGhost(IndexImage& scene, const IndexImage& over, LookPoint at, const GhostTable& ghost)
{
    const int left = std::max(0, at.x);
    const int right = std::min(scene.width, at.x + over.width);
    const int top = std::max(0, at.y);
    const int bottom = std::min(scene.height, at.y + over.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t from = over.Offset(x - at.x, y - at.y);
            if (!over.covers[from])
                continue;
            std::uint8_t& under = scene.indices[scene.Offset(x, y)];
            under = GhostIndex(ghost, under, over.indices[from]);
        }
    }
}

void ApplyAlpha(IndexImage& scene, const AlphaTable& alpha, int effect, int level, LookPoint centre, int radius)
{
    ForDisc(scene, centre, radius,
            [&](std::size_t at) { scene.indices[at] = AlphaIndex(alpha, effect, level, scene.indices[at]); });
}

Outcome<> CheckLookLayers(const IndexImage& scene, const LookLayers& layers)
{
    const std::string sceneSize = " the scene (" + SizeText(scene.width, scene.height) + ")";
    if (layers.ghost) {
        const IndexImage& over = *layers.ghost->over;
        if (over.width > scene.width || over.height > scene.height)
            return Refusal{"The picture laid over (" + SizeText(over.width, over.height) + ") is larger than" +
                           sceneSize + "."};
        if (!scene.Contains(layers.ghost->at.x, layers.ghost->at.y))
            return Refusal{"The picture laid over starts at " + std::to_string(layers.ghost->at.x) + "," +
                           std::to_string(layers.ghost->at.y) + ", outside" + sceneSize + "."};
    }
    if (layers.alpha) {
        const LookAlpha& alpha = *layers.alpha;
        if (!scene.Contains(alpha.centre.x, alpha.centre.y))
            return Refusal{"The alpha disc's centre " + std::to_string(alpha.centre.x) + "," +
                           std::to_string(alpha.centre.y) + " is outside" + sceneSize + "."};
        if (alpha.effect < 1 || alpha.effect > kAlphaEffectColours || alpha.level < 0 || alpha.level >= kAlphaLevels ||
            alpha.radius < 0)
            return Refusal{"The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0."};
    }
    if (layers.light && (layers.light->level < 0 || layers.light->level >= int(kFadeRows)))
        return Refusal{"The light needs a fade level 0 to 63."};
    return {};
}

IndexImage ComposeLook(const IndexImage& scene, const LookLayers& layers)
{
    IndexImage shown = scene;
    if (layers.light)
        ApplyFade(shown, *layers.light->fade, layers.light->level);
    if (layers.ghost)
        ApplyGhost(shown, *layers.ghost->over, layers.ghost->at, *layers.ghost->ghost);
    if (layers.alpha) {
        const LookAlpha& a = *layers.alpha;
        ApplyAlpha(shown, *a.alpha, a.effect, a.level, a.centre, a.radius);
    }
    return shown;
}

LookTrace TraceLookPixel(const IndexImage& scene, const LookLayers& layers, int x, int y)
{
    LookTrace trace;
    trace.scene = scene.At(x, y);
    std::uint8_t index = trace.scene;
    if (layers.light) {
        trace.afterLight = LitIndex(*layers.light->fade, layers.light->level, index);
        index = *trace.afterLight;
    }
    const std::optional<std::uint8_t> over =
        layers.ghost ? OverAt(*layers.ghost->over, layers.ghost->at, x, y) : std::nullopt;
    if (over) {
        trace.afterGhost = GhostIndex(*layers.ghost->ghost, index, *over);
        index = *trace.afterGhost;
    }
    if (layers.alpha && InDisc(layers.alpha->centre, layers.alpha->radius, x, y))
        trace.afterAlpha = AlphaIndex(*layers.alpha->alpha, layers.alpha->effect, layers.alpha->level, index);
    return trace;
}

Image LookPicture(const IndexImage& shown, const CPalette& palette)
{
    Image picture(shown.width, shown.height);
    std::vector<std::uint32_t>& pixels = picture.Pixels();
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const RGB& c = palette.entries[shown.indices[at]];
        pixels[at] = MakeArgb(255, c.r, c.g, c.b);
    }
    return picture;
}

namespace {

// A repeatable value 0-255 for a position: the ground's grain.
std::uint8_t Grain(int x, int y)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<std::uint8_t>(h >> 24);
}

std::uint8_t Mix(int from, int to, int step, int steps)
{
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

void PaintSkyAndGround(Image& scene, int horizon)
{
    for (int y = 0; y < scene.Height(); ++y) {
        for (int x = 0; x < scene.Width(); ++x) {
            if (y < horizon) {
                scene.SetPixel(
                    x, y, MakeArgb(255, Mix(20, 150, y, horizon), Mix(40, 200, y, horizon), Mix(120, 255, y, horizon)));
                continue;
            }
            const int grain = Grain(x / 2, y / 2) / 4; // coarse grain, 0-63
            const bool path = std::abs(x - scene.Width() / 2 - (y - horizon) / 3) < 24;
            const RGB ground =
                path ? RGB{std::uint8_t(120 + grain), std::uint8_t(90 + grain), std::uint8_t(50 + grain / 2)}
                     : RGB{std::uint8_t(40 + grain / 2), std::uint8_t(110 + grain), std::uint8_t(30 + grain / 3)};
            scene.SetPixel(x, y, MakeArgb(255, ground.r, ground.g, ground.b));
        }
    }
}

void FillDisc(Image& image, int cx, int cy, int radius, std::uint32_t argb)
{
    for (int y = std::max(0, cy - radius); y <= std::min(image.Height() - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(image.Width() - 1, cx + radius); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                image.SetPixel(x, y, argb);
}

void FillRect(Image& image, int left, int top, int width, int height, std::uint32_t argb)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            image.SetPixel(x, y, argb);
}

} // namespace

Image BuiltInScene()
{
    Image scene(512, 512);
    PaintSkyAndGround(scene, 200);
    FillDisc(scene, 420, 70, 36, MakeArgb(255, 255, 220, 0));       // sun
    FillRect(scene, 60, 250, 90, 90, MakeArgb(255, 220, 20, 20));   // red house
    FillRect(scene, 80, 215, 50, 35, MakeArgb(255, 140, 0, 160));   // its roof
    FillDisc(scene, 380, 360, 50, MakeArgb(255, 0, 200, 220));      // pond
    FillRect(scene, 200, 420, 120, 40, MakeArgb(255, 255, 120, 0)); // field
    FillRect(scene, 40, 440, 60, 50, MakeArgb(255, 255, 255, 255)); // snow
    return scene;
}

Image BuiltInShape()
{
    Image shape(96, 96);
    FillDisc(shape, 48, 48, 44, MakeArgb(255, 255, 255, 255));
    FillDisc(shape, 48, 48, 36, MakeArgb(255, 230, 40, 200));
    FillDisc(shape, 48, 34, 12, MakeArgb(255, 255, 230, 60));
    FillRect(shape, 24, 58, 48, 10, MakeArgb(255, 30, 30, 200));
    return shape;
}
