#include "imageio/image_file_decoder.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/other_formats.h"

#include <array>

namespace {

bool StartsLikeBmp(ByteSource& file)
{
    std::array<std::uint8_t, 2> start{};
    return file.Read(0, start) && HasBmpSignature(start);
}

bool IsSize(ImageSize size, ImageSize required)
{
    return size.width == required.width && size.height == required.height;
}

} // namespace

Refusal FileRefusal(const std::string& path, const std::string& reason)
{
    return Refusal{path + ": " + reason};
}

ImageFileOutcome DecodeImageFile(const std::string& path)
{
    std::string openError;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, openError);
    if (!file)
        return FileRefusal(path, openError);
    if (!StartsLikeBmp(*file))
        return DecodeOtherFormat(path);
    PictureOutcome decoded = DecodeBmp(*file);
    if (!decoded)
        return FileRefusal(path, decoded.Message());
    return decoded;
}

Outcome<SizedPicture> DecodeImageFile(const std::string& path, ImageSize required)
{
    // A header that gives no size leaves the check to the decoded picture.
    const Outcome<ImageSize> probe = ProbeImageFile(path);
    if (probe && !IsSize(probe.Value(), required))
        return SizedPicture{nullptr, probe.Value()};
    ImageFileOutcome decoded = DecodeImageFile(path);
    if (!decoded)
        return Refusal{decoded.Message()};
    const ImageSize size{decoded.Value()->Width(), decoded.Value()->Height()};
    return SizedPicture{IsSize(size, required) ? std::move(decoded).Value() : nullptr, size};
}

Outcome<ImageSize> ProbeImageFile(const std::string& path)
{
    std::string openError;
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path, openError);
    if (!file)
        return FileRefusal(path, openError);
    if (!StartsLikeBmp(*file))
        return ProbeOtherFormat(path);
    const Outcome<ImageSize> probe = ProbeBmp(*file);
    if (!probe)
        return FileRefusal(path, probe.Message());
    return probe;
}
