#pragma once

#include "palette/palette.h"
#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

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
