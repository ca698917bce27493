// Importing and generating the image-derived tables at their full sizes:
// a 256 x 1152 BigFade image should take well under 50 ms for both steps, a
// 512 x 512 sky image well under 30 ms.

#include "base/log.h"
#include "bmp/image.h"
#include "tables/bigfade.h"
#include "tables/bigfade_import.h"
#include "tables/sky.h"
#include "tables/sky_import.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Colours spread over the picture so that neighbouring pixels differ, unlike
// the long runs of a real BigFade image.
std::shared_ptr<const Image> ScatteredImage(int width, int height, int colours)
{
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x * 31 + y * 17) % colours;
            image->SetPixel(x, y, MakeArgb(255, std::uint8_t(k), std::uint8_t(255 - k), std::uint8_t(k * 3)));
        }
    }
    return image;
}

// Every pixel a colour of its own: the most a colour count has to hold.
std::shared_ptr<const Image> AllDistinctImage(int width, int height)
{
    auto image = std::make_shared<Image>(width, height);
    for (std::size_t i = 0; i < image->Pixels().size(); ++i)
        image->Pixels()[i] = 0xFF000000u | std::uint32_t(i * 2654435761u % 0x1000000u);
    return image;
}

// A file in the temporary folder, removed afterwards.
class ScratchFile {
public:
    ScratchFile()
        : path_((std::filesystem::temp_directory_path() / ("hueloom-bench-" + std::to_string(getpid()) + ".dat"))
                    .string())
    {
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Keeps the "Generated" lines of every iteration out of the results.
class QuietLog {
public:
    QuietLog()
    {
        SetLogSink([](LogSeverity, std::string_view) {});
    }
    ~QuietLog() { SetLogSink({}); }
};

// What the benchmarks need of each image-derived table.
struct BigFade {
    using Import = BigFadeImport;
    using Table = CBigFade;
    static constexpr int kWidth = kBigFadeWidth;
    static constexpr int kHeight = kBigFadeHeight;
    static constexpr int kColours = kBigFadeColours;
    static constexpr auto ImportBitmap = &ImportBigFadeBitmap;
};

struct Sky {
    using Import = SkyImport;
    using Table = CSky;
    static constexpr int kWidth = kSkySide;
    static constexpr int kHeight = kSkySide;
    static constexpr int kColours = kSkyColours;
    static constexpr auto ImportBitmap = &ImportSkyBitmap;
};

template <class Kind> std::shared_ptr<const Image> ScatteredImageOf()
{
    return ScatteredImage(Kind::kWidth, Kind::kHeight, Kind::kColours);
}

template <class Kind> void ImportEachIteration(benchmark::State& state, const std::shared_ptr<const Image>& image)
{
    CPalette staging;
    typename Kind::Import import(staging);
    for (auto _ : state)
        benchmark::DoNotOptimize(Kind::ImportBitmap(image, import));
}

template <class Kind> void BM_Import(benchmark::State& state)
{
    ImportEachIteration<Kind>(state, ScatteredImageOf<Kind>());
}

template <class Kind> void BM_ImportAllColoursDistinct(benchmark::State& state)
{
    ImportEachIteration<Kind>(state, AllDistinctImage(Kind::kWidth, Kind::kHeight));
}

template <class Kind> void BM_Generate(benchmark::State& state)
{
    const auto image = ScatteredImageOf<Kind>();
    CPalette staging;
    typename Kind::Import import(staging);
    (void)Kind::ImportBitmap(image, import);
    const typename Kind::Table table;
    const ScratchFile file;
    const QuietLog quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Generate(file.path(), staging, *image));
}

BENCHMARK_TEMPLATE(BM_Import, BigFade)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ImportAllColoursDistinct, BigFade)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Generate, BigFade)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Import, Sky)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ImportAllColoursDistinct, Sky)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Generate, Sky)->Unit(benchmark::kMillisecond);

} // namespace
