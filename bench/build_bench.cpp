#include "app/generate_everything.h"
#include "app/project.h"
#include "base/log.h"
#include "bmp/bmp_writer.h"
#include "support/sample_palettes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A picture whose colours are the palette's entries first..first+count-1,
// so that its import is accepted.
std::shared_ptr<Image> PictureOfEntries(const CPalette& palette, int width, int height, int first, int count)
{
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const RGB c = palette.entries[first + (x / 2 + y) % count];
            image->SetPixel(x, y, MakeArgb(255, c.r, c.g, c.b));
        }
    return image;
}

// A project with both pictures, as a mod keeps it: the palette, the two
// pictures and the project file in one folder.
fs::path WriteProjectFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    const CPalette palette = RandomPalette();
    (void)WritePaletteFile(palette, (folder / "pal.dat").string());
    (void)WriteImageAsBmp(*PictureOfEntries(palette, 256, 1152, 0, 112), (folder / "bigfade.bmp").string());
    (void)WriteImageAsBmp(*PictureOfEntries(palette, 512, 512, 112, 16), (folder / "sky.bmp").string());
    const fs::path file = folder / "mod.hueloom";
    std::ofstream(file)
        << R"({"format": 1, "palette": "pal.dat", "bigfade": "bigfade.bmp", "sky": "sky.bmp", "index": "1"})";
    return file;
}

// What hueloom-cli build does after its start: read the project, load it,
// write the seven files, in a project folder under base. On a disk the time
// includes syncing the files and their folder; in memory (tmpfs) a sync
// costs nothing, so the difference between the two is what durability costs.
void BuildProjectWithBothPictures(benchmark::State& state, const fs::path& base)
{
    std::error_code error;
    if (!fs::is_directory(base, error)) {
        state.SkipWithError(("no folder " + base.string()).c_str());
        return;
    }
    const fs::path folder = base / ("hueloom-build-bench-" + std::to_string(getpid()));
    const fs::path file = WriteProjectFolder(folder);
    const std::string out = (folder / "output-files").string();
    fs::create_directories(out);
    ScopedLogCapture quiet;
    for (auto _ : state) {
        const Project project = ReadProject(file).Value();
        const Outcome<> applied = ApplyProject(project, file);
        const Outcome<EverythingWritten> outcome = GenerateEverything(
            {project.index, out, std::uint8_t(project.opacity), true, project.addColours}, [](const std::string&) {});
        if (!applied || !outcome || !outcome.Value().allWritten || outcome.Value().files.size() != 7)
            state.SkipWithError("the project did not build");
        quiet.Clear();
    }
    fs::remove_all(folder);
}
BENCHMARK_CAPTURE(BuildProjectWithBothPictures, OnDisk, fs::temp_directory_path())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildProjectWithBothPictures, InMemory, fs::path("/dev/shm"))->Unit(benchmark::kMillisecond);

} // namespace
