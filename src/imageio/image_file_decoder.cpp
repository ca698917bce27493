#include "imageio/image_file_decoder.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/other_formats.h"

#include <array>

ImageFileDecode RefusedImageFile(const std::string& path, const std::string& reason)
{
    return { nullptr, path + ": " + reason };
}

ImageFileDecode DecodeImageFile(const std::string& path)
{
    std::string openError;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, openError);
    if (!file)
        return RefusedImageFile(path, openError);
    std::array<std::uint8_t, 2> start {};
    if (!file->Read(0, start) || !HasBmpSignature(start))
        return DecodeOtherFormat(path);
    BmpDecode decoded = DecodeBmp(*file);
    if (!decoded)
        return RefusedImageFile(path, decoded.error);
    return { std::move(decoded.image), {} };
}
