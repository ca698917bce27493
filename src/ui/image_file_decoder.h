#pragma once

#include "bmp/image.h"

#include <memory>
#include <string>

struct ImageFileDecode {
    std::shared_ptr<const Image> image; // none when the file was refused
    std::string error;                  // "<file>: <reason>" when refused
};

// Decodes a user's picture: BMP files with the core's strict reader, other
// formats through QImageReader, both with the same pixel limit checked from
// the header before decoding.
ImageFileDecode DecodeImageFile(const std::string& path);
