/*
 * Refuses every file passed to it, for decode and probe alike, with one shared reason and without
 * opening it.
 */
#include "imageio/other_formats.h"

namespace {

const char kBmpOnly[] = "not an image Hueloom can read (this build reads BMP files only)";

} // namespace

ImageFileDecode DecodeOtherFormat(const std::string& path)
{
    return RefusedImageFile(path, kBmpOnly);
}

ImageFileProbe ProbeOtherFormat(const std::string& path)
{
    return RefusedProbe(path, kBmpOnly);
}
