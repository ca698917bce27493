#include "app/generate_everything.h"
#include "app/globals.h"
#include "base/log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A palette of distinct colours and images whose colours are its BigFade and
// sky ranges, so both imports are accepted.
void PrepareState()
{
    std::mt19937 random(7);
    for (RGB& entry : g_Palette.entries)
        entry = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
    auto bigfade = std::make_shared<Image>(256, 1152);
    for (int y = 0; y < 1152; ++y)
        for (int x = 0; x < 256; ++x) {
            const RGB c = g_Palette.entries[(x + y) % 112];
            bigfade->SetPixel(x, y, MakeArgb(255, c.r, c.g, c.b));
        }
    auto sky = std::make_shared<Image>(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const RGB c = g_Palette.entries[112 + (x / 32 + y) % 16];
            sky->SetPixel(x, y, MakeArgb(255, c.r, c.g, c.b));
        }
    g_BigFadeBitmap = bigfade;
    g_SkyBitmap = sky;
    g_Cliff.Generate(g_Palette);
}

// The seven files of Generate everything with both bitmaps, without dialogs,
// into a folder under base. On a disk the time includes syncing the files
// and their folder; in memory (tmpfs) a sync costs nothing, so the difference
// between the two is what durability costs.
void GenerateEverythingWithBothBitmaps(benchmark::State& state, const fs::path& base)
{
    std::error_code error;
    if (!fs::is_directory(base, error)) {
        state.SkipWithError(("no folder " + base.string()).c_str());
        return;
    }
    PrepareState();
    const fs::path folder = base / ("hueloom-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    ScopedLogCapture quiet;
    for (auto _ : state) {
        const Outcome<EverythingWritten> outcome =
            GenerateEverything({"1", folder.string(), 66}, [](const std::string&) {});
        benchmark::DoNotOptimize(outcome.Ok());
        quiet.Clear();
    }
    fs::remove_all(folder);
}
BENCHMARK_CAPTURE(GenerateEverythingWithBothBitmaps, OnDisk, fs::temp_directory_path())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateEverythingWithBothBitmaps, InMemory, fs::path("/dev/shm"))->Unit(benchmark::kMillisecond);

} // namespace
