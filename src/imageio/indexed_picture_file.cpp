/*
 * Moves indexed pictures between files and memory, choosing the codec by content when reading and
 * by the requested format when writing. BMP goes through the core's own code, raw is the bare
 * indices, and the rest is left to the unit the build chose for other formats.
 */
#include "imageio/indexed_picture_file.h"

#include "base/atomic_file.h"
#include "base/platform.h"
#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/indexed_other_formats.h"
#include "imageio/other_formats.h"

#include <array>

namespace {

// FormatOfName searches only this list, so a new format must be added here to be recognised by its
// extension.
constexpr PictureFormat kFormats[] = {PictureFormat::Bmp, PictureFormat::Png, PictureFormat::Raw};

} // namespace

std::optional<PictureFormat> FormatOfName(const std::string& path)
{
    for (const PictureFormat format : kFormats)
        if (HasExtension(path, std::string(".") + FormatName(format)))
            return format;
    return std::nullopt;
}

const char* FormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Raw:
        return "raw";
    case PictureFormat::Bmp:
        break;
    }
    return "bmp";
}

IndexedPictureOutcome ReadIndexedPictureFile(const std::string& path)
{
    std::string openError;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, openError);
    if (!file)
        return FileRefusal(path, openError);
    std::array<std::uint8_t, 2> start{};
    // A file too short to give two bytes takes the same way as one without the BMP signature.
    if (!file->Read(0, start) || !HasBmpSignature(start))
        return ReadIndexedOtherFormat(path);
    IndexedPictureOutcome decoded = DecodeBmpIndices(*file);
    if (!decoded)
        return FileRefusal(path, decoded.Message());
    return decoded;
}

std::optional<std::vector<std::uint8_t>> IndexedPictureFileBytes(const IndexedPicture& picture, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return IndexedBmpBytes(picture);
    case PictureFormat::Raw:
        // Neither the size nor the colours are stored, so whoever reads the file must know the
        // width.
        return picture.indices;
    case PictureFormat::Png:
        break;
    }
    return IndexedPngBytes(picture);
}

FileResult WriteIndexedPictureFile(const IndexedPicture& picture, PictureFormat format, const std::string& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = IndexedPictureFileBytes(picture, format);
    if (!bytes)
        return FileResult::Failed(path, FileStep::Write, "this build writes no PNG files");
    return WriteFileAtomically(path, *bytes);
}

bool SupportsPictureFormat(PictureFormat format)
{
    // Support for PNG is found by trying: a 1 x 1 picture whose index 0 points at its single
    // colour is encoded, and getting bytes back means yes. The other formats are answered without
    // encoding.
    return format != PictureFormat::Png || IndexedPngBytes(IndexedPicture{1, 1, {0}, {RGB{}}}).has_value();
}
