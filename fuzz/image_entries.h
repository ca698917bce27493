#pragma once

// The entry points of the image fuzz targets: arbitrary bytes as a picture
// file, decoded as the window and the command line decode it, then used as
// they use it. Same contract as core_entries.h.

#include "core_entries.h"

#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "imageio/image_file_decoder.h"
#include "imageio/indexed_picture_file.h"
#include "imageio/palette_pictures.h"
#include "palette/picture_conversion.h"
#include "tables/bigfade_import.h"
#include "tables/cliff_bitmap.h"
#include "tables/sky_import.h"

namespace fuzz {

// Both imports and the cliff conversion, as the window's BigFade, Sky and
// Cliff tabs use a picture.
inline std::string UseImage(const std::shared_ptr<const Image>& image)
{
    CPalette bigFadeStaging;
    BigFadeImport bigFade(bigFadeStaging);
    const ImportOutcome bigFadeOutcome = ImportBigFadeBitmap(image, bigFade);
    if ((bigFadeOutcome.result == ImportResult::Accepted) != (bigFade.colours.size() == kBigFadeColours - 1))
        return "a BigFade import staged " + std::to_string(bigFade.colours.size()) + " colours";

    CPalette skyStaging;
    SkyImport sky(skyStaging);
    const ImportOutcome skyOutcome = ImportSkyBitmap(image, sky);
    if (skyOutcome.result == ImportResult::Accepted && (!sky.colours || sky.colours->size() > kSkyColours))
        return "an accepted sky import holds more than 16 colours";

    CCliff cliff;
    const bool bigEnough = image->Width() >= kCliffWidth && image->Height() >= kCliffHeight;
    if (ConvertCliffBitmap(*image, RampPalette(), cliff).Ok() != bigEnough)
        return "the cliff conversion took a picture it should refuse, or refused a good one";
    return {};
}

// What any decode must give: a picture within the limit, or a refusal that
// names the file.
inline std::string CheckDecode(const ImageFileOutcome& decoded, const std::string& path)
{
    if (!decoded)
        return decoded.Message().rfind(path + ": ", 0) == 0 && decoded.Message().size() > path.size() + 2
                   ? std::string()
                   : "a refusal that does not name the file and a reason: " + decoded.Message();
    const Image& image = *decoded.Value();
    if (image.Width() <= 0 || image.Height() <= 0 || ExceedsPixelLimit(image.Width(), image.Height()))
        return "a decoded picture of " + std::to_string(image.Width()) + " x " + std::to_string(image.Height());
    return {};
}

// BMP files, through the strict reader both from memory and from the file
// the program opens; the two must agree.
inline std::string ImageBmp(Bytes bytes, const std::filesystem::path& scratch)
{
    if (!HasBmpSignature(bytes))
        return {};
    ScopedLogCapture quiet;
    const PictureOutcome inMemory = DecodeBmp(bytes);
    const std::string path = SaveInput(bytes, scratch);
    const ImageFileOutcome fromFile = DecodeImageFile(path);
    if (std::string problem = CheckDecode(fromFile, path); !problem.empty())
        return problem;
    if (!inMemory || !fromFile)
        return !inMemory && !fromFile && fromFile.Message() == path + ": " + inMemory.Message()
                   ? std::string()
                   : "reading from memory and from the file disagree: '" + inMemory.Message() + "' against '" +
                         fromFile.Message() + "'";
    if (inMemory.Value()->Width() != fromFile.Value()->Width() ||
        inMemory.Value()->Pixels() != fromFile.Value()->Pixels())
        return "reading from memory and from the file give different pixels";
    return UseImage(fromFile.Value());
}

// Every other format, through Qt's readers.
inline std::string ImageOther(Bytes bytes, const std::filesystem::path& scratch)
{
    if (HasBmpSignature(bytes))
        return {};
    ScopedLogCapture quiet;
    const std::string path = SaveInput(bytes, scratch);
    const ImageFileOutcome decoded = DecodeImageFile(path);
    if (std::string problem = CheckDecode(decoded, path); !problem.empty())
        return problem;
    return decoded ? UseImage(decoded.Value()) : std::string();
}

// What hueloom-cli decode does with any picture: decoded, written as a 24-bit
// BMP with alpha dropped, and that BMP read back by the strict reader, which
// must give the same colours.
inline std::string Decode(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    const std::string path = SaveInput(bytes, scratch);
    const ImageFileOutcome decoded = DecodeImageFile(path);
    if (std::string problem = CheckDecode(decoded, path); !problem.empty() || !decoded)
        return problem;
    const Image& image = *decoded.Value();
    const std::string out = (scratch / "decoded.bmp").string();
    if (!WriteImageAsBmp(image, out))
        return "the decoded picture was not written";
    const PictureOutcome written = DecodeBmpFile(out);
    if (!written)
        return "the written BMP is refused: " + written.Message();
    if (written.Value()->Width() != image.Width() || written.Value()->Height() != image.Height())
        return "the written BMP is of another size";
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (RgbOf(written.Value()->Pixel(x, y)) != RgbOf(image.Pixel(x, y)))
                return "the written BMP holds other colours";
    return {};
}

// What hueloom-cli remap does with any picture: read as the indices it
// stores, each index within its colour table and naming the colour the
// picture decoder shows there; then moved to another palette and written.
inline std::string IndexedPictureFile(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    const std::string path = SaveInput(bytes, scratch);
    const IndexedPictureOutcome read = ReadIndexedPictureFile(path);
    if (!read)
        return read.Message().rfind(path + ": ", 0) == 0 ? std::string() : "a refusal does not name the file";
    const IndexedPicture& picture = *read.Value();
    if (picture.indices.size() != std::size_t(picture.width) * std::size_t(picture.height) ||
        picture.colours.size() > 256)
        return "the indices do not fill the picture, or the table is longer than 256";
    const ImageFileOutcome decoded = DecodeImageFile(path);
    if (!decoded || decoded.Value()->Width() != picture.width || decoded.Value()->Height() != picture.height)
        return "the picture reads as indices but not as colours, or at another size";
    for (std::size_t at = 0; at < picture.indices.size(); ++at) {
        const std::uint32_t shown = decoded.Value()->Pixels()[at];
        if ((shown >> 24) == 0)
            continue; // a pixel an RLE file leaves out
        if (picture.indices[at] >= picture.colours.size() || picture.colours[picture.indices[at]] != RgbOf(shown))
            return "index " + std::to_string(picture.indices[at]) + " does not name the colour shown";
    }
    const NearestRgbMatch match(RampPalette().entries);
    IndexedPicture moved = picture;
    const PaletteTranslation translation = TranslatePalette(RampPalette().entries, match);
    for (std::uint8_t& index : moved.indices)
        index = translation[index];
    if (!WriteIndexedPictureFile(moved, PictureFormat::Bmp, (scratch / "moved.bmp").string()))
        return "the moved picture was not written";
    return {};
}

// The input as a palette of any kind, as Load Palette and hueloom-cli palette
// read it: refused naming the file, or read as 256 entries that every kind
// writes and reads back as they were (the 6-bit kinds as they rounded them),
// and read as every kind by force without a crash.
inline std::string PaletteKinds(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    const std::string path = SaveInput(bytes, scratch);
    for (const PaletteCodec* forced : AllPaletteCodecs())
        (void)ReadPaletteFile(path, AllPaletteCodecs(), RampPalette().entries, forced);
    const PaletteFileRead read = ReadPaletteFile(path, AllPaletteCodecs(), RampPalette().entries);
    if (!read)
        return read.error.rfind(path + ": ", 0) == 0 ? std::string() : "a refusal does not name the file";
    for (const PaletteCodec* codec : AllPaletteCodecs()) {
        const std::string written = (scratch / ("written" + std::string(codec->extension))).string();
        if (!WritePaletteAs(read.entries, *codec, written).result)
            return "the palette could not be written as " + std::string(codec->name);
        const PaletteFileRead again = ReadPaletteFile(written, AllPaletteCodecs(), PaletteEntries{}, codec);
        const bool rounds = codec->name == "vga" || codec->name == "vga4";
        if (!again || (!rounds && again.entries != read.entries))
            return "the palette does not read back as it was written as " + std::string(codec->name);
    }
    return {};
}

} // namespace fuzz
