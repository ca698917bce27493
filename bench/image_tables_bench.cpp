// Importing and generating the image-derived tables at their full sizes:
// a 256 x 1152 BigFade image should take well under 50 ms for both steps, a
// 512 x 512 sky image well under 30 ms.

#include "app/log.h"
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
std::shared_ptr<const Image> ScatteredImage(int width, int height, int colors)
{
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x * 31 + y * 17) % colors;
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
    QuietLog() { SetLogSink([](std::string_view) {}); }
    ~QuietLog() { SetLogSink({}); }
};

void BM_ImportBigFade(benchmark::State& state)
{
    const auto image = ScatteredImage(kBigFadeWidth, kBigFadeHeight, kBigFadeColours);
    CPalette staging;
    BigFadeImport import(staging);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportBigFadeBitmap(image, import));
}
BENCHMARK(BM_ImportBigFade)->Unit(benchmark::kMillisecond);

void BM_ImportBigFadeAllColorsDistinct(benchmark::State& state)
{
    const auto image = AllDistinctImage(kBigFadeWidth, kBigFadeHeight);
    CPalette staging;
    BigFadeImport import(staging);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportBigFadeBitmap(image, import));
}
BENCHMARK(BM_ImportBigFadeAllColorsDistinct)->Unit(benchmark::kMillisecond);

void BM_GenerateBigFade(benchmark::State& state)
{
    const auto image = ScatteredImage(kBigFadeWidth, kBigFadeHeight, kBigFadeColours);
    CPalette staging;
    BigFadeImport import(staging);
    (void)ImportBigFadeBitmap(image, import);
    const CBigFade bigFade;
    const ScratchFile file;
    const QuietLog quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(bigFade.Generate(file.path(), staging, *image));
}
BENCHMARK(BM_GenerateBigFade)->Unit(benchmark::kMillisecond);

void BM_ImportSky(benchmark::State& state)
{
    const auto image = ScatteredImage(kSkySide, kSkySide, kSkyColours);
    CPalette staging;
    SkyImport import(staging);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportSkyBitmap(image, import));
}
BENCHMARK(BM_ImportSky)->Unit(benchmark::kMillisecond);

void BM_ImportSkyAllColorsDistinct(benchmark::State& state)
{
    const auto image = AllDistinctImage(kSkySide, kSkySide);
    CPalette staging;
    SkyImport import(staging);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportSkyBitmap(image, import));
}
BENCHMARK(BM_ImportSkyAllColorsDistinct)->Unit(benchmark::kMillisecond);

void BM_GenerateSky(benchmark::State& state)
{
    const auto image = ScatteredImage(kSkySide, kSkySide, kSkyColours);
    CPalette staging;
    SkyImport import(staging);
    (void)ImportSkyBitmap(image, import);
    const CSky sky;
    const ScratchFile file;
    const QuietLog quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(sky.Generate(file.path(), staging, *image));
}
BENCHMARK(BM_GenerateSky)->Unit(benchmark::kMillisecond);

} // namespace
