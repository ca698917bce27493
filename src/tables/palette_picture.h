#pragma once

#include "base/file_result.h"
#include "palette/palette.h"

#include <string>

// The palette's picture, as CPalette::Export writes it to pal.bmp: entries
// 128-255 as 5-pixel bars, 640 x 200.

// Writes the picture to path; a failure when it could not be written (the
// bitmap writer logs why).
FileResult ExportPalettePicture(const CPalette& palette, const std::string& path);
