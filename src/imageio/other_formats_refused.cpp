#include "imageio/other_formats.h"

ImageFileDecode DecodeOtherFormat(const std::string& path)
{
    return RefusedImageFile(path, "not an image Hueloom can read (this build reads BMP files only)");
}
