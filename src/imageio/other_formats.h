#pragma once

#include "imageio/image_file_decoder.h"

#include <string>

// Decodes a file that does not start with "BM". The build chooses the unit:
// other_formats_qt.cpp reads every format QImageReader knows,
// other_formats_refused.cpp (builds without Qt) refuses them all.
ImageFileOutcome DecodeOtherFormat(const std::string& path);
// The size such a file's header gives, or the refusal its decode would give
// from the header alone.
Outcome<ImageSize> ProbeOtherFormat(const std::string& path);

// A refusal naming the file: "<path>: <reason>".
Refusal FileRefusal(const std::string& path, const std::string& reason);
