#include "imageio/image_file_decoder.h"

#include "bmp/bmp_byte_source.h"
#include "bmp/bmp_reader.h"
#include "imageio/other_formats.h"
#include "tables/image_import.h"

#include "base/file_read.h"

#include <array>
#include <optional>

namespace {

bool StartsLikeBmp(ByteSource& file)
{
    std::array<std::uint8_t, 2> start{};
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

// The most a picture read from a pipe may hold: a 4096 x 4096 BMP of 32 bits
// per pixel, the largest picture taken, with room to spare.
constexpr std::uint64_t kMaxPipedPictureBytes = std::uint64_t(96) << 20;

// What path names as a picture: a pipe is read to its end now, within the
// limit, since its bytes cannot be read again; nothing, with the refusal in
// refusal, when that fails.
std::optional<PictureInput> InputOf(const std::string& path, std::string& refusal)
{
    if (!IsPipe(path))
        return PictureInput{path, nullptr};
    PipeRead read = ReadPipe(path, kMaxPipedPictureBytes);
    if (!read.result) {
        refusal = path + ": cannot be read: " + read.result.Reason();
        return std::nullopt;
    }
    return PictureInput{path, std::make_shared<const std::vector<std::uint8_t>>(std::move(read.bytes))};
}

std::unique_ptr<ByteSource> OpenInput(const PictureInput& input, std::string& error)
{
    if (input.bytes)
        return std::make_unique<MemoryByteSource>(*input.bytes);
    return FileByteSource::Open(input.path, error);
}

ImageFileDecode DecodeInput(const PictureInput& input)
{
    std::string openError;
    const std::unique_ptr<ByteSource> file = OpenInput(input, openError);
    if (!file)
        return RefusedImageFile(input.path, openError);
    if (!StartsLikeBmp(*file))
        return DecodeOtherFormat(input);
    BmpDecode decoded = DecodeBmp(*file);
    if (!decoded)
        return RefusedImageFile(input.path, decoded.error);
    return {std::move(decoded.image), {}};
}

ImageFileProbe ProbeInput(const PictureInput& input)
{
    std::string openError;
    const std::unique_ptr<ByteSource> file = OpenInput(input, openError);
    if (!file)
        return RefusedProbe(input.path, openError);
    if (!StartsLikeBmp(*file))
        return ProbeOtherFormat(input);
    const BmpProbe probe = ProbeBmp(*file);
    if (!probe)
        return RefusedProbe(input.path, probe.error);
    return {probe.width, probe.height, {}};
}

} // namespace

ImageFileDecode RefusedImageFile(const std::string& path, const std::string& reason)
{
    return {nullptr, path + ": " + reason};
}

ImageFileProbe RefusedProbe(const std::string& path, const std::string& reason)
{
    return {0, 0, path + ": " + reason};
}

ImageFileDecode DecodeImageFile(const std::string& path)
{
    std::string refusal;
    const std::optional<PictureInput> input = InputOf(path, refusal);
    return input ? DecodeInput(*input) : ImageFileDecode{nullptr, refusal};
}

ImageFileDecode DecodeImageFile(const std::string& path, ImageSize required)
{
    std::string refusal;
    const std::optional<PictureInput> input = InputOf(path, refusal);
    if (!input)
        return {nullptr, refusal};
    // A header that gives no size leaves the check to the decoded picture.
    const ImageFileProbe probe = ProbeInput(*input);
    if (probe && !IsSize(probe.width, probe.height, required))
        return WrongSize(path, required, {probe.width, probe.height});
    ImageFileDecode decoded = DecodeInput(*input);
    if (decoded.image && !IsSize(decoded.image->Width(), decoded.image->Height(), required))
        return WrongSize(path, required, {decoded.image->Width(), decoded.image->Height()});
    return decoded;
}

ImageFileProbe ProbeImageFile(const std::string& path)
{
    std::string refusal;
    const std::optional<PictureInput> input = InputOf(path, refusal);
    return input ? ProbeInput(*input) : ImageFileProbe{0, 0, refusal};
}
