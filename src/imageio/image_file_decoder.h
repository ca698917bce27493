#pragma once

#include "base/outcome.h"
#include "bmp/image.h"

#include <memory>
#include <string>

// A decoded picture, or why its file was refused ("<file>: <reason>").
using ImageFileOutcome = Outcome<std::shared_ptr<const Image>>;

// A picture for a use that takes one size: its pixels, or only its size when
// that is another, which the use refuses in its own words.
struct SizedPicture {
    std::shared_ptr<const Image> image; // none when of another size
    ImageSize size;
};

// Decodes a user's picture: BMP files with the core's strict reader, other
// formats through QImageReader, both with the same pixel limit checked from
// the header before decoding. A build without Qt reads BMP only and refuses
// other files with a reason that says so.
ImageFileOutcome DecodeImageFile(const std::string& path);
// As above, for a use that takes only one size (BigFade 256 x 1152, sky
// 512 x 512): a picture of another size is found from its header, before
// its pixels are decoded.
Outcome<SizedPicture> DecodeImageFile(const std::string& path, ImageSize required);

// Reads the size from the picture's header without decoding its pixels;
// refuses a file whose header gives none, or a size above the pixel limit
// ("<file>: <reason>"). A
// file the probe accepts can still be refused by its decode (what it would
// cost, or broken pixel data).
Outcome<ImageSize> ProbeImageFile(const std::string& path);

// The most memory QImageReader may take for the picture it decodes, beyond
// the Image it gives: 64 MB holds the largest accepted picture, 4096 x 4096,
// as 32-bit ARGB. Such a picture is decoded straight into the Image and any
// other is converted in strips, so that with the 64 MB of the Image an
// import stays under 150 MB.
inline constexpr int kQtDecodeLimitMegabytes = 64;
