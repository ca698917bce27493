#pragma once

#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// ImageMagick's own colour reduction, run side by side with Hueloom's in the
// tests and the benchmarks. Debian's imagemagick package gives `convert`;
// where it is missing the callers skip with a message.

inline bool ImageMagickFound()
{
#ifdef _WIN32
    return false;
#else
    // A machine may have another program named convert on its path (a stand-in
    // that only prints pictures): only ImageMagick's own counts.
    return std::system("convert -version 2>/dev/null | grep -q '^Version: ImageMagick'") == 0;
#endif
}

// image reduced by `convert -colors N +dither` in folder, read back; nothing
// when convert failed. Its own threads are pinned to one, as Hueloom's are.
inline std::shared_ptr<const Image> ReduceWithImageMagick(const Image& image, int colours,
                                                          const std::filesystem::path& folder)
{
    const std::string in = (folder / "magick-in.bmp").string();
    const std::string out = (folder / "magick-out.bmp").string();
    if (!WriteImageAsBmp(image, in))
        return nullptr;
    const std::string command = "convert -limit thread 1 '" + in + "' +dither -colors " + std::to_string(colours) +
                                " -type TrueColor 'BMP3:" + out + "'";
    if (std::system(command.c_str()) != 0)
        return nullptr;
    PictureOutcome decoded = DecodeBmpFile(out);
    return decoded ? std::move(decoded).Value() : nullptr;
}
