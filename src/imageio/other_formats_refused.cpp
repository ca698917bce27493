#include "imageio/other_formats.h"

namespace {

const char kBmpOnly[] = "not an image Hueloom can read (this build reads BMP files only)";

} // namespace

ImageFileOutcome DecodeOtherFormat(const std::string& path)
{
    return FileRefusal(path, kBmpOnly);
}

Outcome<ImageSize> ProbeOtherFormat(const std::string& path)
{
    return FileRefusal(path, kBmpOnly);
}
