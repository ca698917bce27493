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

BigFadeImport g_BigFadeImport(g_BigFadePalette);
std::shared_ptr<const Image>& g_BigFadeBitmap = g_BigFadeImport.bitmap;
std::vector<RGB>& g_BigFadeColors = g_BigFadeImport.colours;
SkyImport g_SkyImport(g_SkyPalette);
std::shared_ptr<const Image>& g_SkyBitmap = g_SkyImport.bitmap;
std::optional<std::vector<std::uint32_t>>& g_SkyColors = g_SkyImport.colours;

ImportOutcome ImportBigFadeBitmap(std::shared_ptr<const Image> image)
{
    return ImportBigFadeBitmap(std::move(image), g_BigFadeImport);
}

ImportOutcome RejectBigFadeBitmapForSize()
{
    return RejectBigFadeBitmapForSize(g_BigFadeImport);
}

std::string AddBigFadeColorsToPalette()
{
    return AddBigFadeColorsToPalette(g_BigFadeImport, g_Palette, g_Fade);
}

ImportOutcome ImportSkyBitmap(std::shared_ptr<const Image> image)
{
    return ImportSkyBitmap(std::move(image), g_SkyImport);
}

ImportOutcome RejectSkyBitmapForSize()
{
    return RejectSkyBitmapForSize(g_SkyImport);
}

std::string AddSkyColorsToPalette()
{
    return AddSkyColorsToPalette(g_SkyImport, g_Palette, g_Fade);
}
