#include "imageio/other_formats.h"

namespace {

const char kBmpOnly[] = "not an image Hueloom can read (this build reads BMP files only)";

} // namespace

ImageFileDecode DecodeOtherFormat(const PictureInput& input)
{
    return RefusedImageFile(input.path, kBmpOnly);
}

ImageFileProbe ProbeOtherFormat(const PictureInput& input)
{
    return RefusedProbe(input.path, kBmpOnly);
}
