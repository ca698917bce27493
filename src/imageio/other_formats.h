#pragma once

#include "imageio/image_file_decoder.h"

#include <string>

// Decodes a file that does not start with "BM". The build chooses the unit:
// other_formats_qt.cpp reads every format QImageReader knows,
// other_formats_refused.cpp (builds without Qt) refuses them all.
ImageFileDecode DecodeOtherFormat(const std::string& path);
// The size such a file's header gives, or the refusal its decode would give
// from the header alone.
ImageFileProbe ProbeOtherFormat(const std::string& path);

// A refusal naming the file: "<path>: <reason>".
ImageFileDecode RefusedImageFile(const std::string& path, const std::string& reason);
ImageFileProbe RefusedProbe(const std::string& path, const std::string& reason);
