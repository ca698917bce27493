// The analysis at full size: the quality report of one palette with every
// table should take under 50 ms, the ghost opacity search of a table file
// under 100 ms. Both run on several threads, so the time is wall-clock time
// and the CPU time that of the whole process.

#include "analysis/cell_targets.h"
#include "analysis/quality_report.h"
#include "analysis/table_compare.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <string>

namespace {

std::optional<CPalette> SamplePalette(const std::string& name)
{
    CPalette palette;
    if (!palette.Load(std::string(HUELOOM_PALETTES_DIR) + "/" + name + ".dat"))
        return std::nullopt;
    return palette;
}

void BM_QualityReport(benchmark::State& state, const std::string& name)
{
    const std::optional<CPalette> palette = SamplePalette(name);
    if (!palette) {
        state.SkipWithError("sample palette not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeQualityReport(*palette, 66));
}

// A file the generator made at 37, and bytes no opacity reproduces, where
// no count stops early.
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

void BM_GhostOpacitySearch(benchmark::State& state, const std::string& name, bool madeByTheGenerator)
{
    const std::optional<CPalette> palette = SamplePalette(name);
    if (!palette) {
        state.SkipWithError("sample palette not found");
        return;
    }
    const std::vector<std::uint8_t> file = GhostFile(*palette, madeByTheGenerator);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindGhostOpacity(*palette, file));
}

BENCHMARK_CAPTURE(BM_QualityReport, ramps, std::string("ramps"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_QualityReport, random, std::string("random"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_QualityReport, duplicates, std::string("duplicates"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_GhostOpacitySearch, ramps_made_at_37, std::string("ramps"), true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_GhostOpacitySearch, random_made_at_37, std::string("random"), true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_GhostOpacitySearch, ramps_random_bytes, std::string("ramps"), false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_GhostOpacitySearch, random_random_bytes, std::string("random"), false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
