#include "app/globals.h"
#include "app/palette_usage.h"
#include "palette/sample_palette.h"
#include "ui/main_form.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_editor.h"
#include "ui/tabs/palette_tab.h"
#include "ui/widgets/palette_grid.h"

#include "silent_prompts.h"

#include <QImage>
#include <QLabel>
#include <QUndoStack>
#include <benchmark/benchmark.h>

namespace {

// One edit of the Palette tab's grid as the user makes it: the edit as an
// undo step (the fade rebuilt with it), every tab told of the new palette so
// that the cliff's and the ghost's stale markers show, and the Palette tab
// redrawn into an offscreen image with its grid. The usage line and the
// palette check follow once the redraw is up, as the window queues them.
// Argument: 0 invert 16 entries, 1 a gradient over all 256 in RGB, 2 the same
// in CIE Lab.
void EditMarkersAndRedraw(benchmark::State& state)
{
    g_Palette.entries = SamplePaletteOfRamps();
    g_Fade.UpdateTable(g_Palette);
    SilentPrompts prompts;
    MainForm window(prompts);
    window.tabPage6->ctrlCliffRegenerate_Click();
    window.tabPage5->BuildTable();
    PaletteTab& tab = *window.tabPage4;
    tab.resize(MainForm::kClientWidth, MainForm::kClientHeight);
    QImage image(tab.size(), QImage::Format_RGB32);
    PaletteEdit edit;
    edit.kind = state.range(0) == 0 ? EditKind::Invert : EditKind::Gradient;
    edit.range = state.range(0) == 0 ? PaletteRange{16, 31} : PaletteRange{0, 255};
    edit.lab = state.range(0) == 2;
    tab.ctrlPalettePic->Select(edit.range.first, edit.range.last);
    for (auto _ : state) {
        tab.editor->Make(edit);
        benchmark::DoNotOptimize(window.tabPage6->ctrlCliffStale->isVisibleTo(window.tabPage6));
        benchmark::DoNotOptimize(window.tabPage5->ctrlGhostStale->isVisibleTo(window.tabPage5));
        tab.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        g_Palette.entries = SamplePaletteOfRamps();
        window.undoStack->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(EditMarkersAndRedraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the usage line counts for the selected entry, after an edit or a
// click: the fade, ghost and cliff tables and a BigFade picture of 112
// colours; argument: 1 for colours in runs, as a terrain picture has them, 0
// for neighbours that all differ.
void UsageCounts(benchmark::State& state)
{
    g_Palette.entries = SamplePaletteOfRamps();
    auto picture = std::make_shared<Image>(kBigFadeWidth, kBigFadeHeight);
    for (int y = 0; y < kBigFadeHeight; ++y)
        for (int x = 0; x < kBigFadeWidth; ++x) {
            const int k = state.range(0) ? (y / 11) % 112 : (x * 31 + y * 17) % 112;
            picture->SetPixel(x, y,
                              MakeArgb(255, g_Palette.entries[k].r, g_Palette.entries[k].g, g_Palette.entries[k].b));
        }
    g_BigFadeBitmap = picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(PaletteUsage(g_State));
    g_BigFadeBitmap.reset();
}
BENCHMARK(UsageCounts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
