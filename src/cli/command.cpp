#include "cli/command.h"

#include "app/alpha_actions.h"
#include "base/file_read.h"
#include "imageio/image_file_decoder.h"

#include <array>

void RequireWritten(bool written, const std::string& what)
{
    if (!written)
        throw OperationFailed("could not write " + what);
}

std::string CannotRead(const std::string& what, const std::string& path)
{
    std::array<std::uint8_t, 0> nothing;
    const std::string reason = ReadFilePrefix(path, nothing).error;
    return "cannot read the " + what + " " + path + (reason.empty() ? "" : ": " + reason);
}

CPalette LoadPaletteOrFail(const std::string& path)
{
    CPalette palette;
    if (!palette.Load(path))
        throw OperationFailed(CannotRead("palette", path));
    return palette;
}

std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path)
{
    ImageFileDecode decoded = DecodeImageFile(path);
    if (!decoded.image)
        throw OperationFailed(decoded.error);
    return std::move(decoded.image);
}

void LoadAlphaPresetOrFail(const std::string& path)
{
    if (!LoadAlphaPreset(path))
        throw OperationFailed(CannotRead("colour preset", path));
}
