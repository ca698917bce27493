#pragma once

#include "imageio/image_file_decoder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A picture to decode: its file, and its bytes when they had to be read
// first (a pipe, whose bytes cannot be read twice).
struct PictureInput {
    std::string path;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

// Decodes a file that does not start with "BM". The build chooses the unit:
// other_formats_qt.cpp reads every format QImageReader knows,
// other_formats_refused.cpp (builds without Qt) refuses them all.
ImageFileOutcome DecodeOtherFormat(const PictureInput& input);
// The size such a file's header gives, or the refusal its decode would give
// from the header alone.
Outcome<ImageSize> ProbeOtherFormat(const PictureInput& input);

// A refusal naming the file: "<path>: <reason>".
Refusal FileRefusal(const std::string& path, const std::string& reason);
