#pragma once

#include "tables/alpha.h"

// Restores the global effect colours that a test changes.
class ScopedAlphaColours {
public:
    ScopedAlphaColours() : saved_(alpha_table_colours) { }
    ~ScopedAlphaColours() { alpha_table_colours = saved_; }
    ScopedAlphaColours(const ScopedAlphaColours&) = delete;
    ScopedAlphaColours& operator=(const ScopedAlphaColours&) = delete;

private:
    std::array<std::uint8_t, kAlphaColourBytes> saved_;
};
