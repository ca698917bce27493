#pragma once

#include <cstdint>

// One colour: red, green, blue, nothing between or after them, so that an
// array of RGB can also be read as consecutive bytes.
struct RGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const RGB&) const = default;
};
static_assert(sizeof(RGB) == 3, "RGB entries must pack to three bytes");
