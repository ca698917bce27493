#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

// One file dialog: its title, its one filter as label, bar and pattern
// ("Palette|*.dat"), the folder it starts in and, for a save dialog, the name
// it proposes.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString folder;
    QString proposedName;
};

// The answers to a question about unsaved changes.
enum class UnsavedChoice { Save, Discard, Cancel };

// Everything the window asks of the user or the desktop goes through here, so
// that tests can script the conversation. Every box has the caption "Hueloom"
// and one OK button.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The chosen existing file, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    // The chosen existing files, one or more, or nothing when cancelled.
    virtual std::optional<QStringList> OpenFiles(const FileDialogRequest& request) = 0;
    // The file to write, or nothing when cancelled. The dialog adds the
    // filter's extension to a bare name and asks before replacing a file.
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
    virtual void Error(const QString& text) = 0;
    virtual void Warning(const QString& text) = 0;
    // A question with two answers, the action ("Replace") and Cancel: true
    // when the action was chosen.
    virtual bool Ask(const QString& text, const QString& action) = 0;
    // An error box that offers one way out ("Reduce to 112 colours") beside
    // OK: true when the offer was chosen.
    virtual bool ErrorWithOffer(const QString& text, const QString& offer) = 0;
    // A question about unsaved changes with Save, Discard and Cancel.
    virtual UnsavedChoice AskToSave(const QString& text) = 0;
    // A question with one button per answer and Cancel: the index of the
    // answer chosen, or nothing when cancelled.
    virtual std::optional<int> Choose(const QString& text, const QStringList& answers) = 0;
    // The colour chosen in the picker, with fields for R, G, B, hex and H, S,
    // V, or nothing when cancelled; offered are shown as its custom colours
    // (16 at most) while it is open.
    virtual std::optional<QColor> PickColour(const QColor& start, const std::vector<QColor>& offered) = 0;
    // Opens a page in the desktop's default browser.
    virtual void OpenPage(const QUrl& page) = 0;
    // Qt's own about box, as its licence asks programs to offer.
    virtual void AboutQt() = 0;
    // A long text to read, such as a report, in a window of its own with the
    // title; read-only, with a Close button.
    virtual void ShowText(const QString& title, const QString& text) = 0;
};

// Prompts that hand every question on to others; a class that changes a few
// of them derives from it. A question added above is handed on here too.
class ForwardingPrompts : public Prompts {
public:
    explicit ForwardingPrompts(Prompts& to) : to_(to) { }

    std::optional<QString> OpenFile(const FileDialogRequest& request) override { return to_.OpenFile(request); }
    std::optional<QStringList> OpenFiles(const FileDialogRequest& request) override { return to_.OpenFiles(request); }
    std::optional<QString> SaveFile(const FileDialogRequest& request) override { return to_.SaveFile(request); }
    void Error(const QString& text) override { to_.Error(text); }
    void Warning(const QString& text) override { to_.Warning(text); }
    bool Ask(const QString& text, const QString& action) override { return to_.Ask(text, action); }
    bool ErrorWithOffer(const QString& text, const QString& offer) override { return to_.ErrorWithOffer(text, offer); }
    UnsavedChoice AskToSave(const QString& text) override { return to_.AskToSave(text); }
    std::optional<int> Choose(const QString& text, const QStringList& answers) override
    {
        return to_.Choose(text, answers);
    }
    std::optional<QColor> PickColour(const QColor& start, const std::vector<QColor>& offered) override
    {
        return to_.PickColour(start, offered);
    }
    void OpenPage(const QUrl& page) override { to_.OpenPage(page); }
    void AboutQt() override { to_.AboutQt(); }
    void ShowText(const QString& title, const QString& text) override { to_.ShowText(title, text); }

private:
    Prompts& to_;
};

// The file chosen in an open or save dialog, as the core takes paths; nothing
// when the dialog was cancelled or the name left empty.
std::optional<std::string> AskOpenPath(Prompts& prompts, const FileDialogRequest& request);
std::optional<std::string> AskSavePath(Prompts& prompts, const FileDialogRequest& request);
