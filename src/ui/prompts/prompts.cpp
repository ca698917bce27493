/*
 * Both questions put their answer through one check, which drops an empty name before NativePath
 * converts it, so callers have a single "no file" case to test.
 */
#include "ui/prompts/prompts.h"

#include "ui/prompts/paths.h"

namespace {

std::optional<std::string> NonEmpty(const std::optional<QString>& chosen)
{
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return NativePath(*chosen);
}

} // namespace

std::optional<std::string> AskOpenPath(Prompts& prompts, const FileDialogRequest& request)
{
    return NonEmpty(prompts.OpenFile(request));
}

std::optional<std::string> AskSavePath(Prompts& prompts, const FileDialogRequest& request)
{
    return NonEmpty(prompts.SaveFile(request));
}
