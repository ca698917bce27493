// One libFuzzer target: HUELOOM_FUZZ_ENTRY names the entry point it feeds.

#include "image_entries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// A folder of this process's own for the files the entry points write; in
// memory where the system offers it, since every run writes some.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "hueloom-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("hueloom fuzz: cannot create a scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder scratch;
    const std::string problem = fuzz::HUELOOM_FUZZ_ENTRY(fuzz::Bytes(data, size), scratch.path());
    if (!problem.empty()) {
        std::fprintf(stderr, "hueloom fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
