// The Look window's redraw: the 512 x 512 built-in scene with all three
// layers on, painted into an offscreen image as the screen would get it,
// while the shape is dragged. Goal: under 8 ms, so that it follows the mouse.

#include "app/globals.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows/look_window.h"

#include "silent_prompts.h"

#include <QImage>
#include <QSpinBox>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Argument 0: the device pixel ratio in tenths.
void BM_LookRedrawAllLayers(benchmark::State& state)
{
    std::mt19937 random(7);
    for (RGB& entry : g_Palette.entries)
        entry = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
    g_Fade.UpdateTable(g_Palette);
    g_Ghost.UpdateTable(g_Palette, 66);
    SilentPrompts prompts;
    LookWindow look(
        prompts, [] { return std::uint8_t(66); }, nullptr);
    PictureBox& box = *look.ctrlLookPic;
    const double ratio = static_cast<double>(state.range(0)) / 10.0;
    QImage image(qRound(box.width() * ratio), qRound(box.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    int step = 0;
    for (auto _ : state) {
        look.ctrlLookOverX->setValue(100 + step++ % 200); // the shape dragged by one pixel
        box.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LookRedrawAllLayers)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
