#pragma once

#include "ui/prompts/prompts.h"

// The prompts with a memory of folders: each file dialog opens where the
// user last chose a file in it, kept between runs, as long as that folder is
// still there; until then where the window asks it to. A dialog is known by
// its title and the folder it would open in, so that the save dialogs of a
// project opened elsewhere start in its own output-files again.
class DialogFolders : public ForwardingPrompts {
public:
    explicit DialogFolders(Prompts& prompts) : ForwardingPrompts(prompts) { }

    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QStringList> OpenFiles(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;

private:
    // Asks with the folder remembered for request, and remembers the folder
    // of the file chosen.
    template <class Answer, class Dialog> Answer Remembered(FileDialogRequest request, const Dialog& dialog);
};
