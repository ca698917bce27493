// The analysis at full size: the quality report of one palette with every
// table should take under 50 ms, the ghost opacity search of a table file
// under 100 ms, both on one thread. Each runs once on one thread ("/1
// thread") and once on as many as the processor gives ("/all threads"); the
// time is wall-clock time, the CPU time that of the whole process.

#include "analysis/cell_targets.h"
#include "analysis/parallel.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// The palettes are made here, so that the figures need no sample files.
// "ramps": sixteen ramps of sixteen shades, dark to light, entry 0 black,
// the last ramp grey; shaped like a game's palette.
CPalette RampsPalette()
{
    constexpr int kHues[15][3] = {{255, 40, 40},  {255, 120, 40}, {255, 200, 40}, {200, 255, 40}, {120, 255, 40},
                                  {40, 255, 40},  {40, 255, 120}, {40, 255, 200}, {40, 200, 255}, {40, 120, 255},
                                  {40, 40, 255},  {120, 40, 255}, {200, 40, 255}, {255, 40, 200}, {255, 40, 120}};
    CPalette palette;
    for (int ramp = 0; ramp < 16; ++ramp) {
        for (int shade = 0; shade < 16; ++shade) {
            const auto component = [&](int k) {
                return static_cast<std::uint8_t>(ramp == 15 ? 17 * shade : kHues[ramp][k] * shade / 15);
            };
            palette.entries[16 * ramp + shade] = RGB{component(0), component(1), component(2)};
        }
    }
    return palette;
}

// "random": 256 colours from a fixed seed.
CPalette RandomPalette()
{
    std::mt19937 random(5);
    CPalette palette;
    for (RGB& entry : palette.entries)
        entry = RGB{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random())};
    return palette;
}

CPalette PaletteNamed(const std::string& name)
{
    return name == "ramps" ? RampsPalette() : RandomPalette();
}

// A file the generator made at 37, or bytes no opacity reproduces, where
// the counts stop late.
std::vector<std::uint8_t> GhostFile(const CPalette& palette, bool madeByTheGenerator)
{
    if (madeByTheGenerator)
        return RegenerateTable(TableKind::Ghost, palette, 37);
    std::mt19937 random(11);
    std::vector<std::uint8_t> bytes(ShapeOf(TableKind::Ghost).Bytes());
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// Runs the measured loop with the analysis fixed to threads (0: all cores).
template <typename Work> void OnThreads(benchmark::State& state, std::size_t threads, Work work)
{
    SetWorkerLimit(threads);
    for (auto _ : state)
        work();
    SetWorkerLimit(0);
}

void BM_QualityReport(benchmark::State& state, const std::string& name, std::size_t threads)
{
    const CPalette palette = PaletteNamed(name);
    OnThreads(state, threads, [&] { benchmark::DoNotOptimize(MakeQualityReport(palette, 66)); });
}

void BM_GhostOpacitySearch(benchmark::State& state, const std::string& name, bool madeByTheGenerator,
                           std::size_t threads)
{
    const CPalette palette = PaletteNamed(name);
    const std::vector<std::uint8_t> file = GhostFile(palette, madeByTheGenerator);
    OnThreads(state, threads, [&] { benchmark::DoNotOptimize(FindGhostOpacity(palette, file)); });
}

// Registers the benchmark twice, on one thread and on all.
template <typename Function, typename... Arguments>
void RegisterOnOneAndAllThreads(const std::string& name, Function function, Arguments... arguments)
{
    for (const std::size_t threads : {std::size_t(1), std::size_t(0)})
        benchmark::RegisterBenchmark((name + (threads == 1 ? "/1 thread" : "/all threads")).c_str(), function,
                                     arguments..., threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string palette : {"ramps", "random"}) {
        RegisterOnOneAndAllThreads("BM_QualityReport/" + palette, BM_QualityReport, palette);
        RegisterOnOneAndAllThreads("BM_GhostOpacitySearch/" + palette + "_made_at_37", BM_GhostOpacitySearch, palette,
                                   true);
        RegisterOnOneAndAllThreads("BM_GhostOpacitySearch/" + palette + "_random_bytes", BM_GhostOpacitySearch,
                                   palette, false);
    }
    return true;
}();

} // namespace
