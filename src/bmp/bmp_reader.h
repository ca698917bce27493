#pragma once

#include "base/outcome.h"
#include "bmp/image.h"
#include "bmp/indexed_picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ByteSource;

// A decoded picture, or why it was refused (the reason, without the file's
// name).
using PictureOutcome = Outcome<std::shared_ptr<const Image>>;

// True when bytes start with the "BM" of a Windows or OS/2 bitmap file.
bool HasBmpSignature(std::span<const std::uint8_t> bytes);

// Decodes a BMP file strictly: every pixel comes out exactly as the file
// defines it, and a file whose headers or pixel data are broken (truncated,
// out of range, unsupported) is refused with a reason. The one gap allowed
// is an RLE file's skipped or unreached pixels, which are transparent black.
PictureOutcome DecodeBmpFile(const std::string& path);
PictureOutcome DecodeBmp(std::span<const std::uint8_t> bytes);
// From a source already open, for a caller that looked at its first bytes.
PictureOutcome DecodeBmp(ByteSource& source);

// An indexed BMP (1, 2, 4 or 8 bits per pixel, RLE included) read as the
// indices it stores, never as colours, with its colour table; checked and
// refused as DecodeBmp refuses. Pixels an RLE file leaves out are index 0. A
// file of direct colours is refused, saying so.
// The reason of a refusal is without the file's name.
using IndexedPictureOutcome = Outcome<std::shared_ptr<const IndexedPicture>>;
IndexedPictureOutcome DecodeBmpIndices(ByteSource& source);

// Gives the size from the headers, checked as the decode checks them,
// without reading the palette or the pixels, or why they are refused.
Outcome<ImageSize> ProbeBmpFile(const std::string& path);
Outcome<ImageSize> ProbeBmp(std::span<const std::uint8_t> bytes);
Outcome<ImageSize> ProbeBmp(ByteSource& source);

// True when a width x height picture is above kMaxImagePixels.
bool ExceedsPixelLimit(std::int64_t width, std::int64_t height);
// The refusal for such a picture, naming the size found.
std::string PixelLimitReason(std::int64_t width, std::int64_t height);
