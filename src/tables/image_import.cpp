#include "tables/image_import.h"

#include "tables/exact_colour_lookup.h"

#include <unordered_set>

namespace {

constexpr std::size_t kColoursReservedFirst = 4096;

} // namespace

std::vector<std::uint32_t> DistinctColoursByColumn(const Image& image)
{
    std::vector<std::uint32_t> found;
    std::unordered_set<std::uint32_t> seen;
    // Room for the colours of most pictures up front, and for a colour per
    // pixel once a picture has more: the buckets for that, cleared on every
    // import, took longer than the count of a picture of few colours, and a
    // picture of many rehashes just once.
    seen.reserve(kColoursReservedFirst);
    // A pixel among the recent ones was seen: that spares most hash lookups.
    RecentColours recent;
    for (int x = 0; x < image.Width(); ++x) {
        for (int y = 0; y < image.Height(); ++y) {
            const std::uint32_t pixel = image.Pixel(x, y);
            const std::size_t slot = RecentColours::SlotOf(pixel);
            if (recent.Holds(slot, pixel))
                continue;
            recent.Put(slot, pixel, 0);
            if (!seen.insert(pixel).second)
                continue;
            found.push_back(pixel);
            if (found.size() == kColoursReservedFirst)
                seen.reserve(image.Pixels().size());
        }
    }
    return found;
}

ImportOutcome WrongSizeOutcome(int width, int height)
{
    return {ImportResult::RejectedForSize,
            0,
            "Invalid bitmap! Width and height have to be " + std::to_string(width) + "x" + std::to_string(height) + "!",
            {}};
}

std::string TooManyColoursMessage(int maximum)
{
    return "Bitmap contains too many colors! Max. amount of colors is " + std::to_string(maximum) + "!";
}
