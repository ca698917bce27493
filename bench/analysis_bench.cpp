// The analysis at full size: the quality report of one palette with every
// table should take under 60 ms on one thread and under 30 ms on all, the
// ghost opacity search of a table file under 100 ms on one thread. Each runs
// once on one thread ("/1 thread") and once on as many as the processor gives
// ("/all threads"); the time is wall-clock time, the CPU time that of the
// whole process.

#include "analysis/cell_targets.h"
#include "analysis/colour_difference.h"
#include "analysis/parallel.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"
#include "support/sample_palettes.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> GhostFile(const CPalette& palette, bool madeByTheGenerator)
{
    if (madeByTheGenerator)
        return RegenerateTable(TableKind::Ghost, palette, TableSettings{37});
    std::mt19937 random(11);
    std::vector<std::uint8_t> bytes(Describe(TableKind::Ghost).shape.Bytes());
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
    const CPalette palette = SamplePaletteNamed(name);
    OnThreads(state, threads, [&] { benchmark::DoNotOptimize(MakeQualityReport(palette, TableSettings{66})); });
}

void BM_GhostOpacitySearch(benchmark::State& state, const std::string& name, bool madeByTheGenerator,
                           std::size_t threads)
{
    const CPalette palette = SamplePaletteNamed(name);
    const std::vector<std::uint8_t> file = GhostFile(palette, madeByTheGenerator);
    OnThreads(state, threads, [&] { benchmark::DoNotOptimize(FindGhostOpacity(palette, file)); });
}

// The two steps every measured cell needs, over 65536 colours: one plane of
// the colour cube. Each runs by the analysis's own steps and by Little CMS,
// which gives the same bits more slowly.
std::vector<RGB> OnePlaneOfColours()
{
    std::vector<RGB> colours(256 * 256);
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = RGB{std::uint8_t(i >> 8), 128, std::uint8_t(i)};
    return colours;
}

void BM_LabConversion(benchmark::State& state, bool byLittleCms)
{
    const LabConverter converter;
    const std::vector<RGB> colours = OnePlaneOfColours();
    std::vector<LabColour> labs(colours.size());
    for (auto _ : state) {
        if (byLittleCms)
            converter.ToLabByLittleCms(colours, labs);
        else
            converter.ToLab(colours, labs);
        benchmark::DoNotOptimize(labs.data());
    }
}

void BM_DeltaE2000(benchmark::State& state, bool byLittleCms)
{
    const LabConverter converter;
    const std::vector<RGB> colours = OnePlaneOfColours();
    std::vector<LabColour> labs(colours.size());
    converter.ToLab(colours, labs);
    const std::vector<LabColour> against(labs.size(), converter.ToLab(RGB{200, 60, 30}));
    std::vector<double> deltaE(labs.size());
    for (auto _ : state) {
        if (byLittleCms)
            for (std::size_t i = 0; i < labs.size(); ++i)
                deltaE[i] = DeltaE2000ByLittleCms(labs[i], against[i]);
        else
            DeltaE2000(labs, against, deltaE);
        benchmark::DoNotOptimize(deltaE.data());
    }
}

BENCHMARK_CAPTURE(BM_LabConversion, own_steps, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabConversion, by_little_cms, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeltaE2000, own_steps_in_blocks, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeltaE2000, by_little_cms, true)->Unit(benchmark::kMillisecond);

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
        RegisterOnOneAndAllThreads("BM_GhostOpacitySearch/" + palette + "_random_bytes", BM_GhostOpacitySearch, palette,
                                   false);
    }
    return true;
}();

} // namespace
