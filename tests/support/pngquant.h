#pragma once

#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "support/imagemagick.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// pngquant's reduction without dithering (`--nofs`, at its default speed),
// run side by side with Hueloom's in the tests and the benchmarks. Debian's
// pngquant package gives it; it reads and writes PNG, which ImageMagick's
// convert makes from and turns back into BMP. Where either is missing the
// callers skip with a message.

inline bool PngquantFound()
{
#ifdef _WIN32
    return false;
#else
    return std::system("pngquant --version >/dev/null 2>&1") == 0 && ImageMagickFound();
#endif
}

// The picture as a PNG in folder for pngquant, or nothing when it could not
// be made.
inline std::optional<std::string> PngForPngquant(const Image& image, const std::filesystem::path& folder)
{
    const std::string in = (folder / "pngquant-in.bmp").string();
    const std::string png = (folder / "pngquant-in.png").string();
    if (!WriteImageAsBmp(image, in) || std::system(("convert '" + in + "' 'PNG24:" + png + "'").c_str()) != 0)
        return std::nullopt;
    return png;
}

// `pngquant --nofs N` on the PNG, into reduced; false when it failed.
inline bool RunPngquant(const std::string& png, int colours, const std::string& reduced)
{
    const std::string command =
        "pngquant --nofs --force --output '" + reduced + "' " + std::to_string(colours) + " '" + png + "'";
    return std::system(command.c_str()) == 0;
}

// image reduced by `pngquant --nofs N` in folder, read back; nothing when a
// step failed.
inline std::shared_ptr<const Image> ReduceWithPngquant(const Image& image, int colours,
                                                       const std::filesystem::path& folder)
{
    const std::optional<std::string> png = PngForPngquant(image, folder);
    const std::string reduced = (folder / "pngquant-out.png").string();
    const std::string out = (folder / "pngquant-out.bmp").string();
    if (!png || !RunPngquant(*png, colours, reduced) ||
        std::system(("convert '" + reduced + "' -type TrueColor 'BMP3:" + out + "'").c_str()) != 0)
        return nullptr;
    PictureOutcome decoded = DecodeBmpFile(out);
    return decoded ? std::move(decoded).Value() : nullptr;
}
