#pragma once

#include "ui/prompts/prompts.h"

// The prompts with a memory of folders: each file dialog opens where the
// user last chose a file in it, kept between runs, as long as that folder is
// still there; until then where the window asks it to. A dialog is known by
// its title and the folder it would open in, so that the save dialogs of a
// project opened elsewhere start in its own output-files again.
class DialogFolders : public Prompts {
public:
    explicit DialogFolders(Prompts& prompts) : prompts_(prompts) { }

    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    void Error(const QString& text) override { prompts_.Error(text); }
    void Warning(const QString& text) override { prompts_.Warning(text); }
    bool Ask(const QString& text, const QString& action) override { return prompts_.Ask(text, action); }
    bool ErrorWithOffer(const QString& text, const QString& offer) override
    {
        return prompts_.ErrorWithOffer(text, offer);
    }
    UnsavedChoice AskToSave(const QString& text) override { return prompts_.AskToSave(text); }
    std::optional<QColor> PickColour(const QColor& start, const std::vector<QColor>& offered) override
    {
        return prompts_.PickColour(start, offered);
    }
    void OpenPage(const QUrl& page) override { prompts_.OpenPage(page); }
    void AboutQt() override { prompts_.AboutQt(); }
    void ShowText(const QString& title, const QString& text) override { prompts_.ShowText(title, text); }

private:
    using Dialog = std::optional<QString> (Prompts::*)(const FileDialogRequest&);
    std::optional<QString> Remembered(Dialog dialog, FileDialogRequest request);

    Prompts& prompts_;
};
