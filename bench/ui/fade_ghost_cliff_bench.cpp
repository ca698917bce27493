#include "app/globals.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/fade_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/widgets/picture_box.h"

#include "silent_prompts.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Argument 0: distinct random colours; 1: sixteen ramps of sixteen shades,
// the shape of a game palette.
void UsePalette(std::int64_t kind)
{
    std::mt19937 random(7);
    for (int i = 0; i < kPaletteEntries; ++i) {
        if (kind == 0) {
            g_Palette.entries[i] = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
        } else {
            const int hue = i / 16, shade = 16 * (i % 16) + 15;
            g_Palette.entries[i] = {std::uint8_t(shade * (hue & 1 ? 1 : 3) / 3),
                                    std::uint8_t(shade * (hue & 2 ? 1 : 2) / 2),
                                    std::uint8_t(shade * (hue & 4 ? 1 : 4) / 4)};
        }
    }
    g_Fade.UpdateTable(g_Palette);
    g_Ghost.UpdateTable(g_Palette, 66);
    g_Cliff.Generate(g_Palette);
}

// An offscreen picture of box at a device pixel ratio, as the screen would get.
QImage Target(const PictureBox& box, double ratio)
{
    QImage image(qRound(box.width() * ratio), qRound(box.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A button's handler, then the paint it asks for, into an offscreen image;
// argument: the palette kind.
template <class Tab> void HandlerAndPaint(benchmark::State& state, void (Tab::*handler)(), PictureBox* Tab::*picture)
{
    UsePalette(state.range(0));
    SilentPrompts prompts;
    Tab tab(prompts);
    PictureBox& box = *(tab.*picture);
    QImage image = Target(box, 1);
    for (auto _ : state) {
        (tab.*handler)();
        box.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(HandlerAndPaint, UpdatePreview, &GhostTab::ctrlGhostUpdatePreview_Click, &GhostTab::ctrlGhostPic)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HandlerAndPaint, RegenerateCliff, &CliffTab::ctrlCliffRegenerate_Click, &CliffTab::ctrlCliffPic)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One paint of each preview at its design size; argument: device pixel
// ratio in tenths.
template <class Tab> void PaintPreview(benchmark::State& state, PictureBox* Tab::*picture)
{
    UsePalette(1);
    SilentPrompts prompts;
    Tab tab(prompts);
    PictureBox& box = *(tab.*picture);
    QImage image = Target(box, static_cast<double>(state.range(0)) / 10.0);
    for (auto _ : state) {
        box.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(PaintPreview, Ghost, &GhostTab::ctrlGhostPic)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPreview, Fade, &FadeTab::ctrlFadePic)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPreview, Cliff, &CliffTab::ctrlCliffPic)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
