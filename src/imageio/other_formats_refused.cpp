/*
 * Answers both entry points with one fixed refusal that names the file, without opening it or
 * touching input.bytes.
 */
#include "imageio/other_formats.h"

namespace {

const char kBmpOnly[] = "not an image Hueloom can read (this build reads BMP files only)";

} // namespace

ImageFileOutcome DecodeOtherFormat(const PictureInput& input)
{
    return FileRefusal(input.path, kBmpOnly);
}

Outcome<ImageSize> ProbeOtherFormat(const PictureInput& input)
{
    return FileRefusal(input.path, kBmpOnly);
}
