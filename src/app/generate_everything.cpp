#include "app/generate_everything.h"

#include "app/globals.h"
#include "base/platform.h"
#include "base/work_folders.h"

#include <algorithm>

namespace {

bool IsIndexCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != PathSeparator()[0])
        folder += PathSeparator();
    return folder;
}

} // namespace

std::optional<std::string> IndexRefusal(const std::string& index)
{
    if (index.empty())
        return kNoIndexMessage;
    if (!std::all_of(index.begin(), index.end(), IsIndexCharacter))
        return kInvalidIndexMessage;
    return std::nullopt;
}

EverythingOutcome GenerateEverything(const EverythingRequest& request,
                                     const std::function<void(const std::string&)>& warn)
{
    if (auto refusal = IndexRefusal(request.index))
        return {*refusal, false};
    const std::string folder = WithSeparator(request.outputFolder);
    const std::string& index = request.index;
    bool written = true;
    if (g_BigFadeBitmap)
        written &= g_BigFade.Generate(folder + "bigf0-" + index + ".dat", g_Palette, *g_BigFadeBitmap).Ok();
    else
        warn(kNoBigFadeBitmapSkipping);
    if (g_SkyBitmap)
        written &= g_Sky.Generate(folder + "sky0-" + index + ".dat", g_Palette, *g_SkyBitmap).Ok();
    else
        warn(kNoSkyBitmapSkipping);
    written &= WritePaletteFile(g_Palette, folder + "pal0-" + index + ".dat").Ok();
    written &= g_Alpha.GenerateDialogPath(folder + "al0-" + index + ".dat", g_Palette, false).Ok();
    written &= g_Fade.Generate(folder + "fade0-" + index + ".dat", g_Palette).Ok();
    written &= g_Ghost.Generate(folder + "ghost0-" + index + ".dat", g_Palette, request.opacity).Ok();
    written &= g_Cliff.Generate(folder + "cliff0-" + index + ".dat").Ok();
    return {"", written};
}

std::string WindowOutputFolder()
{
    return GetCurrentDir() + kOutputFolder + PathSeparator();
}
