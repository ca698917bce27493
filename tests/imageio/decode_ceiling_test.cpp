/*
 * Runs a table of small files through DecodeImageFile and, where a row is to be accepted,
 * WriteImageAsBmp, both inside RunUnderMemoryCeiling so that reading and writing count against one
 * ceiling. Cases builds the contents in memory, the test writes each to a temporary folder, and
 * the callback turns what happened into a status that is checked outside it. A wrong verdict by
 * the decoder fails a row just as a failed write does.
 */
#include "imageio/image_file_decoder.h"

#include "bmp/memory_ceiling.h"
#include "imageio/crafted_pictures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Pictures of under 1 MB in the formats Qt reads, as large as the pixel limit
// allows or built to cost the decoder the most: each is decoded and written
// as the decode command does, within the memory ceiling, or refused from its
// header.

namespace {

using crafted::Bytes;
using crafted::Encode;
using crafted::Flat;

struct CeilingCase {
    const char* name;
    const char* file;
    Bytes contents;
    // True: the file must decode and then be written as a BMP. False: the decoder must refuse it,
    // and decoding it within the ceiling still fails the row.
    bool accepted;
};

std::string Text(const char* text)
{
    return text;
}

Bytes AsBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::vector<CeilingCase> Cases()
{
    // Encoded once for two rows: f.jpg holds it as it is, h.jpg a copy with other sampling factors
    // in its frame header, so the headers alone decide between accepted and refused.
    const Bytes progressive = Encode(Flat(4096, 4096, QImage::Format_RGB32), "jpeg", true);
    return {
        {"PNG, true colour", "a.png", Encode(Flat(4096, 4096, QImage::Format_RGB32), "png"), true},
        {"PNG, with alpha", "b.png", Encode(Flat(4096, 4096, QImage::Format_ARGB32), "png"), true},
        {"PNG, grey", "c.png", Encode(Flat(4096, 4096, QImage::Format_Grayscale8), "png"), true},
        {"PNG, 16 bits per channel", "d.png", Encode(Flat(4096, 4096, QImage::Format_RGBA64), "png"), false},
        {"JPEG, baseline", "e.jpg", Encode(Flat(4096, 4096, QImage::Format_RGB32), "jpeg"), true},
        {"JPEG, progressive", "f.jpg", progressive, true},
        {"JPEG, progressive grey", "g.jpg", Encode(Flat(4096, 4096, QImage::Format_Grayscale8), "jpeg", true), true},
        {"JPEG, progressive, headers of full-size components", "h.jpg", crafted::FullSampling(progressive), false},
        {"JPEG, its last scan repeated", "i.jpg",
         crafted::RepeatedScans(Encode(Flat(2048, 2048, QImage::Format_RGB32), "jpeg", true), 40000), false},
        {"GIF", "j.gif", crafted::EmptyGif(4096, 4096, 0, false), true},
        {"GIF, transparent", "k.gif", crafted::EmptyGif(4096, 4096, 1, true), true},
        {"GIF restoring the screen", "l.gif", crafted::EmptyGif(4096, 4096, 3, false), false},
        {"PBM", "m.pbm", Encode(Flat(2896, 2896, QImage::Format_Mono), "pbm"), true},
        {"PGM, header only", "n.pgm", AsBytes(Text("P5\n4096 4096\n255\n")), false},
        {"PPM, header only", "o.ppm", AsBytes(Text("P6\n4096 4096\n255\n")), false},
    };
}

TEST(DecodeCeiling, NoSmallFileTakesMoreThanTheCeiling)
{
    HUELOOM_SKIP_WITHOUT_MEMORY_CEILING();
    TempDir dir;
    for (const CeilingCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        // Encode and RepeatedScans give no bytes when they fail. Without this stop, a row that
        // expects a refusal would pass on an empty file.
        ASSERT_FALSE(row.contents.empty());
        EXPECT_LT(row.contents.size(), 1u << 20);
        const std::string path = dir.File(row.file);
        WriteAll(path, row.contents);
        const int status = RunUnderMemoryCeiling(kDecodeMemoryCeiling, [&] {
            const ImageFileOutcome decoded = DecodeImageFile(path);
            if (!decoded)
                return row.accepted ? kOtherOutcome : kAsExpected;
            if (!row.accepted)
                return kOtherOutcome;
            return WriteImageAsBmp(*decoded.Value(), dir.File("out.bmp")).Ok() ? kAsExpected : kWriteFailed;
        });
        EXPECT_EQ(status, kAsExpected);
    }
}

} // namespace
