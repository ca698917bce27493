/*
 * Turns picture files into indexed pictures and moves indexed pictures between palettes.
 * Conversion decodes the file to ARGB pixels and matches them against a palette. Remapping instead
 * keeps the indices it reads, translates them and swaps the colour table. Failures come back as
 * refusals carrying the reader's own message.
 */
#include "imageio/picture_conversion_files.h"

#include "base/platform.h"
#include "imageio/image_file_decoder.h"

#include <algorithm>

PictureConversion ConvertPictureFile(const std::string& path, const ColourMatch& match,
                                     const ConversionChoices& choices, const std::string& transparentAdvice)
{
    const ImageFileOutcome decoded = DecodeImageFile(path);
    if (!decoded)
        return Refusal{decoded.Message()};
    const Image& image = *decoded.Value();
    // Checked before any matching, so a picture whose transparent pixels have no entry is refused
    // whole.
    if (!choices.transparent && HasTransparentPixels(image.Pixels()))
        return Refusal{path + ": it has transparent pixels (alpha below 128); " + transparentAdvice};
    const PaletteEntries& palette = match.Palette();
    return IndexedPicture{image.Width(),
                          image.Height(),
                          ConvertPixels(image.Pixels(), image.Width(), match, choices),
                          {palette.begin(), palette.end()}};
}

PictureConversion ReadIndexedPicture(const std::string& path)
{
    const IndexedPictureOutcome read = ReadIndexedPictureFile(path);
    if (!read)
        return Refusal{read.Message()};
    return *read.Value();
}

PaletteEntries PaletteOfPicture(const IndexedPicture& picture)
{
    PaletteEntries palette{};
    // The shorter length bounds the copy: a 16-colour table fills entries 0 to 15, and the zeroed
    // rest stays black.
    std::copy_n(picture.colours.begin(), std::min<std::size_t>(picture.colours.size(), palette.size()),
                palette.begin());
    return palette;
}

IndexedPicture MovedToPalette(IndexedPicture picture, const PaletteTranslation& translation, const PaletteEntries& to)
{
    for (std::uint8_t& index : picture.indices)
        index = translation[index];
    picture.colours.assign(to.begin(), to.end());
    return picture;
}

std::string ConvertedName(const std::string& input, PictureFormat format)
{
    // Only the last extension goes: "a/art.v2.png" written as BMP becomes "art.v2.bmp".
    return NarrowPath(PathFromNarrow(input).stem()) + "." + FormatName(format);
}

PictureFormat RemappedFormat(const std::string& input)
{
    // Raw is treated like an unknown name and falls through to PNG or BMP.
    if (const std::optional<PictureFormat> own = FormatOfName(input); own && own != PictureFormat::Raw)
        return *own;
    return SupportsPictureFormat(PictureFormat::Png) ? PictureFormat::Png : PictureFormat::Bmp;
}
