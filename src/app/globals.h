#pragma once

#include "palette/palette.h"
#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/bigfade_import.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"
#include "tables/sky_import.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The program's state: one instance of every palette and table, alive for
// the whole run. The window and the command line both work on these.

extern CPalette g_Palette;
extern CPalette g_BigFadePalette;
extern CPalette g_SkyPalette;
extern CFade g_Fade;
extern CGhost g_Ghost;
extern CCliff g_Cliff;
extern CAlpha g_Alpha;
extern CBigFade g_BigFade;
extern CSky g_Sky;

// The import states of the BigFade and sky bitmaps, staging into
// g_BigFadePalette and g_SkyPalette, with their parts under the names the
// rest of the program knows them by.
extern BigFadeImport g_BigFadeImport;
extern std::shared_ptr<const Image>& g_BigFadeBitmap;
extern std::vector<RGB>& g_BigFadeColors;
extern SkyImport g_SkyImport;
extern std::shared_ptr<const Image>& g_SkyBitmap;
extern std::optional<std::vector<std::uint32_t>>& g_SkyColors;

// The imports and Add to Palette actions on the program's state: Add to
// Palette writes g_Palette and rebuilds g_Fade.
[[nodiscard]] ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image);
[[nodiscard]] ImportOutcome RejectBigFadeBitmapForSize();
[[nodiscard]] std::string AddBigFadeColorsToPalette();
[[nodiscard]] ImportOutcome ImportSkyBitmap(std::shared_ptr<const Image> image);
[[nodiscard]] ImportOutcome RejectSkyBitmapForSize();
[[nodiscard]] std::string AddSkyColorsToPalette();
