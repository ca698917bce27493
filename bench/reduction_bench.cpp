// The colour reduction against its goals, on one core: a 256 x 1152 picture
// to 112 colours in under 150 ms, a 512 x 512 one to 16 in under 100 ms, and
// no slower than ImageMagick's `convert -colors` on the same picture, which
// runs beside it (its time includes writing and reading its files; where
// it is missing its benchmarks say so and skip), and beside pngquant --nofs
// at its default speed (BM_Pngquant, from a PNG made beforehand, with its
// start and files). BM_Reduce's time is what the
// user waits: the reduction and the ΔE2000 figures shown beside it; its
// counters part the two ("reductionMs", "figuresMs"). Each run also reports
// the mean ΔE2000 ("meanDeltaE") so that speed and quality read side by side.

#include "analysis/colour_difference.h"
#include "analysis/colour_reduction.h"
#include "analysis/parallel.h"
#include "support/imagemagick.h"
#include "support/pngquant.h"
#include "support/reduction_pictures.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

double MeanDeltaE(const Image& source, const Image& reduced)
{
    const LabConverter converter;
    double sum = 0;
    for (std::size_t i = 0; i < source.Pixels().size(); ++i)
        sum += DeltaE2000(converter.ToLab(RgbOf(source.Pixels()[i])), converter.ToLab(RgbOf(reduced.Pixels()[i])));
    return sum / static_cast<double>(source.Pixels().size());
}

// On one thread (the goals), or, with threads 0, the figures on every core.
void BM_Reduce(benchmark::State& state, const ReductionPicture& picture, int width, int height, int colours,
               std::size_t threads)
{
    const Image source = picture.make(width, height);
    std::optional<Outcome<ColourReduction>> reduced;
    SetWorkerLimit(threads);
    for (auto _ : state)
        benchmark::DoNotOptimize(reduced.emplace(ReduceColours(source, colours, 0)));
    SetWorkerLimit(0);
    if (!reduced || !*reduced) {
        state.SkipWithError(reduced ? reduced->Message().c_str() : "not run");
        return;
    }
    const ColourReduction& reduction = reduced->Value();
    state.counters["meanDeltaE"] = reduction.meanDeltaE;
    state.counters["reductionMs"] = reduction.milliseconds - reduction.measuringMilliseconds;
    state.counters["figuresMs"] = reduction.measuringMilliseconds;
}

void BM_ImageMagick(benchmark::State& state, const ReductionPicture& picture, int width, int height, int colours)
{
    if (!ImageMagickFound()) {
        state.SkipWithError("ImageMagick's convert is not installed (Debian package imagemagick)");
        return;
    }
    const Image source = picture.make(width, height);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::shared_ptr<const Image> reduced;
    for (auto _ : state)
        reduced = ReduceWithImageMagick(source, colours, folder);
    if (!reduced) {
        state.SkipWithError("convert failed");
        return;
    }
    state.counters["meanDeltaE"] = MeanDeltaE(source, *reduced);
}

// pngquant --nofs at its default speed on the same picture, the PNG made
// beforehand: its time includes its start and its files.
void BM_Pngquant(benchmark::State& state, const ReductionPicture& picture, int width, int height, int colours)
{
    if (!PngquantFound())
        return state.SkipWithError("pngquant or ImageMagick is not installed (Debian packages pngquant, imagemagick)");
    const Image source = picture.make(width, height);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::optional<std::string> png = PngForPngquant(source, folder);
    if (!png)
        return state.SkipWithError("the PNG for pngquant could not be made");
    for (auto _ : state)
        if (!RunPngquant(*png, colours, (folder / "pngquant-out.png").string()))
            return state.SkipWithError("pngquant failed");
    const std::shared_ptr<const Image> reduced = ReduceWithPngquant(source, colours, folder);
    if (reduced)
        state.counters["meanDeltaE"] = MeanDeltaE(source, *reduced);
}

[[maybe_unused]] const bool registered = [] {
    struct Goal {
        int width;
        int height;
        int colours;
    };
    for (const Goal goal : {Goal{256, 1152, 112}, Goal{512, 512, 16}}) {
        for (const ReductionPicture& picture : ReductionPictures()) {
            const std::string name = picture.name + "/" + std::to_string(goal.width) + "x" +
                                     std::to_string(goal.height) + "/" + std::to_string(goal.colours);
            for (const std::size_t threads : {1, 0})
                benchmark::RegisterBenchmark(((threads == 1 ? "BM_Reduce/" : "BM_ReduceAllCores/") + name).c_str(),
                                             BM_Reduce, picture, goal.width, goal.height, goal.colours, threads)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            benchmark::RegisterBenchmark(("BM_ImageMagick/" + name).c_str(), BM_ImageMagick, picture, goal.width,
                                         goal.height, goal.colours)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(3);
            benchmark::RegisterBenchmark(("BM_Pngquant/" + name).c_str(), BM_Pngquant, picture, goal.width, goal.height,
                                         goal.colours)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(3);
        }
    }
    return true;
}();

} // namespace
