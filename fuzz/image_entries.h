#pragma once

// The entry points of the image fuzz targets: arbitrary bytes as a picture
// file, decoded as the window and the command line decode it, then used as
// they use it. Same contract as core_entries.h.

#include "core_entries.h"

#include "imageio/image_file_decoder.h"
#include "tables/bigfade_import.h"
#include "tables/cliff_bitmap.h"
#include "tables/sky_import.h"

namespace fuzz {

// Both imports and the cliff conversion, and a table from each accepted
// import, as the window's BigFade, Sky and Cliff tabs use a picture.
inline std::string UseImage(const std::shared_ptr<const Image>& image, const std::filesystem::path& scratch)
{
    const std::string out = (scratch / "table.dat").string();
    CPalette palette = RampPalette();
    CFade fade;

    CPalette bigFadeStaging;
    BigFadeImport bigFade(bigFadeStaging);
    if (ImportBigFadeBitmap(image, bigFade).result == ImportResult::Accepted) {
        if (!AddBigFadeColorsToPalette(bigFade, palette, fade).empty())
            return "an accepted BigFade image added no colours";
        if (!std::make_unique<CBigFade>()->Generate(out, palette, *image))
            return "the BigFade table of an accepted image was not written";
    }

    CPalette skyStaging;
    SkyImport sky(skyStaging);
    if (ImportSkyBitmap(image, sky).result == ImportResult::Accepted) {
        if (!AddSkyColorsToPalette(sky, palette, fade).empty())
            return "an accepted sky image added no colours";
        if (!std::make_unique<CSky>()->Generate(out, palette, *image))
            return "the sky table of an accepted image was not written";
    }

    CCliff cliff;
    const bool bigEnough = image->Width() >= kCliffWidth && image->Height() >= kCliffHeight;
    if (ConvertCliffBitmap(*image, palette, cliff).empty() != bigEnough)
        return "the cliff conversion took a picture it should refuse, or refused a good one";
    return {};
}

// What any decode must give: a picture within the limit, or a refusal that
// names the file.
inline std::string CheckDecode(const ImageFileDecode& decoded, const std::string& path)
{
    if (!decoded.image)
        return decoded.error.rfind(path + ": ", 0) == 0 && decoded.error.size() > path.size() + 2
                   ? std::string()
                   : "a refusal that does not name the file and a reason: " + decoded.error;
    const Image& image = *decoded.image;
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
    const BmpDecode inMemory = DecodeBmp(bytes);
    const std::string path = SaveInput(bytes, scratch);
    const ImageFileDecode fromFile = DecodeImageFile(path);
    if (std::string problem = CheckDecode(fromFile, path); !problem.empty())
        return problem;
    if (!inMemory || !fromFile.image)
        return !inMemory && !fromFile.image && fromFile.error == path + ": " + inMemory.error
                   ? std::string()
                   : "reading from memory and from the file disagree: '" + inMemory.error + "' against '" +
                         fromFile.error + "'";
    if (inMemory.image->Width() != fromFile.image->Width() || inMemory.image->Pixels() != fromFile.image->Pixels())
        return "reading from memory and from the file give different pixels";
    return UseImage(fromFile.image, scratch);
}

// Every other format, through Qt's readers.
inline std::string ImageOther(Bytes bytes, const std::filesystem::path& scratch)
{
    if (HasBmpSignature(bytes))
        return {};
    ScopedLogCapture quiet;
    const std::string path = SaveInput(bytes, scratch);
    const ImageFileDecode decoded = DecodeImageFile(path);
    if (std::string problem = CheckDecode(decoded, path); !problem.empty())
        return problem;
    return decoded.image ? UseImage(decoded.image, scratch) : std::string();
}

} // namespace fuzz
