/*
 * Carries fixed-size byte tables between memory and disk, taking the table's size from the span it
 * is given, and draws one as a picture by looking each byte up in a palette.
 */
#include "tables/table_file.h"

#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/log.h"
#include "bmp/bmp_writer.h"

FileResult LoadTableFile(const std::string& path, std::span<std::uint8_t> table)
{
    const FilePrefixRead read = ReadFilePrefix(path, table);
    if (!read.result) {
        LogFailure("%s\n", CouldNotOpenLine(read.result).c_str());
        return read.result;
    }
    WarnIfUnexpectedSize(path, read.fileSize, table.size());
    return read.result;
}

FileResult SaveTableFile(const std::string& path, std::span<const std::uint8_t> table)
{
    return WriteFileOrLog(path, table);
}

FileResult ExportTableBitmap(const std::string& path, std::span<const std::uint8_t> bytes, int width, int height,
                             const PaletteEntries& colours)
{
    BMP picture;
    picture.SetSize(width, height);
    picture.SetBitDepth(24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With a width of 256, pixel (3, 2) reads byte 2 * 256 + 3 = 515.
            const RGB& colour = colours[bytes[static_cast<std::size_t>(y) * width + x]];
            // RGBApixel lists blue first, so the components go in reverse order.
            picture.SetPixel(x, y, RGBApixel{colour.b, colour.g, colour.r, 0});
        }
    }
    return picture.WriteToFile(path);
}
