#pragma once

#include "ui/prompts/prompts.h"

class QWidget;

// The prompts as the desktop shows them: Qt's file dialogs, message boxes and
// colour picker, modal over the given window; text windows beside it.
class QtPrompts : public Prompts {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QStringList> OpenFiles(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    void Error(const QString& text) override;
    void Warning(const QString& text) override;
    bool Ask(const QString& text, const QString& action) override;
    bool ErrorWithOffer(const QString& text, const QString& offer) override;
    UnsavedChoice AskToSave(const QString& text) override;
    std::optional<int> Choose(const QString& text, const QStringList& answers) override;
    std::optional<QColor> PickColour(const QColor& start, const std::vector<QColor>& offered) override;
    void OpenPage(const QUrl& page) override;
    void AboutQt() override;
    void ShowText(const QString& title, const QString& text) override;

private:
    QWidget* parent_ = nullptr;
};
