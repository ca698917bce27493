/*
 * Times drawing of the BigFade preview, from an imported bitmap or a loaded table, and of the sky
 * preview from a table. Each benchmark fills the global palette and table, sets or clears the
 * global bitmap, then builds the tab and renders its picture widget repeatedly. These globals
 * outlive a benchmark, so each one sets up its own state.
 */
#include "app/globals.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/widgets/picture_box.h"

#include "silent_prompts.h"
#include "ui/tabs/sky_tab.h"

#include <QCheckBox>
#include <QImage>
#include <QSlider>
#include <benchmark/benchmark.h>

#include <random>
#include <span>

// Painting the BigFade and sky previews into offscreen images through the
// tabs' real paint handlers, as the window does at every repaint.

namespace {

void FillRandomly(std::span<std::uint8_t> bytes, unsigned seed)
{
    // A fixed seed gives the same bytes on every run, so timings stay comparable.
    std::mt19937 random(seed);
    for (std::uint8_t& byte : bytes)
        byte = std::uint8_t(random());
}

void UseRandomPalette()
{
    // 768 is 256 entries of 3 bytes, which relies on RGB being three packed bytes.
    FillRandomly(std::span(reinterpret_cast<std::uint8_t*>(g_Palette.entries.data()), 768), 1);
}

// An imported-looking bitmap: 112 colours in random places.
std::shared_ptr<const Image> RandomBigFadeBitmap()
{
    auto image = std::make_shared<Image>(kBigFadeWidth, kBigFadeHeight);
    std::mt19937 random(2);
    // Only red varies, from 0 to 111, which caps the picture at 112 colours.
    for (std::uint32_t& pixel : image->Pixels())
        pixel = MakeArgb(255, std::uint8_t(random() % 112), 40, 200);
    return image;
}

// Renders the preview at zoom 5 with both marker rows, from the imported
// bitmap or from the loaded table.
void BigFadePreviewAtZoom5(benchmark::State& state, bool fromBitmap)
{
    UseRandomPalette();
    // Drops a bitmap left by an earlier benchmark, so that the table case starts without one.
    g_BigFadeBitmap.reset();
    FillRandomly(g_BigFade.table, 3);
    g_BigFade.loaded = 1;
    if (fromBitmap)
        g_BigFadeBitmap = RandomBigFadeBitmap();
    SilentPrompts prompts;
    BigFadeTab tab(prompts);
    tab.ctrlBigFadeZoom->setValue(5);
    tab.ctrlBigFadeShowBeachStart->setChecked(true);
    tab.ctrlBigFadeShowWaterStart->setChecked(true);
    PictureBox& preview = *tab.ctrlBigFadeSrcBitmap;
    // 256 x 5 by 1152 x 5; the item count below relies on this size.
    if (preview.size() != QSize(1280, 5760)) {
        state.SkipWithError("the preview is not 1280 x 5760 at zoom 5");
        return;
    }
    QImage target(preview.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        preview.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // Items are pixels, 7,372,800 per repaint, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * 1280 * 5760);
}

void BM_BigFadePreviewZoom5FromBitmap(benchmark::State& state)
{
    BigFadePreviewAtZoom5(state, true);
}
BENCHMARK(BM_BigFadePreviewZoom5FromBitmap)->Unit(benchmark::kMillisecond);

void BM_BigFadePreviewZoom5FromTable(benchmark::State& state)
{
    BigFadePreviewAtZoom5(state, false);
}
BENCHMARK(BM_BigFadePreviewZoom5FromTable)->Unit(benchmark::kMillisecond);

void BM_SkyPreviewFromTable(benchmark::State& state)
{
    UseRandomPalette();
    g_SkyBitmap.reset();
    FillRandomly(g_Sky.table, 4);
    g_Sky.loaded = 1;
    SilentPrompts prompts;
    SkyTab tab(prompts);
    QImage target(tab.ctrlSkyPic->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        tab.ctrlSkyPic->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_SkyPreviewFromTable)->Unit(benchmark::kMillisecond);

} // namespace
