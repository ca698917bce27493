#include "imageio/indexed_other_formats.h"

IndexedPictureRead ReadIndexedOtherFormat(const std::string& path)
{
    return RefusedIndexedPicture(path, "not an image Hueloom can read (this build reads BMP files only)");
}

std::optional<std::vector<std::uint8_t>> IndexedPngBytes(const IndexedPicture&)
{
    return std::nullopt;
}
