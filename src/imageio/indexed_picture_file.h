#pragma once

#include "base/file_result.h"
#include "base/outcome.h"
#include "bmp/bmp_reader.h"
#include "bmp/indexed_picture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Indexed pictures as files: read keeping the indices the file stores, and
// written with a whole colour table in order.

enum class PictureFormat { Bmp, Png, Raw };

// The format a file name's extension names (".bmp", ".png", ".raw", as the
// platform matches names), or nothing.
std::optional<PictureFormat> FormatOfName(const std::string& path);
// "bmp", "png" or "raw": the extension and the --format value.
const char* FormatName(PictureFormat format);

// Reads an 8-bit (or fewer bits) indexed BMP with the core's reader, any
// other indexed picture (PNG) through Qt; a picture of direct colours is
// refused saying so ("<file>: <reason>"), as is anything the picture decoder
// would refuse.
IndexedPictureOutcome ReadIndexedPictureFile(const std::string& path);

// The picture as an 8-bit indexed BMP or PNG file whose colour table is the
// picture's colours in order, or as raw index bytes (width to a row, row 0
// first, nothing else); nothing for a PNG in a build without Qt.
std::optional<std::vector<std::uint8_t>> IndexedPictureFileBytes(const IndexedPicture& picture, PictureFormat format);
// Writes IndexedPictureFileBytes atomically.
FileResult WriteIndexedPictureFile(const IndexedPicture& picture, PictureFormat format, const std::string& path);

// Whether this build reads and writes the format: PNG needs Qt.
bool SupportsPictureFormat(PictureFormat format);
