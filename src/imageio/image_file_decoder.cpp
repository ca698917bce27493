#include "imageio/image_file_decoder.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/other_formats.h"

#include "base/file_read.h"

#include <array>

namespace {

bool StartsLikeBmp(ByteSource& file)
{
    std::array<std::uint8_t, 2> start{};
    // A failed read counts as not BMP, so such a file goes to the other-format branch instead of
    // being refused here.
    return file.Read(0, start) && HasBmpSignature(start);
}

bool IsSize(ImageSize size, ImageSize required)
{
    return size.width == required.width && size.height == required.height;
}

// The most a picture read from a pipe may hold: a 4096 x 4096 BMP of 32 bits
// per pixel, the largest picture taken, with room to spare.
constexpr std::uint64_t kMaxPipedPictureBytes = std::uint64_t(96) << 20;

// What path names as a picture: a pipe is read to its end now, within the
// limit, since its bytes cannot be read again.
Outcome<PictureInput> InputOf(const std::string& path)
{
    if (!IsPipe(path))
        return PictureInput{path, nullptr};
    PipeRead read = ReadPipe(path, kMaxPipedPictureBytes);
    if (!read.result)
        return FileRefusal(path, "cannot be read: " + read.result.Reason());
    return PictureInput{path, std::make_shared<const std::vector<std::uint8_t>>(std::move(read.bytes))};
}

std::unique_ptr<ByteSource> OpenInput(const PictureInput& input, std::string& error)
{
    if (input.bytes)
        return std::make_unique<MemoryByteSource>(*input.bytes);
    return FileByteSource::Open(input.path, error);
}

ImageFileOutcome DecodeInput(const PictureInput& input)
{
    std::string openError;
    const std::unique_ptr<ByteSource> file = OpenInput(input, openError);
    if (!file)
        return FileRefusal(input.path, openError);
    if (!StartsLikeBmp(*file))
        return DecodeOtherFormat(input);
    PictureOutcome decoded = DecodeBmp(*file);
    if (!decoded)
        return FileRefusal(input.path, decoded.Message());
    return decoded;
}

Outcome<ImageSize> ProbeInput(const PictureInput& input)
{
    std::string openError;
    const std::unique_ptr<ByteSource> file = OpenInput(input, openError);
    if (!file)
        return FileRefusal(input.path, openError);
    if (!StartsLikeBmp(*file))
        return ProbeOtherFormat(input);
    Outcome<ImageSize> probe = ProbeBmp(*file);
    if (!probe)
        return FileRefusal(input.path, probe.Message());
    return probe;
}

} // namespace

Refusal FileRefusal(const std::string& path, const std::string& reason)
{
    return Refusal{path + ": " + reason};
}

ImageFileOutcome DecodeImageFile(const std::string& path)
{
    const Outcome<PictureInput> input = InputOf(path);
    return input ? DecodeInput(input.Value()) : Refusal{input.Message()};
}

Outcome<SizedPicture> DecodeImageFile(const std::string& path, ImageSize required)
{
    const Outcome<PictureInput> input = InputOf(path);
    if (!input)
        return Refusal{input.Message()};
    // A header that gives no size leaves the check to the decoded picture.
    const Outcome<ImageSize> probe = ProbeInput(input.Value());
    if (probe && !IsSize(probe.Value(), required))
        return SizedPicture{nullptr, probe.Value()};
    ImageFileOutcome decoded = DecodeInput(input.Value());
    if (!decoded)
        return Refusal{decoded.Message()};
    const ImageSize size{decoded.Value()->Width(), decoded.Value()->Height()};
    return SizedPicture{IsSize(size, required) ? std::move(decoded).Value() : nullptr, size};
}

Outcome<ImageSize> ProbeImageFile(const std::string& path)
{
    const Outcome<PictureInput> input = InputOf(path);
    return input ? ProbeInput(input.Value()) : Refusal{input.Message()};
}
