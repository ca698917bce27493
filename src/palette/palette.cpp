/*
 * Looks colours up in a 256-entry palette, either by exact match within a range of indices or by
 * smallest distance. The searches run upwards and replace a result only for a strictly smaller
 * distance, so the lowest index wins ties. A CPalette lookup that fails gives the first colour
 * key, whereas the free FindColor gives 0.
 */
#include "palette/palette.h"

#include "base/log.h"

#include <cfloat>
#include <cmath>

CPalette::CPalette() : colourKeys{255, 255}
{
}

std::uint8_t CPalette::FindClosestColor(RGB rgb, bool /*search_all*/) const
{
    // search_all narrows nothing: every caller is served by all 256 entries.
    std::uint8_t result = colourKeys[0];
    // Any real distance is below this, so entry 0 always replaces the initial colour key.
    double best = DBL_MAX;
    for (int i = 0; i < kPaletteEntries; ++i) {
        const int dg = int(rgb.g) - int(entries[i].g);
        const int dr = int(rgb.r) - int(entries[i].r);
        const int db = int(rgb.b) - int(entries[i].b);
        // The root keeps the order and ties of the squared distances.
        const double distance = std::sqrt(double(dg * dg + dr * dr + db * db));
        if (distance < best) {
            best = distance;
            result = static_cast<std::uint8_t>(i);
        }
    }
    return result;
}

std::uint8_t CPalette::FindColor(RGB rgb, bool closest) const
{
    if (entries[0] == rgb)
        return 0;
    // Entries 1-127 are skipped here, yet with closest set an exact match among them can still be
    // returned, at distance 0.
    for (int i = 128; i < kPaletteEntries; ++i)
        if (entries[i] == rgb)
            return static_cast<std::uint8_t>(i);
    return closest ? FindClosestColor(rgb, false) : colourKeys[0];
}

std::uint8_t CPalette::FindColorAll(RGB rgb, bool closest) const
{
    for (int i = 0; i < kPaletteEntries; ++i)
        if (entries[i] == rgb)
            return static_cast<std::uint8_t>(i);
    if (closest)
        return FindClosestColor(rgb, true);
    // The returned key looks like any other index, so only the log tells of the miss.
    LogWarning("Couldn't find RGB: %i, %i, %i. Using color key instead.\n", rgb.r, rgb.g, rgb.b);
    return colourKeys[0];
}

std::uint8_t CPalette::FindBigFadeColor(RGB rgb) const
{
    for (int i = 0; i < 112; ++i)
        if (entries[i] == rgb)
            return static_cast<std::uint8_t>(i);
    return colourKeys[0];
}

std::uint8_t CPalette::FindSkyColor(RGB rgb) const
{
    for (int i = 112; i < 128; ++i)
        if (entries[i] == rgb)
            return static_cast<std::uint8_t>(i);
    return colourKeys[0];
}

bool CPalette::IndexIsColorKey(std::uint8_t index) const
{
    return index == colourKeys[0] || index == colourKeys[1];
}

std::uint8_t FindColor(const std::uint8_t* palette, std::int32_t r, std::int32_t g, std::int32_t b, std::uint16_t min,
                       std::uint16_t max)
{
    // For (10, 0, 0) the bound is 200: an entry (20, 0, 0) at 100 qualifies, (30, 0, 0) at 400
    // does not. Components up to 18918 in size keep this within 32 bits.
    std::int32_t bound = 2 * (r * r + g * g + b * b);
    std::uint8_t result = 0;
    // The counter is wider than max, so the loop ends even for 65535.
    for (unsigned i = min; i <= max; ++i) {
        const std::int32_t dr = r - palette[3 * i];
        const std::int32_t dg = g - palette[3 * i + 1];
        const std::int32_t db = b - palette[3 * i + 2];
        const std::int32_t d = dr * dr + dg * dg + db * db;
        if (d < bound) {
            // Nothing later can be strictly nearer than 0.
            if (d == 0)
                return static_cast<std::uint8_t>(i);
            bound = d;
            result = static_cast<std::uint8_t>(i);
        }
    }
    return result;
}
