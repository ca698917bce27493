#pragma once

#include "bmp/image.h"

#include <memory>
#include <string>

struct ImageSize {
    int width = 0;
    int height = 0;
};

struct ImageFileDecode {
    std::shared_ptr<const Image> image; // none when the file was refused
    std::string error;                  // "<file>: <reason>" when refused
    // Refused because it is not the size its use needs; the reason is then
    // the import's own "Invalid bitmap! Width and height have to be WxH!".
    bool wrongSize = false;
    ImageSize found{}; // the picture's size, for a wrongSize refusal
};

// A picture's size as its header gives it, or why it cannot be read.
struct ImageFileProbe {
    int width = 0;
    int height = 0;
    std::string error; // "<file>: <reason>" when refused; empty otherwise
    explicit operator bool() const { return error.empty(); }
};

// Decodes a user's picture: BMP files with the core's strict reader, other
// formats through QImageReader, both with the same pixel limit checked from
// the header before decoding. A build without Qt reads BMP only and refuses
// other files with a reason that says so.
ImageFileDecode DecodeImageFile(const std::string& path);
// As above, for a use that takes only one size (BigFade 256 x 1152, sky
// 512 x 512): a picture of another size is refused from its header, before
// its pixels are decoded, with the import's refusal.
ImageFileDecode DecodeImageFile(const std::string& path, ImageSize required);

// Reads the size from the picture's header without decoding its pixels;
// refuses a file whose header gives none, or a size above the pixel limit. A
// file the probe accepts can still be refused by its decode (what it would
// cost, or broken pixel data).
ImageFileProbe ProbeImageFile(const std::string& path);

// The most memory QImageReader may take for the picture it decodes, beyond
// the Image it gives: 64 MB holds the largest accepted picture, 4096 x 4096,
// as 32-bit ARGB. Such a picture is decoded straight into the Image and any
// other is converted in strips, so that with the 64 MB of the Image an
// import stays under 150 MB.
inline constexpr int kQtDecodeLimitMegabytes = 64;
