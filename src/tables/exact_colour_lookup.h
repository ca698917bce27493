#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Gives what CPalette::FindBigFadeColor and FindSkyColor give for their
// ranges (the lowest entry of first..last that equals the colour exactly,
// else the first colour key), with one hash lookup instead of a scan, so that
// a whole image can be looked up quickly.
class ExactColourLookup {
public:
    ExactColourLookup(const CPalette& palette, int first, int last);

    std::uint8_t Find(RGB rgb) const;

private:
    std::unordered_map<std::uint32_t, std::uint8_t> lowestIndexOf_;
    std::uint8_t notFound_;
};

// The colours (or pixels) met last, each in the slot a hash of it chooses,
// with a byte of its own. Pictures hold few colours, met again and again, so most pixels
// find theirs here instead of in a hash map.
class RecentColours {
public:
    RecentColours() { keys_.fill(kEmpty); }

    // The slot of a colour key (0xRRGGBB) or a pixel (0xAARRGGBB).
    static std::size_t SlotOf(std::uint32_t key) { return (key * 0x9E3779B1u) >> (32 - kSlotBits); }
    bool Holds(std::size_t slot, std::uint32_t key) const { return keys_[slot] == key; }
    std::uint8_t Value(std::size_t slot) const { return values_[slot]; }
    void Put(std::size_t slot, std::uint32_t key, std::uint8_t value)
    {
        keys_[slot] = key;
        values_[slot] = value;
    }

private:
    static constexpr int kSlotBits = 10;
    static constexpr std::uint64_t kEmpty = std::uint64_t(1) << 32; // no key or pixel is this
    std::array<std::uint64_t, std::size_t(1) << kSlotBits> keys_;
    std::array<std::uint8_t, std::size_t(1) << kSlotBits> values_{};
};

// The colour key of rgb: 0xRRGGBB.
inline std::uint32_t ColourKey(RGB rgb)
{
    return (std::uint32_t(rgb.r) << 16) | (std::uint32_t(rgb.g) << 8) | rgb.b;
}

// One byte per pixel of image, row by row from the top: the entry of
// first..last that holds the pixel's red, green and blue, else the palette's
// first colour key.
std::vector<std::uint8_t> LookUpPixels(const Image& image, const CPalette& palette, int first, int last);
