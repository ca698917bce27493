// Replays the fuzz targets' seeds and every input that once made one fail,
// through the same entry points the fuzzers feed, so that a fixed fault
// cannot come back without a fuzzer.

#include "../../fuzz/image_entries.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

using Entry = std::function<std::string(fuzz::Bytes, const fs::path&)>;

struct FuzzTarget {
    const char* name; // its folder under tests/fuzz_corpus and tests/fuzz_regressions
    Entry entry;
};

const FuzzTarget kTargets[] = {
    {"palette", fuzz::PaletteFile},
    {"fade", fuzz::FadeFile},
    {"ghost", fuzz::GhostFile},
    {"cliff", fuzz::CliffFile},
    {"alpha", fuzz::AlphaFile},
    {"bigfade", fuzz::BigFadeFile},
    {"sky", fuzz::SkyFile},
    {"preset", fuzz::AlphaPreset},
    {"project", fuzz::ProjectFile},
    {"image_bmp", fuzz::ImageBmp},
    {"image_other", fuzz::ImageOther},
    {"bmp_writer", fuzz::BmpWriter},
    {"palette_kinds", fuzz::PaletteKinds},
    // The decode target starts from the pictures of the two image targets.
    {"image_bmp", fuzz::Decode},
    {"image_other", fuzz::Decode},
    // So does the indexed pictures' target.
    {"image_bmp", fuzz::IndexedPictureFile},
    {"image_other", fuzz::IndexedPictureFile},
};

const fs::path kTestsFolder = fs::path(__FILE__).parent_path().parent_path();

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs every file of folder/<target> through its target's entry point.
void Replay(const fs::path& folder, bool skipWhenEmpty)
{
    std::size_t replayed = 0;
    for (const FuzzTarget& target : kTargets) {
        for (const fs::path& file : FilesIn(folder / target.name)) {
            SCOPED_TRACE(file.string());
            TempDir scratch;
            EXPECT_EQ(target.entry(ReadAll(file.string()), scratch.path()), "");
            ++replayed;
        }
    }
    if (replayed == 0 && skipWhenEmpty)
        GTEST_SKIP() << "no inputs under " << folder.string() << " yet";
    EXPECT_GT(replayed, 0u) << "no inputs under " << folder.string();
}

TEST(FuzzRegressions, SeedsRunClean)
{
    Replay(kTestsFolder / "fuzz_corpus", false);
}

TEST(FuzzRegressions, InputsThatOnceFailedRunClean)
{
    Replay(kTestsFolder / "fuzz_regressions", true);
}

} // namespace
