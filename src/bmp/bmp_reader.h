#pragma once

#include "bmp/image.h"
#include "bmp/indexed_picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ByteSource;

// The outcome of reading a BMP file: the picture, or why it was refused.
struct [[nodiscard]] BmpDecode {
    std::shared_ptr<const Image> image; // none when refused
    std::string error;                  // the reason, without the file's name
    explicit operator bool() const { return image != nullptr; }
};

// What the headers of a BMP file say about its size, or why they are refused.
struct [[nodiscard]] BmpProbe {
    int width = 0;
    int height = 0;
    std::string error; // empty when the headers are good
    explicit operator bool() const { return error.empty(); }
};

// True when bytes start with the "BM" of a Windows or OS/2 bitmap file.
bool HasBmpSignature(std::span<const std::uint8_t> bytes);

// Decodes a BMP file strictly: every pixel comes out exactly as the file
// defines it, and a file whose headers or pixel data are broken (truncated,
// out of range, unsupported) is refused with a reason. The one gap allowed
// is an RLE file's skipped or unreached pixels, which are transparent black.
BmpDecode DecodeBmpFile(const std::string& path);
BmpDecode DecodeBmp(std::span<const std::uint8_t> bytes);
// From a source already open, for a caller that looked at its first bytes.
BmpDecode DecodeBmp(ByteSource& source);

// An indexed BMP (1, 2, 4 or 8 bits per pixel, RLE included) read as the
// indices it stores, never as colours, with its colour table; checked and
// refused as DecodeBmp refuses. Pixels an RLE file leaves out are index 0. A
// file of direct colours is refused, saying so.
struct [[nodiscard]] BmpIndicesDecode {
    std::shared_ptr<const IndexedPicture> picture; // none when refused
    std::string error;                             // the reason, without the file's name
    explicit operator bool() const { return picture != nullptr; }
};
BmpIndicesDecode DecodeBmpIndices(ByteSource& source);

// Gives the size from the headers, checked as the decode checks them,
// without reading the palette or the pixels.
BmpProbe ProbeBmpFile(const std::string& path);
BmpProbe ProbeBmp(std::span<const std::uint8_t> bytes);
BmpProbe ProbeBmp(ByteSource& source);

// True when a width x height picture is above kMaxImagePixels.
bool ExceedsPixelLimit(std::int64_t width, std::int64_t height);
// The refusal for such a picture, naming the size found.
std::string PixelLimitReason(std::int64_t width, std::int64_t height);
