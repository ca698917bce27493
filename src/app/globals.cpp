#include "app/globals.h"

CPalette g_Palette;
CPalette g_BigFadePalette;
CPalette g_SkyPalette;
CFade g_Fade;
CGhost g_Ghost;
CCliff g_Cliff;
CAlpha g_Alpha;
CBigFade g_BigFade;
CSky g_Sky;
