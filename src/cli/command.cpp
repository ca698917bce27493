#include "cli/command.h"

#include "app/alpha_actions.h"
#include "imageio/image_file_decoder.h"

void RequireWritten(bool written, const std::string& what)
{
    if (!written)
        throw OperationFailed("could not write " + what);
}

CPalette LoadPaletteOrFail(const std::string& path)
{
    CPalette palette;
    if (!palette.Load(path))
        throw OperationFailed("cannot read the palette " + path);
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
        throw OperationFailed("cannot read the colour preset " + path);
}
