#pragma once

#include "bmp/image.h"

#include <memory>
#include <string>

struct ImageFileDecode {
    std::shared_ptr<const Image> image; // none when the file was refused
    std::string error; // "<file>: <reason>" when refused
};

// Decodes a user's picture: BMP files with the core's strict reader, other
// formats through QImageReader, both with the same pixel limit checked from
// the header before decoding. A build without Qt reads BMP only and refuses
// other files with a reason that says so.
ImageFileDecode DecodeImageFile(const std::string& path);

// The most memory QImageReader may take for the picture it decodes. 16 MB
// holds the largest accepted picture at one byte per pixel (4096 x 4096
// indexed or grey) or a 2048 x 2048 true-colour one, far above the game's
// pictures; with the 64 MB of the largest Image beside it, an import stays
// under 100 MB.
inline constexpr int kQtDecodeLimitMegabytes = 16;
