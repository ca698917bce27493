// The BMP files of under 1 MB that cost the reader and the writer the most:
// each is decoded from its file and written as the decode command writes
// it. Every one should take well under a second; the memory they take is
// checked by tests/bmp/bmp_decode_ceiling_test.cpp.

// Inlined here, the builder's growing of an empty file draws false bounds
// warnings from GCC 12.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
#include "../tests/bmp/bmp_file_builder.h"
#include "../tests/bmp/costly_bmps.h"
#include "../tests/bmp/memory_ceiling.h"
#include "bmp/bmp_reader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A file in the temporary folder, removed afterwards.
class ScratchFile {
public:
    ScratchFile(const std::string& suffix, const Bytes& contents)
        : path_((std::filesystem::temp_directory_path() / ("hueloom-bench-" + std::to_string(getpid()) + suffix))
                    .string())
    {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(contents.data()), std::streamsize(contents.size()));
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void BM_DecodeAndWrite(benchmark::State& state, const Bytes& file)
{
    const ScratchFile in(".bmp", file);
    const ScratchFile out(".out.bmp", {});
    for (auto _ : state) {
        const PictureOutcome decoded = DecodeBmpFile(in.path());
        if (!decoded) {
            state.SkipWithError(decoded.Message().c_str());
            break;
        }
        benchmark::DoNotOptimize(WriteImageAsBmp(*decoded.Value(), out.path()).Ok());
    }
}

BENCHMARK_CAPTURE(BM_DecodeAndWrite, Rle8OneRowEndCodesOnly, BuildBmp(Rle(8, 16777216, 1, kEndOfBitmap)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAndWrite, Rle8OneColumnEndCodesOnly, BuildBmp(Rle(8, 1, 16777216, kEndOfBitmap)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAndWrite, Rle8FullRuns4096, BuildBmp(Rle(8, 4096, 4096, FullRuns(4096, 4096))))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAndWrite, OneBitRowOfAMegabyte, BuildBmp(OneBit(8386560, 1)))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeAndWrite, OneBitColumnOfAMegabyte, BuildBmp(OneBit(1, 262000)))
    ->Unit(benchmark::kMillisecond);

} // namespace
