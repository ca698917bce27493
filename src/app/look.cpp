/*
 * Turns a picture into palette indices, carries each index through the fade, ghost and alpha
 * tables, and gives it a colour again through the palette. The drawing code looks up tables
 * without testing levels or effects, so CheckLookLayers has to pass before ComposeLook or
 * TraceLookPixel runs. Those two follow the same order of layers, one for the whole scene and one
 * for a single pixel, and must be changed together. The built-in pictures are painted in code at
 * fixed sizes.
 */
#include "app/look.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Clips the disc's bounding square to the scene, so visit gets only offsets inside it, each once.
// A radius of 0 visits the centre alone.
template <class Visit> void ForDisc(const IndexImage& scene, LookPoint centre, int radius, Visit visit)
{
    // Squared in 64 bits, since a radius above 46340 would overflow a 32-bit int.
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

// The same test as in ForDisc; if the two differed, a trace would disagree with the picture at the
// disc's edge.
bool InDisc(LookPoint centre, int radius, int x, int y)
{
    const std::int64_t dx = x - centre.x;
    const std::int64_t dy = y - centre.y;
    return dx * dx + dy * dy <= std::int64_t(radius) * radius;
}

// The index of over laid on scene pixel (x, y), if over covers it.
std::optional<std::uint8_t> OverAt(const IndexImage& over, LookPoint at, int x, int y)
{
    // Scene position to a position in over: with at (10, 20), scene pixel (12, 25) reads over's
    // pixel (2, 5).
    const int ox = x - at.x;
    const int oy = y - at.y;
    // Contains goes first, as covers may only be read at an offset inside over.
    if (!over.Contains(ox, oy) || !over.covers[over.Offset(ox, oy)])
        return std::nullopt;
    return over.At(ox, oy);
}

std::string SizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

IndexImage RemapToPalette(const Image& image, const CPalette& palette)
{
    IndexImage mapped{image.Width(), image.Height(), {}, {}};
    const std::vector<std::uint32_t>& pixels = image.Pixels();
    mapped.indices.resize(pixels.size());
    mapped.covers.resize(pixels.size());
    RemapColours(pixels, NearestRgbMatch(palette.entries), mapped.indices);
    // Transparent pixels get an index too, and covers alone leaves them out. Any alpha from 1 up
    // counts as fully covered; there is no partial cover.
    for (std::size_t at = 0; at < pixels.size(); ++at)
        mapped.covers[at] = (pixels[at] >> 24) != 0;
    return mapped;
}

Outcome<> CheckLookPicture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return Refusal{"The picture is " + SizeText(width, height) + " pixels: there is nothing to show."};
    // The limit itself passes: a side of 1024 is taken, 1025 is refused.
    if (width > kLookMaxSide || height > kLookMaxSide)
        return Refusal{"The picture is " + SizeText(width, height) + " pixels; the Look preview takes at most " +
                       SizeText(kLookMaxSide, kLookMaxSide) + "."};
    return {};
}

// Rewrites the indices in place, so a second call would light the already lit result. covers stays
// as it was.
void ApplyFade(IndexImage& scene, const FadeTable& fade, int level)
{
    for (std::uint8_t& index : scene.indices)
        index = LitIndex(fade, level, index);
}

void ApplyGhost(IndexImage& scene, const IndexImage& over, LookPoint at, const GhostTable& ghost)
{
    // The overlap of both pictures is worked out once, so the loops need no bounds test. With at.x
    // -3 and an over 10 wide, columns 0 to 6 are drawn, starting from over's column 3.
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
            // The old index picks the table row before it is overwritten.
            under = GhostIndex(ghost, under, over.indices[from]);
        }
    }
}

void ApplyAlpha(IndexImage& scene, const AlphaTable& alpha, int effect, int level, LookPoint centre, int radius)
{
    ForDisc(scene, centre, radius,
            [&](std::size_t at) { scene.indices[at] = AlphaIndex(alpha, effect, level, scene.indices[at]); });
}

// Looks only at layers that are on, and stops at the first refusal. The pointer to the laid-over
// picture must be set, as it is followed untested.
Outcome<> CheckLookLayers(const IndexImage& scene, const LookLayers& layers)
{
    const std::string sceneSize = " the scene (" + SizeText(scene.width, scene.height) + ")";
    if (layers.ghost) {
        const IndexImage& over = *layers.ghost->over;
        if (over.width > scene.width || over.height > scene.height)
            return Refusal{"The picture laid over (" + SizeText(over.width, over.height) + ") is larger than" +
                           sceneSize + "."};
        // Only the top-left corner has to be inside; what hangs over the right or bottom edge is
        // clipped by ApplyGhost.
        if (!scene.Contains(layers.ghost->at.x, layers.ghost->at.y))
            return Refusal{"The picture laid over starts at " + std::to_string(layers.ghost->at.x) + "," +
                           std::to_string(layers.ghost->at.y) + ", outside" + sceneSize + "."};
    }
    if (layers.alpha) {
        const LookAlpha& alpha = *layers.alpha;
        if (!scene.Contains(alpha.centre.x, alpha.centre.y))
            return Refusal{"The alpha disc's centre " + std::to_string(alpha.centre.x) + "," +
                           std::to_string(alpha.centre.y) + " is outside" + sceneSize + "."};
        // Effects count from 1 because AlphaIndex subtracts 1 to find the block; an effect of 0
        // would wrap to a huge offset.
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
    // Works on a copy, so the same scene can be composed again with other layers.
    IndexImage shown = scene;
    if (layers.light)
        ApplyFade(shown, *layers.light->fade, layers.light->level);
    // The ghost blends over the lit scene, but the laid-over picture's own indices do not go
    // through the fade. The alpha disc then changes both.
    if (layers.ghost)
        ApplyGhost(shown, *layers.ghost->over, layers.ghost->at, *layers.ghost->ghost);
    if (layers.alpha) {
        const LookAlpha& a = *layers.alpha;
        ApplyAlpha(shown, *a.alpha, a.effect, a.level, a.centre, a.radius);
    }
    return shown;
}

// Each layer's result is the next one's input, and a layer that is off or misses the pixel leaves
// its field empty. The position must lie inside the scene, as At does not test it.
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
        // Alpha is 255 whatever covers says, so pixels that were transparent in the source show
        // their mapped colour.
        pixels[at] = MakeArgb(255, c.r, c.g, c.b);
    }
    return picture;
}

namespace {

// A repeatable value 0-255 for a position: the ground's grain.
std::uint8_t Grain(int x, int y)
{
    // Unsigned arithmetic wraps by definition, so the same position gives the same grain on every
    // run.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<std::uint8_t>(h >> 24);
}

std::uint8_t Mix(int from, int to, int step, int steps)
{
    // Multiplies before dividing to keep the fraction: from 20 to 150 at step 100 of 200 gives 20
    // + 13000 / 200 = 85. steps must not be 0.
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
            // Halving the coordinates gives blocks of 2 x 2 pixels. With at most 63 added, the
            // largest channel below is 183, so none wraps.
            const int grain = Grain(x / 2, y / 2) / 4; // coarse grain, 0-63
            // The path is 47 pixels wide and its middle moves right one pixel every three rows: in
            // a scene 512 wide, 300 rows below the horizon, it is at 256 + 100 = 356.
            const bool path = std::abs(x - scene.Width() / 2 - (y - horizon) / 3) < 24;
            const RGB ground =
                path ? RGB{std::uint8_t(120 + grain), std::uint8_t(90 + grain), std::uint8_t(50 + grain / 2)}
                     : RGB{std::uint8_t(40 + grain / 2), std::uint8_t(110 + grain), std::uint8_t(30 + grain / 3)};
            scene.SetPixel(x, y, MakeArgb(255, ground.r, ground.g, ground.b));
        }
    }
}

// Clipped to the image like ForDisc, but it paints a colour rather than an index.
void FillDisc(Image& image, int cx, int cy, int radius, std::uint32_t argb)
{
    for (int y = std::max(0, cy - radius); y <= std::min(image.Height() - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(image.Width() - 1, cx + radius); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                image.SetPixel(x, y, argb);
}

// Does no clipping of its own, so callers keep the rectangle inside the image.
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
    // Painted first because it sets every pixel; the shapes after it cover what they overlap.
    PaintSkyAndGround(scene, 200);
    FillDisc(scene, 420, 70, 36, MakeArgb(255, 255, 220, 0));       // sun
    FillRect(scene, 60, 250, 90, 90, MakeArgb(255, 220, 20, 20));   // red house
    // Rows 215 to 249, ending just where the house begins at 250.
    FillRect(scene, 80, 215, 50, 35, MakeArgb(255, 140, 0, 160));   // its roof
    FillDisc(scene, 380, 360, 50, MakeArgb(255, 0, 200, 220));      // pond
    FillRect(scene, 200, 420, 120, 40, MakeArgb(255, 255, 120, 0)); // field
    FillRect(scene, 40, 440, 60, 50, MakeArgb(255, 255, 255, 255)); // snow
    return scene;
}

Image BuiltInShape()
{
    Image shape(96, 96);
    // Reaches from 4 to 92 and leaves the corners unpainted, so they keep what a new Image holds.
    // The next disc covers all but a white ring 8 pixels wide.
    FillDisc(shape, 48, 48, 44, MakeArgb(255, 255, 255, 255));
    FillDisc(shape, 48, 48, 36, MakeArgb(255, 230, 40, 200));
    FillDisc(shape, 48, 34, 12, MakeArgb(255, 255, 230, 60));
    FillRect(shape, 24, 58, 48, 10, MakeArgb(255, 30, 30, 200));
    return shape;
}
