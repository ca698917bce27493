// Plain scan against NearestColorSearch on the generators' own query
// streams, per table and sample palette, plus single queries per scan.

#include "allocation_count.h"
#include "table_queries.h"

#include "palette/color_search.h"
#include "palette/palette.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// The search every generator made before NearestColorSearch.
class PlainSearch {
public:
    // Only the pointer is kept, so the palette's bytes must outlive this object and each copy of
    // it, including the copies held by registered benchmarks.
    explicit PlainSearch(const std::uint8_t* palette) : palette_(palette) {}
    std::uint8_t Find(std::int32_t r, std::int32_t g, std::int32_t b) const
    {
        return FindColor(palette_, r, g, b, 0, 255);
    }

private:
    const std::uint8_t* palette_;
};

// One table as its generator builds it: one search object, then one Find
// per byte, so the search's construction is part of the table's time.
template <class Search>
void BuildTable(TableKind kind, const std::uint8_t* palette, std::uint8_t* table)
{
    // Search is PlainSearch or NearestColorSearch; both are built from the palette bytes alone and
    // answer through Find, so one template times either.
    const Search search(palette);
    ForEachTableQuery(kind, palette, [&](std::size_t offset, std::int32_t r, std::int32_t g, std::int32_t b) {
        table[offset] = search.Find(r, g, b);
    });
}

// Allocations since `before`, per iteration of the timed loop.
void CountAllocations(benchmark::State& state, std::size_t before)
{
    // kAvgIterations divides the difference by the iteration count: 8 allocations over 4
    // iterations show as 2. The right side is evaluated before the counter is inserted, so that
    // insertion's own allocation is not counted.
    state.counters["allocations"] =
        benchmark::Counter(double(AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}

template <class Search>
void BM_Tables(benchmark::State& state, std::vector<TableKind> kinds, const CPalette& palette)
{
    std::vector<std::vector<std::uint8_t>> tables;
    // The buffers are sized here, before the count and the clock start, and every iteration
    // overwrites them.
    for (TableKind kind : kinds)
        tables.emplace_back(TableBytes(kind));
    const std::size_t allocationsBefore = AllocationsSoFar();
    for (auto _ : state)
        for (std::size_t t = 0; t < kinds.size(); ++t) {
            BuildTable<Search>(kinds[t], palette.Bytes(), tables[t].data());
            benchmark::DoNotOptimize(tables[t].data());
            // Together with the escaped pointer above, this makes the compiler treat the table's
            // bytes as read, so it cannot drop the writes being timed.
            benchmark::ClobberMemory();
        }
    CountAllocations(state, allocationsBefore);
}

// The name is both the file's stem in the palette folder and the last part of the table
// benchmarks' names.
struct SamplePalette {
    std::string name;
    CPalette palette;
};

std::vector<SamplePalette> LoadSamplePalettes()
{
    std::vector<SamplePalette> samples;
    for (const char* name : {"ramps", "random", "duplicates"}) {
        SamplePalette sample{name, CPalette()};
        // All or nothing: one palette that fails to load gives an empty list, even if earlier ones
        // loaded.
        if (!sample.palette.Load(std::string(HUELOOM_PALETTES_DIR) + "/" + name + ".dat"))
            return {};
        samples.push_back(sample);
    }
    return samples;
}

void BM_Construction(benchmark::State& state, const CPalette& palette)
{
    for (auto _ : state) {
        const NearestColorSearch search(palette.Bytes());
        benchmark::DoNotOptimize(&search);
    }
}

void RegisterTableBenchmarks(const std::vector<SamplePalette>& samples)
{
    // Registers the same work under two names that differ only in the search, such as
    // BM_AllFourTables/plain/ramps and BM_AllFourTables/fast/ramps.
    const auto registerPair = [](const std::string& name, std::vector<TableKind> kinds, const SamplePalette& sample) {
        benchmark::RegisterBenchmark(("BM_" + name + "/plain/" + sample.name).c_str(), BM_Tables<PlainSearch>,
                                     kinds, sample.palette);
        benchmark::RegisterBenchmark(("BM_" + name + "/fast/" + sample.name).c_str(),
                                     BM_Tables<NearestColorSearch>, kinds, sample.palette);
    };
    for (TableKind kind : kAllTables)
        for (const SamplePalette& sample : samples)
            registerPair(std::string(TableName(kind)) + "Table", {kind}, sample);
    // One iteration here builds every table in turn, so its time is that of the whole set.
    for (const SamplePalette& sample : samples)
        registerPair("AllFourTables", {kAllTables.begin(), kAllTables.end()}, sample);
    for (const SamplePalette& sample : samples)
        benchmark::RegisterBenchmark(("BM_Construction/" + sample.name).c_str(), BM_Construction, sample.palette);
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
    // The fixed seed gives every search and every run the same targets, which keeps their times
    // comparable.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<std::int32_t> component(low, high);
    std::vector<Target> targets;
    // Draws until enough triples fall on the wanted side. From -64..767 about 3 in 100 triples
    // have all components in 0..255, so few are thrown away. A range with no triple on the wanted
    // side would loop forever.
    while (targets.size() < kTargetCount) {
        const Target target{component(random), component(random), component(random)};
        if (InColourCube(target.r, target.g, target.b) == inCube)
            targets.push_back(target);
    }
    return targets;
}

// Times Find alone, as the search is built before registration. targets must hold at least
// kTargetCount entries, because the index wraps at that constant and not at the vector's size:
// 4095 is followed by 0.
template <class Search>
void BM_SingleQuery(benchmark::State& state, const Search& search, const std::vector<Target>& targets)
{
    std::size_t next = 0;
    const std::size_t allocationsBefore = AllocationsSoFar();
    for (auto _ : state) {
        const Target& target = targets[next];
        benchmark::DoNotOptimize(search.Find(target.r, target.g, target.b));
        next = (next + 1) % kTargetCount;
    }
    CountAllocations(state, allocationsBefore);
    // One query per iteration, so the reported items per second are queries per second.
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
            // The copied PlainSearch still points to the bytes of the caller's sample, so samples
            // must stay alive and unchanged until the benchmarks have run.
            benchmark::RegisterBenchmark(("BM_SingleQuery/plain" + suffix).c_str(), BM_SingleQuery<PlainSearch>,
                                         PlainSearch(sample.palette.Bytes()), targets);
            for (const NamedScan& scan : SupportedScans())
                benchmark::RegisterBenchmark(("BM_SingleQuery/" + std::string(scan.name) + suffix).c_str(),
                                             BM_SingleQuery<NearestColorSearch>,
                                             NearestColorSearch(sample.palette.Bytes(), scan.scan), targets);
        }
}

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv first, so that the next check sees only what it
    // did not recognise.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::vector<SamplePalette> samples = LoadSamplePalettes();
    // Not an early exit: with no samples both registrations below loop over nothing, and the
    // program still returns 0.
    if (samples.empty())
        std::fprintf(stderr, "No sample palettes in %s: nothing to measure.\n", HUELOOM_PALETTES_DIR);
    RegisterTableBenchmarks(samples);
    RegisterQueryBenchmarks(samples);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
