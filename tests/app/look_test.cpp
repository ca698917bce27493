/*
 * Checks the preview that lays light, a ghost picture and an alpha disc over an indexed scene.
 * Colour images are first mapped to palette indices, each layer then replaces indices by looking
 * them up in its table, and the result is drawn back in palette colours. The layer tests use
 * numbered tables instead of real ones, so the expected byte follows from the table layout alone.
 * They also hold the single-pixel trace against the composed image. The rest covers refused sizes
 * and positions, an empty scene and the built-in pictures.
 */
#include "app/look.h"

#include "support/refusal_text.h"
#include "support/sample_palettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// An index image of the given size whose pixels run through indices from
// first on, every pixel covered.
IndexImage Indices(int width, int height, int first = 0)
{
    IndexImage image{width, height, {}, {}};
    for (int at = 0; at < width * height; ++at) {
        // The cast wraps at 256, and as 37 is odd, 256 pixels in a row get 256 different indices.
        // With first 3, pixels 0, 1 and 7 get 3, 40 and 6 (3 + 259 = 262, less 256).
        image.indices.push_back(static_cast<std::uint8_t>(first + at * 37));
        image.covers.push_back(1);
    }
    return image;
}

// A table whose every byte tells its offset apart from its neighbours', so
// that a lookup at a wrong row or column shows.
template <class Table> std::unique_ptr<Table> Numbered()
{
    auto table = std::make_unique<Table>();
    // Within a row of 256 the odd factor 131 gives every column its own byte; from one row to the
    // next the same column moves on by 7. Offset 0 holds 0, offset 1 holds 131 and offset 256
    // holds 7.
    for (std::size_t at = 0; at < table->size(); ++at)
        (*table)[at] = static_cast<std::uint8_t>((at * 131 + at / 256 * 7) % 256);
    return table;
}

struct LayerCase {
    const char* name;
    LookLayers layers;
    // The byte each scene pixel (x, y) of index i must show, or nothing
    // where it must stay i.
    std::function<std::optional<std::uint8_t>(int x, int y, std::uint8_t i)> expected;
};

TEST(LookLayers, EveryPixelIsTheByteTheTableLayoutNames)
{
    // The 35 pixels have 35 different indices, so a result taken from the wrong pixel is a lookup
    // in the wrong column or row.
    const IndexImage scene = Indices(7, 5, 3);
    const auto fade = Numbered<FadeTable>();
    const auto ghost = Numbered<GhostTable>();
    const auto alpha = Numbered<AlphaTable>();
    IndexImage over = Indices(3, 2, 200);
    // The hole moves with the picture: laid at 2,1 it falls on scene pixel (3, 1), which must keep
    // its index.
    over.covers[1] = 0; // (1, 0) left out
    const LayerCase cases[] = {
        {"fade level 0", {LookLight{fade.get(), 0}, {}, {}}, [&](int, int, std::uint8_t i) { return (*fade)[i]; }},
        {"fade level 63",
         {LookLight{fade.get(), 63}, {}, {}},
         [&](int, int, std::uint8_t i) { return (*fade)[63 * 256 + i]; }},
        {"fade level 35",
         {LookLight{fade.get(), 35}, {}, {}},
         [&](int, int, std::uint8_t i) { return (*fade)[35 * 256 + i]; }},
        {"ghost at 2,1, one pixel transparent",
         {{}, LookGhost{ghost.get(), &over, {2, 1}}, {}},
         [&](int x, int y, std::uint8_t i) -> std::optional<std::uint8_t> {
             // The picture is 3 x 2, so at 2,1 it spans x 2 to 4 and y 1 to 2, less the hole.
             const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3 && !(x == 3 && y == 1);
             if (!inside)
                 return std::nullopt;
             // The scene's index selects the row and the index laid over it the column; swapping
             // the two would read another byte.
             return (*ghost)[i * 256 + over.At(x - 2, y - 1)];
         }},
        {"ghost hanging over the right edge",
         {{}, LookGhost{ghost.get(), &over, {5, 4}}, {}},
         [&](int x, int y, std::uint8_t i) -> std::optional<std::uint8_t> {
             // Only (5, 4) and (6, 4) of the picture lie inside the 7 x 5 scene, and the second is
             // the hole, so a single pixel changes.
             if (x < 5 || y < 4 || (x == 6 && y == 4)) // (6, 4) is the transparent pixel
                 return std::nullopt;
             return (*ghost)[i * 256 + over.At(x - 5, y - 4)];
         }},
        {"alpha #16 level 15, radius 2",
         {{}, {}, LookAlpha{alpha.get(), 16, 15, {3, 2}, 2}},
         [&](int x, int y, std::uint8_t i) -> std::optional<std::uint8_t> {
             // The rim belongs to the disc: (1, 2) has squared distance 4 and is covered, (1, 1)
             // has 5 and is not.
             if ((x - 3) * (x - 3) + (y - 2) * (y - 2) > 4)
                 return std::nullopt;
             // Alpha numbers count from 1 and levels from 0. Number 16 at level 15 starts at 61440
             // + 3840 = 65280, the last row of 256 in the table.
             return (*alpha)[15 * 4096 + 15 * 256 + i];
         }},
        {"alpha #1 level 0, radius 0 is the centre only",
         {{}, {}, LookAlpha{alpha.get(), 1, 0, {0, 4}, 0}},
         [&](int x, int y, std::uint8_t i) -> std::optional<std::uint8_t> {
             if (x != 0 || y != 4)
                 return std::nullopt;
             return (*alpha)[i];
         }},
        {"alpha disc larger than the scene",
         {{}, {}, LookAlpha{alpha.get(), 3, 7, {6, 0}, 100}},
         [&](int, int, std::uint8_t i) { return (*alpha)[2 * 4096 + 7 * 256 + i]; }},
        {"light, then ghost over the lit index, then alpha",
         {LookLight{fade.get(), 10}, LookGhost{ghost.get(), &over, {0, 0}}, LookAlpha{alpha.get(), 5, 9, {0, 0}, 0}},
         [&](int x, int y, std::uint8_t i) -> std::optional<std::uint8_t> {
             // Each layer looks up the index the previous one left, not the scene's own. At (0, 0)
             // all three apply in turn, while at (1, 0) the hole leaves the lit index standing.
             std::uint8_t shown = (*fade)[10 * 256 + i];
             if (x < 3 && y < 2 && !(x == 1 && y == 0))
                 shown = (*ghost)[shown * 256 + over.At(x, y)];
             if (x == 0 && y == 0)
                 shown = (*alpha)[4 * 4096 + 9 * 256 + shown];
             return shown;
         }},
    };
    for (const LayerCase& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(CheckLookLayers(scene, row.layers));
        const IndexImage shown = ComposeLook(scene, row.layers);
        for (int y = 0; y < scene.height; ++y) {
            for (int x = 0; x < scene.width; ++x) {
                const std::uint8_t i = scene.At(x, y);
                // An empty expectation means the layer does not touch the pixel, so the scene's
                // index must show through.
                EXPECT_EQ(shown.At(x, y), row.expected(x, y, i).value_or(i)) << "pixel " << x << "," << y;
                const LookTrace trace = TraceLookPixel(scene, row.layers, x, y);
                // A layer that leaves a pixel alone has no value in the trace, so the last index
                // is the latest one present, falling back as far as the scene.
                const std::uint8_t last =
                    trace.afterAlpha.value_or(trace.afterGhost.value_or(trace.afterLight.value_or(trace.scene)));
                EXPECT_EQ(trace.scene, i);
                EXPECT_EQ(last, shown.At(x, y)) << "the inspector's last index at " << x << "," << y;
            }
        }
    }
}

// What the ghost tables of the extreme opacities mean: nothing of the
// picture over, or only it. Checked by colour, as a palette may repeat one.
TEST(LookLayers, GhostTablesOfOpacityZeroAndHundred)
{
    const CPalette palette = RandomPalette();
    // 256 pixels hold each index once in both images, and the index laid over is the scene's plus
    // 89, wrapped at 256. The loop thus tries all 256 scene indices, each against a different one.
    const IndexImage scene = Indices(16, 16, 1);
    const IndexImage over = Indices(16, 16, 90);
    const struct {
        const char* name;
        std::uint8_t opacity;
        bool showsOver;
    } rows[] = {{"opacity 0", 0, false}, {"opacity 100", 100, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto ghost = std::make_unique<GhostTable>();
        generate_ghost_table(palette, ghost->data(), row.opacity);
        const IndexImage shown = ComposeLook(scene, {{}, LookGhost{ghost.get(), &over, {0, 0}}, {}});
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(palette.entries[shown.At(x, y)], palette.entries[(row.showsOver ? over : scene).At(x, y)])
                    << "pixel " << x << "," << y;
    }
}

TEST(RemapToPalette, AlphaZeroIsLeftOutAndAnyOtherAlphaCovers)
{
    Image image(3, 1);
    image.SetPixel(0, 0, MakeArgb(0, 255, 255, 255));
    image.SetPixel(1, 0, MakeArgb(1, 255, 255, 255));
    image.SetPixel(2, 0, MakeArgb(255, 255, 255, 255));
    const IndexImage mapped = RemapToPalette(image, RampsPalette());
    // The three pixels differ in alpha alone: 1 already counts as covered. The left-out pixel
    // still gets an index, so readers must look at covers before using it.
    EXPECT_EQ(mapped.covers, (std::vector<std::uint8_t>{0, 1, 1}));
    EXPECT_EQ(mapped.indices, (std::vector<std::uint8_t>{15, 15, 15})) << "entry 15 is the ramps' white";
}

TEST(LookRefusals, SizesAndPositionsGiveAMessage)
{
    // The cases stand on both sides of the limits: a side of 0 is refused and 1 taken, 1024 is
    // taken and 1025 refused.
    const struct {
        const char* name;
        int width, height;
        const char* refusal; // empty: taken
    } pictures[] = {
        {"0 x 0", 0, 0, "The picture is 0 x 0 pixels: there is nothing to show."},
        {"one row", 5, 1, ""},
        {"1024 x 1024", 1024, 1024, ""},
        {"1025 wide", 1025, 4, "The picture is 1025 x 4 pixels; the Look preview takes at most 1024 x 1024."},
    };
    for (const auto& row : pictures) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RefusalText(CheckLookPicture(row.width, row.height)), row.refusal);
    }

    const IndexImage scene = Indices(8, 6);
    const IndexImage small = Indices(3, 3);
    // Too large in width alone, 9 against 8; its 2 rows would fit, so one side is enough for a
    // refusal.
    const IndexImage wide = Indices(9, 2);
    const auto ghost = Numbered<GhostTable>();
    const auto alpha = Numbered<AlphaTable>();
    // The last scene pixel is (7, 5). A picture may start there and hang over the edge, but not at
    // x 8. The disc is judged by its centre: at 2,6 it is refused although radius 3 would reach
    // back into the scene.
    const struct {
        const char* name;
        LookLayers layers;
        const char* refusal;
    } layers[] = {
        {"ghost in the last corner", {{}, LookGhost{ghost.get(), &small, {7, 5}}, {}}, ""},
        {"shape larger than the scene",
         {{}, LookGhost{ghost.get(), &wide, {0, 0}}, {}},
         "The picture laid over (9 x 2) is larger than the scene (8 x 6)."},
        {"ghost right of the scene",
         {{}, LookGhost{ghost.get(), &small, {8, 0}}, {}},
         "The picture laid over starts at 8,0, outside the scene (8 x 6)."},
        {"ghost above the scene",
         {{}, LookGhost{ghost.get(), &small, {0, -1}}, {}},
         "The picture laid over starts at 0,-1, outside the scene (8 x 6)."},
        {"disc below the scene",
         {{}, {}, LookAlpha{alpha.get(), 1, 0, {2, 6}, 3}},
         "The alpha disc's centre 2,6 is outside the scene (8 x 6)."},
    };
    for (const auto& row : layers) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RefusalText(CheckLookLayers(scene, row.layers)), row.refusal);
    }
}

TEST(LookRefusals, AnEmptySceneComposesToNothing)
{
    const IndexImage empty = RemapToPalette(Image(0, 0), RampsPalette());
    const auto fade = Numbered<FadeTable>();
    const auto alpha = Numbered<AlphaTable>();
    // Composed without CheckLookLayers. The disc's centre 0,0 lies outside a scene of no pixels,
    // so the loop over the disc must be cut to the scene before an index is read.
    const IndexImage shown =
        ComposeLook(empty, {LookLight{fade.get(), 3}, {}, LookAlpha{alpha.get(), 1, 0, {0, 0}, 5}});
    EXPECT_TRUE(shown.indices.empty());
    EXPECT_EQ(LookPicture(shown, RampsPalette()).Pixels().size(), 0u);
}

TEST(LookPicture, DrawsEveryIndexInItsPaletteColourOpaque)
{
    const CPalette palette = RandomPalette();
    const IndexImage shown = Indices(5, 4);
    const Image picture = LookPicture(shown, palette);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const RGB c = palette.entries[shown.At(x, y)];
            // The palette has no alpha of its own, so 255 has to be supplied when the colour is
            // drawn.
            EXPECT_EQ(picture.Pixel(x, y), MakeArgb(255, c.r, c.g, c.b));
        }
    }
}

TEST(LookBuiltIns, SceneAndShapeFitAndTheShapeHasATransparentBorder)
{
    const Image scene = BuiltInScene();
    const Image shape = BuiltInShape();
    EXPECT_TRUE(CheckLookPicture(scene.Width(), scene.Height()));
    EXPECT_TRUE(CheckLookPicture(shape.Width(), shape.Height()));
    EXPECT_LT(shape.Width(), scene.Width());
    // The top byte is the alpha. Zero in the corner makes RemapToPalette leave the pixel out, so
    // the scene shows around the shape, while the middle must be fully opaque.
    EXPECT_EQ(shape.Pixel(0, 0) >> 24, 0u) << "the corner is left out";
    EXPECT_EQ(shape.Pixel(shape.Width() / 2, shape.Height() / 2) >> 24, 255u);
}

} // namespace
