// Converting pictures into a palette and moving indexed art to a changed
// palette, on one thread. Goals: a 1024 x 1024 picture converted without
// dithering under 50 ms, with Floyd-Steinberg under 100 ms; 500 sprites of
// 64 x 64 under 1 s; the remap of a 1024 x 1024 indexed picture under 10 ms.
// Each row reads its picture from a BMP file and writes the 8-bit BMP, as
// hueloom-cli convert and remap do (without the program's start), beside
// ImageMagick's `convert -remap` on the same files (with its start; where it
// is missing its rows say so and skip).

#include "base/atomic_file.h"
#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "palette/picture_conversion.h"
#include "support/imagemagick.h"
#include "support/reduction_pictures.h"
#include "support/sample_palettes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder()
{
    const fs::path folder = fs::temp_directory_path() / "hueloom-convert-bench";
    fs::create_directories(folder);
    return folder;
}

std::string FileIn(const std::string& name)
{
    return (BenchFolder() / name).string();
}

// The palette as ImageMagick's -remap takes it: a picture of its colours.
std::string PalettePicture(const CPalette& palette)
{
    Image picture(256, 1);
    for (int i = 0; i < 256; ++i)
        picture.SetPixel(i, 0, MakeArgb(255, palette.entries[i].r, palette.entries[i].g, palette.entries[i].b));
    const std::string path = FileIn("palette.bmp");
    if (!WriteImageAsBmp(picture, path))
        return {};
    return path;
}

std::vector<RGB> ColourTable(const CPalette& palette)
{
    return {palette.entries.begin(), palette.entries.end()};
}

// What convert does for one picture once the palette is read and the match
// made: read the file, convert, write the 8-bit BMP.
void ConvertFile(const std::string& in, const std::string& out, const ColourMatch& match,
                 const ConversionChoices& choices, const std::vector<RGB>& table)
{
    const PictureOutcome decoded = DecodeBmpFile(in);
    const Image& image = *decoded.Value();
    const IndexedPicture picture{image.Width(), image.Height(),
                                 ConvertPixels(image.Pixels(), image.Width(), match, choices), table};
    if (!WriteIndexedBmp(picture, out))
        throw std::runtime_error("could not write " + out);
}

CPalette BenchPalette(const benchmark::State& state)
{
    return SamplePaletteNamed(kSamplePaletteNames[state.range(0)]);
}

Image BenchPicture(const benchmark::State& state, int side)
{
    return state.range(1) == 0 ? PhotoLike(side, side) : NoisyTexture(side, side);
}

Dither DitherOf(const benchmark::State& state)
{
    return state.range(2) == 0 ? Dither::None : Dither::FloydSteinberg;
}

// Arguments: palette (0 ramps, 1 random), picture (0 photo-like, 1 noisy
// texture, nearly every pixel a colour of its own), dither (0 none, 1
// Floyd-Steinberg).
void BM_Convert1024(benchmark::State& state)
{
    const CPalette palette = BenchPalette(state);
    const std::string in = FileIn("picture.bmp");
    if (!WriteImageAsBmp(BenchPicture(state, 1024), in))
        return state.SkipWithError("could not write the picture");
    for (auto _ : state) {
        const NearestRgbMatch match(palette.entries);
        ConvertFile(in, FileIn("picture8.bmp"), match, {DitherOf(state), 1, std::nullopt}, ColourTable(palette));
    }
}

void BM_ConvertSprites(benchmark::State& state)
{
    const CPalette palette = BenchPalette(state);
    constexpr int kSprites = 500;
    for (int i = 0; i < kSprites; ++i)
        if (!WriteImageAsBmp(NoisyTexture(64 + i % 2, 64), FileIn("sprite" + std::to_string(i) + ".bmp")))
            return state.SkipWithError("could not write the sprites");
    for (auto _ : state) {
        const NearestRgbMatch match(palette.entries);
        // Put in place 64 at a time, as convert does.
        for (int first = 0; first < kSprites; first += 64) {
            ScopedWriteBatch writes;
            for (int i = first; i < std::min(kSprites, first + 64); ++i)
                ConvertFile(FileIn("sprite" + std::to_string(i) + ".bmp"),
                            FileIn("sprite8-" + std::to_string(i) + ".bmp"), match, {DitherOf(state), 1, std::nullopt},
                            ColourTable(palette));
            if (!writes.Finish().failures.empty())
                return state.SkipWithError("could not write the sprites");
        }
    }
}

// The picture converted to the ramps palette, remapped to the random one.
void BM_Remap1024(benchmark::State& state)
{
    const CPalette from = SamplePaletteNamed("ramps");
    const CPalette to = SamplePaletteNamed("random");
    const std::string in = FileIn("indexed.bmp");
    const NearestRgbMatch fromMatch(from.entries);
    const Image source = PhotoLike(1024, 1024);
    if (!WriteIndexedBmp({1024, 1024, ConvertPixels(source.Pixels(), 1024, fromMatch, {}), ColourTable(from)}, in))
        return state.SkipWithError("could not write the picture");
    for (auto _ : state) {
        const NearestRgbMatch match(to.entries);
        const PaletteTranslation translation = TranslatePalette(from.entries, match);
        std::string error;
        const std::unique_ptr<FileByteSource> file = FileByteSource::Open(in, error);
        IndexedPicture picture = *DecodeBmpIndices(*file).Value();
        for (std::uint8_t& index : picture.indices)
            index = translation[index];
        picture.colours = ColourTable(to);
        if (!WriteIndexedBmp(picture, FileIn("indexed-remapped.bmp")))
            return state.SkipWithError("could not write the picture");
    }
}

// ImageMagick has no remap of indices: it decodes the indexed picture and
// puts its colours into the new palette.
void BM_ImageMagickRemapIndexed1024(benchmark::State& state)
{
    if (!ImageMagickFound())
        return state.SkipWithError("ImageMagick's convert is not installed (Debian package imagemagick)");
    const std::string paletteFile = PalettePicture(SamplePaletteNamed("random"));
    for (auto _ : state)
        if (std::system(("convert -limit thread 1 '" + FileIn("indexed.bmp") + "' -dither None -remap '" + paletteFile +
                         "' -type Palette 'BMP3:" + FileIn("magick-remapped.bmp") + "' 2>/dev/null")
                            .c_str()) != 0)
            return state.SkipWithError("convert failed (run BM_Remap1024 first, which writes its picture)");
}

bool RunImageMagick(const std::string& arguments)
{
    const std::string command = "convert -limit thread 1 " + arguments + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// ImageMagick's -remap on the same pictures and palettes, writing 8-bit BMPs.
void BM_ImageMagickRemap(benchmark::State& state, const std::string& kind)
{
    if (!ImageMagickFound())
        return state.SkipWithError("ImageMagick's convert is not installed (Debian package imagemagick)");
    const CPalette palette = BenchPalette(state);
    std::string inputs;
    if (kind == "sprites") {
        for (int i = 0; i < 500; ++i)
            if (!WriteImageAsBmp(NoisyTexture(64 + i % 2, 64), FileIn("sprite" + std::to_string(i) + ".bmp")))
                return state.SkipWithError("could not write the sprites");
        inputs = "'" + FileIn("sprite%d.bmp[0-499]") + "'";
    } else {
        const std::string in = FileIn("picture.bmp");
        if (!WriteImageAsBmp(BenchPicture(state, 1024), in))
            return state.SkipWithError("could not write the picture");
        inputs = "'" + in + "'";
    }
    const std::string dither = state.range(2) == 0 ? "None" : "FloydSteinberg";
    const std::string paletteFile = PalettePicture(palette);
    const std::string out = FileIn(kind == "sprites" ? "magick-sprite%d.bmp" : "magick-out.bmp");
    for (auto _ : state)
        if (!RunImageMagick(inputs + " -dither " + dither + " -remap '" + paletteFile + "' -type Palette 'BMP3:" + out +
                            "'"))
            return state.SkipWithError("convert failed");
}

void Register()
{
    for (const int palette : {0, 1})
        for (const int picture : {0, 1})
            for (const int dither : {0, 1}) {
                benchmark::RegisterBenchmark("BM_Convert1024", BM_Convert1024)
                    ->Args({palette, picture, dither})
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark("BM_ImageMagickRemap1024", BM_ImageMagickRemap, "picture")
                    ->Args({palette, picture, dither})
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->Iterations(3);
            }
    for (const int palette : {0, 1}) {
        benchmark::RegisterBenchmark("BM_ConvertSprites", BM_ConvertSprites)
            ->Args({palette, 1, 0})
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ImageMagickRemapSprites", BM_ImageMagickRemap, "sprites")
            ->Args({palette, 1, 0})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("BM_Remap1024", BM_Remap1024)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ImageMagickRemapIndexed1024", BM_ImageMagickRemapIndexed1024)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
}

[[maybe_unused]] const bool registered = (Register(), true);

} // namespace
