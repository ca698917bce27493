#include "cli/command.h"

#include "app/alpha_actions.h"
#include "base/platform.h"
#include "imageio/image_file_decoder.h"

#include <filesystem>
#include <system_error>

void RequireRead(const FileResult& read, const std::string& what)
{
    if (!read)
        throw OperationFailed(ReadFailureText(what, read));
}

void RequireWritten(const FileResult& written)
{
    if (!written)
        throw OperationFailed(WriteFailureText(written));
}

CPalette LoadPaletteOrFail(const std::string& path)
{
    CPalette palette;
    RequireRead(palette.Load(path), "palette");
    return palette;
}

std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path)
{
    return ValueOrFail(DecodeImageFile(path));
}

void LoadAlphaPresetOrFail(const std::string& path)
{
    RequireRead(LoadAlphaPreset(path), "colour preset");
}

void CreateFolderOrFail(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(PathFromNarrow(folder), error);
    if (error)
        throw OperationFailed("cannot create the folder " + folder + ": " + error.message());
}
