#pragma once

#include "imageio/indexed_picture_file.h"

#include <cstdint>
#include <vector>

// The part of indexed pictures that needs Qt. The build chooses the unit:
// indexed_other_formats_qt.cpp, or indexed_other_formats_refused.cpp in
// builds without Qt.

// Reads a file that does not start with "BM" keeping its indices.
IndexedPictureOutcome ReadIndexedOtherFormat(const std::string& path);
// The picture as a PNG file's bytes, 8-bit indexed; nothing when this build
// cannot make one.
std::optional<std::vector<std::uint8_t>> IndexedPngBytes(const IndexedPicture& picture);
