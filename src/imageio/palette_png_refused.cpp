/*
 * Gives no PNG bytes for any palette, whatever its entries.
 */
#include "imageio/palette_pictures.h"

std::optional<std::vector<std::uint8_t>> SwatchPngBytes(const PaletteEntries&)
{
    return std::nullopt;
}
