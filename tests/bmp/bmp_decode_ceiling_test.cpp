#include "bmp/bmp_reader.h"

// Inlined here, the builder's growing of an empty file draws a false
// bounds warnings from GCC 12.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
#include "bmp/bmp_file_builder.h"
#include "bmp/costly_bmps.h"
#include "bmp/memory_ceiling.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// BMP files of under 1 MB whose pictures are as large as the pixel limit
// allows, in the shapes that cost a reader the most: one row, one column,
// RLE data of nothing but an end code, runs, deltas, 1-bit pixels.

namespace {

struct CeilingCase {
    const char* name;
    Bytes file;
    int width, height; // 0 x 0: refused
    std::string reason;
};

std::vector<CeilingCase> Cases()
{
    BmpLayout truncated;
    truncated.width = 4096;
    truncated.height = 4096;
    truncated.pixels.assign(1000, 7);
    return {
        {"RLE8 of one row, only the end codes", BuildBmp(Rle(8, 16777216, 1, kEndOfBitmap)), 16777216, 1, {}},
        {"RLE8 of one column, only the end codes", BuildBmp(Rle(8, 1, 16777216, kEndOfBitmap)), 1, 16777216, {}},
        {"RLE4 of 4096 x 4096, only the end codes", BuildBmp(Rle(4, 4096, 4096, kEndOfBitmap)), 4096, 4096, {}},
        {"RLE8 of 4096 x 4096, every pixel set by runs",
         BuildBmp(Rle(8, 4096, 4096, FullRuns(4096, 4096))),
         4096,
         4096,
         {}},
        {"RLE8 of one column, deltas to the top",
         BuildBmp(Rle(8, 1, 16777216, DeltasToTheTop(16777216))),
         1,
         16777216,
         {}},
        {"1 bit, one row of a megabyte", BuildBmp(OneBit(8386560, 1)), 8386560, 1, {}},
        {"1 bit, one column of a megabyte", BuildBmp(OneBit(1, 262000)), 1, 262000, {}},
        {"24 bits of 4096 x 4096, cut short", BuildBmp(truncated), 0, 0,
         "truncated pixel data (the file has 1054 of the 50331702 bytes needed)"},
    };
}

TEST(BmpDecodeCeiling, NoSmallFileTakesMoreThanTheCeiling)
{
    HUELOOM_SKIP_WITHOUT_MEMORY_CEILING();
    TempDir dir;
    for (const CeilingCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        EXPECT_LT(row.file.size(), 1u << 20);
        const std::string path = dir.File("picture.bmp");
        WriteAll(path, row.file);
        const int status = RunUnderMemoryCeiling(kDecodeMemoryCeiling, [&] {
            const PictureOutcome decoded = DecodeBmpFile(path);
            if (!decoded)
                return decoded.Message() == row.reason ? kAsExpected : kOtherOutcome;
            if (decoded.Value()->Width() != row.width || decoded.Value()->Height() != row.height)
                return kOtherOutcome;
            return WriteImageAsBmp(*decoded.Value(), dir.File("out.bmp")).Ok() ? kAsExpected : kWriteFailed;
        });
        EXPECT_EQ(status, kAsExpected);
    }
}

} // namespace
