#pragma once

#include "tables/alpha.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The colour searches of the four palette-derived generators, in the order
// the generators make them: ForEachTableQuery calls visit(offset, r, g, b)
// once per search, offset being the table byte that receives the result.
// Building a table is then "table[offset] = search.Find(r, g, b)" with any
// search; the benchmarks and the search's tests share these streams.

enum class TableKind { Fade, Ghost, Cliff, Alpha };

inline constexpr std::array<TableKind, 4> kAllTables{TableKind::Fade, TableKind::Ghost, TableKind::Cliff,
                                                     TableKind::Alpha};

// The opacity the Ghost tab starts with.
inline constexpr std::uint8_t kDefaultGhostOpacity = 66;

// The sixteen effect colours alpha_table_colours starts with.
inline constexpr std::array<std::array<std::uint8_t, 3>, 16> kBuiltInAlphaColours{{
    {245, 49, 37},
    {247, 175, 0},
    {245, 223, 204},
    {0, 255, 0},
    {0, 0, 255},
    {251, 215, 51},
    {145, 105, 70},
    {175, 185, 255},
}};

inline const char* TableName(TableKind kind)
{
    switch (kind) {
    case TableKind::Fade: return "Fade";
    case TableKind::Ghost: return "Ghost";
    case TableKind::Cliff: return "Cliff";
    case TableKind::Alpha: return "Alpha";
    }
    return "";
}

inline std::size_t TableBytes(TableKind kind)
{
    switch (kind) {
    case TableKind::Fade: return kFadeBytes;
    case TableKind::Ghost: return kGhostBytes;
    case TableKind::Cliff: return kCliffBytes;
    case TableKind::Alpha: return kAlphaBytes;
    }
    return 0;
}

// Fade: a dark pass writes all 64 rows, then a light pass starts again at
// row 0 and rewrites the rows whose level counter is below 50.
template <class Visit>
void ForEachFadeQuery(const std::uint8_t* palette, Visit visit)
{
    constexpr std::uint32_t kLevels = 64;
    constexpr std::uint32_t kLightness = 35;
    const auto row = [&](std::size_t offset, std::uint32_t factor, std::uint32_t divisor) {
        for (std::size_t i = 0; i < 256; ++i) {
            const auto target = [&](std::size_t c) {
                return static_cast<std::int32_t>((factor * palette[3 * i + c] + 2 * kLevels) / divisor);
            };
            visit(offset + i, target(0), target(1), target(2));
        }
    };
    for (std::uint32_t n = kLevels; n >= 1; --n)
        row(256 * (kLevels - n), kLevels + (n >= 50 ? 14 : 0) - n, kLevels);
    for (std::uint32_t n = kLevels; n >= 1; --n)
        if (n < 50)
            row(256 * (kLevels - n), kLevels - n, kLightness);
}

// Ghost: colour b over colour a, truncated toward zero.
template <class Visit>
void ForEachGhostQuery(const std::uint8_t* palette, std::uint8_t opacity, Visit visit)
{
    for (std::size_t a = 0; a < 256; ++a)
        for (std::size_t b = 0; b < 256; ++b) {
            const auto target = [&](std::size_t c) {
                const std::int32_t under = palette[3 * a + c];
                return under + (palette[3 * b + c] - under) * opacity / 100;
            };
            visit(256 * a + b, target(0), target(1), target(2));
        }
}

// Cliff: the first 128 colours over 64 levels, in single precision, pulled
// towards entry 244 from level 33 on.
template <class Visit>
void ForEachCliffQuery(const std::uint8_t* palette, Visit visit)
{
    const double pullRed = palette[3 * 244];
    const double pullGreen = palette[3 * 244 + 1];
    for (int i = 0; i < kCliffHeight; ++i) {
        const float f = static_cast<float>(6.0 - 6.0 * i / 63.0);
        for (int j = 0; j < kCliffWidth; ++j) {
            const std::uint8_t* colour = &palette[3 * j];
            const std::size_t offset = std::size_t(kCliffWidth * i + j);
            if (i <= 12) {
                visit(offset, colour[0], colour[1], colour[2]);
            }
            else if (i <= 32) {
                const auto darken = [&](std::size_t c) {
                    return static_cast<std::int32_t>(static_cast<float>(((53 - i) * double(colour[c]) + 84) / 42.0));
                };
                visit(offset, darken(0), darken(1), darken(2));
            }
            else {
                const float xr = static_cast<float>(colour[0] + (pullRed - colour[0]) * f / 14.0);
                const float xg = static_cast<float>(colour[1] + (pullGreen - colour[1]) * f / 14.0);
                visit(offset, static_cast<std::int32_t>(double(xr) * f + (i + 0.5)),
                      static_cast<std::int32_t>(double(xg) * f + (0.5 - i)), 0);
            }
        }
    }
}

// Alpha: sixteen blocks, each blending every colour j/16 of the way towards
// one effect colour, rounding down.
template <class Visit>
void ForEachAlphaQuery(const std::uint8_t* palette, Visit visit)
{
    for (std::size_t k = 0; k < kBuiltInAlphaColours.size(); ++k)
        for (std::int32_t j = 0; j < 16; ++j)
            for (std::size_t i = 0; i < 256; ++i) {
                const auto target = [&](std::size_t c) {
                    const std::int32_t from = palette[3 * i + c];
                    // C++20 shifts negative values arithmetically: a floor division.
                    return from + (((kBuiltInAlphaColours[k][c] - from) * j) >> 4);
                };
                visit(kAlphaBlockBytes * k + 256 * std::size_t(j) + i, target(0), target(1), target(2));
            }
}

template <class Visit>
void ForEachTableQuery(TableKind kind, const std::uint8_t* palette, Visit visit)
{
    switch (kind) {
    case TableKind::Fade: return ForEachFadeQuery(palette, visit);
    case TableKind::Ghost: return ForEachGhostQuery(palette, kDefaultGhostOpacity, visit);
    case TableKind::Cliff: return ForEachCliffQuery(palette, visit);
    case TableKind::Alpha: return ForEachAlphaQuery(palette, visit);
    }
}
