#pragma once

#include "base/outcome.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The colours of an indexed BMP file as ARGB values.
class BmpPalette {
public:
    BmpPalette() = default;
    explicit BmpPalette(std::vector<std::uint32_t> colours) : colours_(std::move(colours)) { }

    std::size_t Size() const { return colours_.size(); }
    // The colour a pixel's index names; refuses an index past the palette,
    // which names no colour at all.
    std::uint32_t Colour(unsigned index) const
    {
        if (index >= colours_.size())
            throw Refusal{"palette index " + std::to_string(index) + " is out of range (palette size " +
                          std::to_string(colours_.size()) + ")"};
        return colours_[index];
    }

private:
    std::vector<std::uint32_t> colours_;
};
