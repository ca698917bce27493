#pragma once

#include "palette/colour_remap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Pictures put into a fixed palette as the game's 8-bit art, and indexed art
// moved to a changed palette. The same pixels and choices give the same
// indices on every run.

enum class Dither { None, FloydSteinberg, Bayer4, Bayer8 };

// A pixel with alpha below this is transparent.
inline constexpr std::uint32_t kOpaqueFromAlpha = 128;

// How far, at strength 1, an ordered dither moves a colour each way along
// every axis: about half the gap between neighbouring entries of a palette
// spread over the cube.
inline constexpr double kOrderedDitherReach = 24;

struct ConversionChoices {
    Dither dither = Dither::None;
    // 0 to 1: how much of each pixel's error is spread (Floyd-Steinberg), or
    // how far the threshold pattern moves colours (ordered dithers).
    double strength = 1;
    // The entry transparent pixels become; it must not be one the match
    // may answer with. Nothing: the picture must have no transparent pixel.
    std::optional<std::uint8_t> transparent;
};

// Whether any ARGB pixel has alpha below kOpaqueFromAlpha.
bool HasTransparentPixels(std::span<const std::uint32_t> pixels);

// Every pixel (width to a row, row 0 at the top) as the entry match gives
// for its colour, dithered as chosen. A pixel whose colour is exactly an
// entry the match may answer with is that entry whatever the dither, and
// neither takes nor spreads an error; so does a transparent pixel, which is
// choices.transparent (0 when none was given).
std::vector<std::uint8_t> ConvertPixels(std::span<const std::uint32_t> pixels, int width, const ColourMatch& match,
                                        const ConversionChoices& choices);

using PaletteTranslation = std::array<std::uint8_t, kPaletteEntries>;

// For each index of art made for from, the index it gets in the palette of
// match: itself when its colour is the same in both or when match may not
// answer with it (an entry kept out of matching keeps its pixels),
// otherwise match's nearest to its colour.
PaletteTranslation TranslatePalette(const PaletteEntries& from, const ColourMatch& match);

// The entries a list of indices and ranges names ("224-239,255"; spaces
// around the parts allowed), or nothing when the text is no such list: a
// part that is no whole number from 0 to 255, a range whose end comes before
// its start, an empty part.
std::optional<EntrySet> EntriesOfRanges(std::string_view text);
