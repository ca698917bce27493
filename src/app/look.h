#pragma once

#include "base/outcome.h"
#include "bmp/image.h"
#include "palette/colour_remap.h"
#include "palette/palette.h"
#include "tables/alpha.h"
#include "tables/fade.h"
#include "tables/ghost.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The Look preview: a picture put into the palette, then shown through the
// fade, ghost and alpha tables as the game would draw it. The window and
// hueloom-cli look both compose it here, so that they show the same bytes.

using FadeTable = std::array<std::uint8_t, kFadeBytes>;
using GhostTable = std::array<std::uint8_t, kGhostBytes>;
using AlphaTable = std::array<std::uint8_t, kAlphaBytes>;

// The largest side a scene or a laid-over picture may have.
inline constexpr int kLookMaxSide = 1024;
// The fade level that leaves every colour as it is, where the light starts.
inline constexpr int kLookUnchangedLevel = 35;
// The levels of the strip of reduced pictures, 0, 9, 18 ... 63.
inline constexpr int kLookStripLevels = 8;
inline constexpr int kLookStripStep = 9;

// A picture as palette indices, row 0 at the top, with the pixels it covers
// when laid over another: those whose alpha was not 0.
struct IndexImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint8_t> covers; // 1 where the pixel is drawn, 0 where it is left out

    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    std::uint8_t At(int x, int y) const { return indices[Offset(x, y)]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

struct LookPoint {
    int x = 0;
    int y = 0;
};

// Every pixel as NearestPaletteIndex gives it, through NearestRgbMatch.
IndexImage RemapToPalette(const Image& image, const CPalette& palette);

// Refuses a picture that cannot be a scene or be laid over one: empty, or a
// side above kLookMaxSide.
Outcome<> CheckLookPicture(int width, int height);

// The three layers, each one table lookup per pixel as its table's layout
// defines it.

// Level (0 darkest .. 63 brightest) of index i: byte 256 * level + i.
inline std::uint8_t LitIndex(const FadeTable& fade, int level, std::uint8_t i)
{
    return fade[static_cast<std::size_t>(level) * 256 + i];
}

// Index over laid over index under: byte 256 * under + over.
inline std::uint8_t GhostIndex(const GhostTable& ghost, std::uint8_t under, std::uint8_t over)
{
    return ghost[static_cast<std::size_t>(under) * 256 + over];
}

// Effect colour #effect (1-16) at level (0-15) over index i: byte
// 4096 * (effect - 1) + 256 * level + i.
inline std::uint8_t AlphaIndex(const AlphaTable& alpha, int effect, int level, std::uint8_t i)
{
    return alpha[static_cast<std::size_t>(effect - 1) * kAlphaBlockBytes + static_cast<std::size_t>(level) * 256 + i];
}

void ApplyFade(IndexImage& scene, const FadeTable& fade, int level);
// over's covered pixels with over's top-left corner at at; what falls
// outside the scene is left out.
void ApplyGhost(IndexImage& scene, const IndexImage& over, LookPoint at, const GhostTable& ghost);
// The disc of pixels with (x - X)^2 + (y - Y)^2 <= radius^2 around centre.
void ApplyAlpha(IndexImage& scene, const AlphaTable& alpha, int effect, int level, LookPoint centre, int radius);

struct LookLight {
    const FadeTable* fade;
    int level;
};

struct LookGhost {
    const GhostTable* ghost;
    const IndexImage* over;
    LookPoint at;
};

struct LookAlpha {
    const AlphaTable* alpha;
    int effect;
    int level;
    LookPoint centre;
    int radius;
};

// The layers that are on, applied in this order.
struct LookLayers {
    std::optional<LookLight> light;
    std::optional<LookGhost> ghost;
    std::optional<LookAlpha> alpha;
};

// Refuses layers that cannot be drawn on the scene: a laid-over picture
// larger than the scene, a position outside it.
Outcome<> CheckLookLayers(const IndexImage& scene, const LookLayers& layers);

IndexImage ComposeLook(const IndexImage& scene, const LookLayers& layers);

// One pixel's index before the tables and after each layer that is on and
// reaches it.
struct LookTrace {
    std::uint8_t scene = 0;
    std::optional<std::uint8_t> afterLight;
    std::optional<std::uint8_t> afterGhost;
    std::optional<std::uint8_t> afterAlpha;
};

LookTrace TraceLookPixel(const IndexImage& scene, const LookLayers& layers, int x, int y);

// The indices drawn through the palette: an opaque picture, as exported.
Image LookPicture(const IndexImage& shown, const CPalette& palette);

// A scene made in code for when there is no picture: a gradient sky over a
// textured ground, with a few shapes in saturated colours; 512 x 512.
Image BuiltInScene();
// A shape to lay over the scene: a round figure, transparent around it.
Image BuiltInShape();
