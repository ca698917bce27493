/*
 * Passes each query to FindColor over entries 0 to 255. Only the palette's pointer is kept, so the
 * palette must outlive the search.
 */
#include "palette/color_search.h"

#include "palette/palette.h"

NearestColorSearch::NearestColorSearch(const std::uint8_t* palette) : palette_(palette) {}

std::uint8_t NearestColorSearch::Find(std::int32_t r, std::int32_t g, std::int32_t b) const
{
    return FindColor(palette_, r, g, b, 0, 255);
}
