// The real table generators with the plain scan against NearestColourSearch,
// per table and sample palette and all four together, plus single queries
// per scan.

#include "allocation_count.h"

#include "palette/colour_search.h"
#include "palette/palette.h"
#include "support/sample_palettes.h"
#include "tables/alpha.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

// The four palette-derived generators, each taking the search to use.
struct TableGenerator {
    const char* name;
    std::size_t bytes;
    void (*generate)(const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search);
};

// The opacity the Ghost tab starts with.
constexpr std::uint8_t kDefaultGhostOpacity = 66;

const std::array<TableGenerator, 4> kTableGenerators{{
    {"Fade", kFadeBytes,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_fade_table(palette, table, search);
     }},
    {"Ghost", kGhostBytes,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_ghost_table(palette, table, kDefaultGhostOpacity, search);
     }},
    {"Cliff", kCliffBytes,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_cliff_fade(palette.Bytes(), table, search);
     }},
    {"Alpha", kAlphaBytes,
     [](const CPalette& palette, std::uint8_t* table, const NearestColourSearch& search) {
         generate_alpha_blocks(palette, kBuiltInAlphaColours, table, search);
     }},
}};

// The plain scan every generator ran before NearestColourSearch, and the
// fast search the generators build by default.
struct SearchChoice {
    const char* name;
    NearestColourSearch (*make)(const CPalette& palette);
};

const std::array<SearchChoice, 2> kSearchChoices{{
    {"plain", [](const CPalette& palette) { return NearestColourSearch(palette.Bytes(), nullptr); }},
    {"fast", [](const CPalette& palette) { return NearestColourSearch(palette.Bytes()); }},
}};

// Allocations since `before`, per iteration of the timed loop.
void CountAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocations"] =
        benchmark::Counter(double(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}

// Each table as the program builds it: one search per table, so the search's
// construction is part of the table's time.
void BM_Tables(benchmark::State& state, std::vector<TableGenerator> generators, SearchChoice search,
               const CPalette& palette)
{
    std::vector<std::vector<std::uint8_t>> tables;
    for (const TableGenerator& generator : generators)
        tables.emplace_back(generator.bytes);
    const std::size_t allocationsBefore = AllocationsSoFar();
    for (auto _ : state)
        for (std::size_t t = 0; t < generators.size(); ++t) {
            generators[t].generate(palette, tables[t].data(), search.make(palette));
            benchmark::DoNotOptimize(tables[t].data());
            benchmark::ClobberMemory();
        }
    CountAllocations(state, allocationsBefore);
}

void BM_Construction(benchmark::State& state, const CPalette& palette)
{
    for (auto _ : state) {
        const NearestColourSearch search(palette.Bytes());
        benchmark::DoNotOptimize(&search);
    }
}

void RegisterTableBenchmarks(const std::vector<SamplePalette>& samples)
{
    const auto registerPair = [](const std::string& name, const std::vector<TableGenerator>& generators,
                                 const SamplePalette& sample) {
        for (const SearchChoice& search : kSearchChoices)
            benchmark::RegisterBenchmark(("BM_" + name + "/" + search.name + "/" + sample.name).c_str(), BM_Tables,
                                         generators, search, sample.palette)
                ->Unit(benchmark::kMillisecond);
    };
    for (const TableGenerator& generator : kTableGenerators)
        for (const SamplePalette& sample : samples)
            registerPair(std::string(generator.name) + "Table", {generator}, sample);
    for (const SamplePalette& sample : samples)
        registerPair("AllFourTables", {kTableGenerators.begin(), kTableGenerators.end()}, sample);
    for (const SamplePalette& sample : samples)
        benchmark::RegisterBenchmark(("BM_Construction/" + sample.name).c_str(), BM_Construction, sample.palette)
            ->Unit(benchmark::kMicrosecond);
}

struct Target {
    std::int32_t r, g, b;
};

// A power of two, so that cycling through the targets costs no division.
constexpr std::size_t kTargetCount = 4096;

// Random targets from low..high per component, all inside the colour cube
// or all outside it.
std::vector<Target> RandomTargets(std::int32_t low, std::int32_t high, bool inCube)
{
    std::mt19937 random(20240613);
    std::uniform_int_distribution<std::int32_t> component(low, high);
    std::vector<Target> targets;
    while (targets.size() < kTargetCount) {
        const Target target{component(random), component(random), component(random)};
        if (InColourCube(target.r, target.g, target.b) == inCube)
            targets.push_back(target);
    }
    return targets;
}

void BM_SingleQuery(benchmark::State& state, const NearestColourSearch& search, const std::vector<Target>& targets)
{
    std::size_t next = 0;
    const std::size_t allocationsBefore = AllocationsSoFar();
    for (auto _ : state) {
        const Target& target = targets[next];
        benchmark::DoNotOptimize(search.Find(target.r, target.g, target.b));
        next = (next + 1) % kTargetCount;
    }
    CountAllocations(state, allocationsBefore);
    state.SetItemsProcessed(state.iterations());
}

void RegisterQueryBenchmarks(const std::vector<SamplePalette>& samples)
{
    // Ghost and alpha targets stay in the cube; fade and cliff ones reach
    // up to 762 and down to -62.
    const std::vector<std::pair<std::string, std::vector<Target>>> targetSets{
        {"in-cube", RandomTargets(0, 255, true)},
        {"beyond-cube", RandomTargets(-64, 767, false)},
    };
    // Registration copies the searches and targets into each benchmark.
    for (const SamplePalette& sample : samples)
        for (const auto& [where, targets] : targetSets) {
            const std::string suffix = "/" + sample.name + "/" + where;
            benchmark::RegisterBenchmark(("BM_SingleQuery/plain" + suffix).c_str(), BM_SingleQuery,
                                         NearestColourSearch(sample.palette.Bytes(), nullptr), targets);
            for (const NamedScan& scan : SupportedScans())
                benchmark::RegisterBenchmark(("BM_SingleQuery/" + std::string(scan.name) + suffix).c_str(),
                                             BM_SingleQuery, NearestColourSearch(sample.palette.Bytes(), scan.scan),
                                             targets);
        }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::vector<SamplePalette> samples = SamplePalettes();
    RegisterTableBenchmarks(samples);
    RegisterQueryBenchmarks(samples);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
