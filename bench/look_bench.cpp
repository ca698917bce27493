// The Look preview: a redraw of a 512 x 512 scene with all three layers
// should take under 8 ms, so that the sliders and a dragged shape follow the
// mouse; putting a 1024 x 1024 picture into the palette under 50 ms.

#include "app/look.h"
#include "palette/colour_search.h"
#include "support/sample_palettes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// Every pixel a colour of its own: the most searches a picture can ask for.
Image AllDistinctPicture(int side)
{
    Image picture(side, side);
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i)
        picture.Pixels()[i] = 0xFF000000u | std::uint32_t(i * 2654435761u % 0x1000000u);
    return picture;
}

// The built-in scene enlarged to side x side: smooth sky and grained ground,
// as a real picture's colours repeat.
Image ScenePicture(int side)
{
    const Image scene = BuiltInScene();
    Image picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.SetPixel(x, y, scene.Pixel(x * scene.Width() / side, y * scene.Height() / side));
    return picture;
}

// The enlarged scene with every component shifted by up to 12 either way, as
// a photograph's grain: most pixels a colour of their own, neighbours alike.
Image GrainyPicture(int side)
{
    Image picture = ScenePicture(side);
    std::uint32_t state = 12345;
    const auto shifted = [&](int value) {
        state = state * 1664525u + 1013904223u;
        return std::uint8_t(std::clamp(value + int(state >> 24) % 25 - 12, 0, 255));
    };
    for (std::uint32_t& pixel : picture.Pixels()) {
        const RGB c = RgbOf(pixel);
        pixel = MakeArgb(255, shifted(c.r), shifted(c.g), shifted(c.b));
    }
    return picture;
}

// Argument: the sample palette, 0 ramps, 1 random.
CPalette Palette(const benchmark::State& state)
{
    return SamplePaletteNamed(kSamplePaletteNames[state.range(0)]);
}

void BM_RemapScene1024(benchmark::State& state)
{
    const CPalette palette = Palette(state);
    const Image picture = ScenePicture(1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(RemapToPalette(picture, palette));
}

void BM_RemapGrainy1024(benchmark::State& state)
{
    const CPalette palette = Palette(state);
    const Image picture = GrainyPicture(1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(RemapToPalette(picture, palette));
}

void BM_RemapAllDistinct1024(benchmark::State& state)
{
    const CPalette palette = Palette(state);
    const Image picture = AllDistinctPicture(1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(RemapToPalette(picture, palette));
}

// The three layers on a 512 x 512 scene and the drawing through the palette,
// all a redraw computes.
void BM_ComposeAllLayers512(benchmark::State& state)
{
    const CPalette palette = Palette(state);
    auto fade = std::make_unique<FadeTable>();
    auto ghost = std::make_unique<GhostTable>();
    auto alpha = std::make_unique<AlphaTable>();
    const NearestColourSearch search(palette.Bytes());
    generate_fade_table(palette, fade->data(), search);
    generate_ghost_table(palette, ghost->data(), 66, search);
    generate_alpha_blocks(palette, kBuiltInAlphaColours, alpha->data(), search);
    const IndexImage scene = RemapToPalette(BuiltInScene(), palette);
    const IndexImage over = RemapToPalette(BuiltInShape(), palette);
    const LookLayers layers{LookLight{fade.get(), 20}, LookGhost{ghost.get(), &over, {200, 200}},
                            LookAlpha{alpha.get(), 5, 8, {256, 256}, 120}};
    for (auto _ : state)
        benchmark::DoNotOptimize(LookPicture(ComposeLook(scene, layers), palette));
}

BENCHMARK(BM_RemapScene1024)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemapGrainy1024)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemapAllDistinct1024)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAllLayers512)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
