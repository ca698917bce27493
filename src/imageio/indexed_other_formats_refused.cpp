/*
 * Serves builds without Qt: every read is refused with a reason, and no PNG is made.
 */
#include "imageio/indexed_other_formats.h"
#include "imageio/other_formats.h"

IndexedPictureOutcome ReadIndexedOtherFormat(const std::string& path)
{
    return FileRefusal(path, "not an image Hueloom can read (this build reads BMP files only)");
}

std::optional<std::vector<std::uint8_t>> IndexedPngBytes(const IndexedPicture&)
{
    return std::nullopt;
}
