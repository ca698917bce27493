/*
 * Opens a picture file, checks its first bytes and routes it: BMP goes to the core's reader,
 * anything else is handed on by path alone to the unit the build chose. Failures come back as
 * values, with the path put before the reason. The overload with a required size probes first,
 * then decodes and checks the size again.
 */
#include "imageio/image_file_decoder.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/other_formats.h"
#include "tables/image_import.h"

#include <array>

namespace {

bool StartsLikeBmp(ByteSource& file)
{
    std::array<std::uint8_t, 2> start{};
    // A failed read counts as not BMP, so such a file goes to the other-format branch instead of
    // being refused here.
    return file.Read(0, start) && HasBmpSignature(start);
}

bool IsSize(int width, int height, ImageSize size)
{
    return width == size.width && height == size.height;
}

ImageFileDecode WrongSize(const std::string& path, ImageSize required, ImageSize found)
{
    ImageFileDecode refusal = RefusedImageFile(path, WrongSizeOutcome(required.width, required.height).message);
    refusal.wrongSize = true;
    refusal.found = found;
    return refusal;
}

} // namespace

ImageFileDecode RefusedImageFile(const std::string& path, const std::string& reason)
{
    return {nullptr, path + ": " + reason};
}

ImageFileProbe RefusedProbe(const std::string& path, const std::string& reason)
{
    // The path and colon keep the error from ever being empty, so this probe always tests false.
    return {0, 0, path + ": " + reason};
}

ImageFileDecode DecodeImageFile(const std::string& path)
{
    std::string openError;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, openError);
    if (!file)
        return RefusedImageFile(path, openError);
    if (!StartsLikeBmp(*file))
        return DecodeOtherFormat(path);
    BmpDecode decoded = DecodeBmp(*file);
    if (!decoded)
        return RefusedImageFile(path, decoded.error);
    return {std::move(decoded.image), {}};
}

ImageFileDecode DecodeImageFile(const std::string& path, ImageSize required)
{
    // A header that gives no size leaves the check to the decoded picture.
    const ImageFileProbe probe = ProbeImageFile(path);
    if (probe && !IsSize(probe.width, probe.height, required))
        return WrongSize(path, required, {probe.width, probe.height});
    ImageFileDecode decoded = DecodeImageFile(path);
    // The decode opens the file anew, so its size is checked independently of the probe. A refused
    // decode has no image and keeps its own error, with wrongSize false.
    if (decoded.image && !IsSize(decoded.image->Width(), decoded.image->Height(), required))
        return WrongSize(path, required, {decoded.image->Width(), decoded.image->Height()});
    return decoded;
}

ImageFileProbe ProbeImageFile(const std::string& path)
{
    std::string openError;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, openError);
    if (!file)
        return RefusedProbe(path, openError);
    if (!StartsLikeBmp(*file))
        return ProbeOtherFormat(path);
    const BmpProbe probe = ProbeBmp(*file);
    if (!probe)
        return RefusedProbe(path, probe.error);
    return {probe.width, probe.height, {}};
}
