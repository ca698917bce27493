/*
 * Answers each prompt at once and shows nothing, so a run cannot stop at a modal dialog: calls
 * that would return a file, item or colour give an empty optional, and those that only inform do
 * nothing.
 */
#pragma once

#include "ui/prompts/prompts.h"

// Prompts for benchmarks: no handler timed asks anything, and every dialog
// is cancelled.
class SilentPrompts : public Prompts {
public:
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QStringList> OpenFiles(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    void Error(const QString&) override { }
    void Warning(const QString&) override { }
    // True rather than a refusal, so a caller that asks first goes ahead.
    bool Ask(const QString&, const QString&) override { return true; }
    bool ErrorWithOffer(const QString&, const QString&) override { return false; }
    // Discard calls for no file name, which SaveFile would not give.
    UnsavedChoice AskToSave(const QString&) override { return UnsavedChoice::Discard; }
    std::optional<int> Choose(const QString&, const QStringList&) override { return std::nullopt; }
    std::optional<QColor> PickColour(const QColor&, const std::vector<QColor>&) override { return std::nullopt; }
    void OpenPage(const QUrl&) override { }
    void AboutQt() override { }
    void ShowText(const QString&, const QString&) override { }
};
