#pragma once

#include "ui/prompts/prompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// The prompts as a test scripts them: file dialogs and the colour picker
// answer from a queue in order, every call is recorded with its arguments,
// and a dialog nobody scripted fails the test.
class FakePrompts : public Prompts {
public:
    enum class Kind { Open, Save, Error, Warning, Question, Colour, Page, AboutQt, Text, Offer, SaveQuestion, Choice };

    struct Call {
        Kind kind;
        FileDialogRequest request; // dialogs; a text window's title in request.title
        QString text;              // boxes and text windows
        QColor colour;             // the picker's starting colour
        QUrl page;
        QString action; // a question's answer other than Cancel, an error box's offer
    };

    ~FakePrompts() override
    {
        EXPECT_TRUE(files_.empty()) << files_.size() << " scripted file answers were never asked for";
        EXPECT_TRUE(colours_.empty()) << colours_.size() << " scripted colours were never asked for";
        EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were never asked for";
        EXPECT_TRUE(offers_.empty()) << offers_.size() << " scripted offers were never made";
        EXPECT_TRUE(saveAnswers_.empty()) << saveAnswers_.size() << " scripted save answers were never asked for";
        EXPECT_TRUE(choices_.empty()) << choices_.size() << " scripted choices were never asked for";
    }

    // The next file dialog chooses path; nothing cancels it.
    void AnswerFile(std::optional<QString> path) { files_.push_back({path.has_value(), path.value_or(QString())}); }
    void AnswerColour(std::optional<QColor> colour) { colours_.push_back(colour); }
    // The next question is answered with its action (true) or Cancel.
    void AnswerQuestion(bool act) { answers_.push_back(act); }
    // The next error box with an offer is answered with it (true) or OK. One
    // nobody scripted gets OK, as a plain error box would.
    void AnswerOffer(bool take) { offers_.push_back(take); }
    // The next question about unsaved changes is answered so.
    void AnswerSaveQuestion(UnsavedChoice choice) { saveAnswers_.push_back(choice); }
    // The next question with several answers takes the one of that index;
    // nothing cancels it.
    void AnswerChoice(std::optional<int> choice) { choices_.push_back(choice); }

    std::optional<QString> OpenFile(const FileDialogRequest& request) override { return NextFile(Kind::Open, request); }
    // The next file dialog for several files chooses them, one per line of
    // the scripted answer.
    std::optional<QStringList> OpenFiles(const FileDialogRequest& request) override
    {
        const std::optional<QString> chosen = NextFile(Kind::Open, request);
        if (!chosen)
            return std::nullopt;
        return chosen->split(QLatin1Char('\n'));
    }
    std::optional<QString> SaveFile(const FileDialogRequest& request) override { return NextFile(Kind::Save, request); }
    void Error(const QString& text) override { calls.push_back({Kind::Error, {}, text, {}, {}, {}}); }
    void Warning(const QString& text) override { calls.push_back({Kind::Warning, {}, text, {}, {}, {}}); }
    bool Ask(const QString& text, const QString& action) override
    {
        calls.push_back({Kind::Question, {}, text, {}, {}, action});
        if (answers_.empty()) {
            ADD_FAILURE() << "a question nobody scripted: " << text.toStdString();
            return false;
        }
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    bool ErrorWithOffer(const QString& text, const QString& offer) override
    {
        calls.push_back({Kind::Offer, {}, text, {}, {}, offer});
        if (offers_.empty())
            return false;
        const bool answer = offers_.front();
        offers_.pop_front();
        return answer;
    }
    UnsavedChoice AskToSave(const QString& text) override
    {
        calls.push_back({Kind::SaveQuestion, {}, text, {}, {}, {}});
        if (saveAnswers_.empty()) {
            ADD_FAILURE() << "a save question nobody scripted: " << text.toStdString();
            return UnsavedChoice::Cancel;
        }
        const UnsavedChoice answer = saveAnswers_.front();
        saveAnswers_.pop_front();
        return answer;
    }
    std::optional<int> Choose(const QString& text, const QStringList& answers) override
    {
        calls.push_back({Kind::Choice, {}, text, {}, {}, answers.join(QLatin1Char('|'))});
        if (choices_.empty()) {
            ADD_FAILURE() << "a choice nobody scripted: " << text.toStdString();
            return std::nullopt;
        }
        const std::optional<int> answer = choices_.front();
        choices_.pop_front();
        return answer;
    }
    std::optional<QColor> PickColour(const QColor& start, const std::vector<QColor>& offered) override
    {
        calls.push_back({Kind::Colour, {}, {}, start, {}, {}});
        offeredColours.push_back(offered);
        if (colours_.empty()) {
            ADD_FAILURE() << "a colour picker nobody scripted";
            return std::nullopt;
        }
        const std::optional<QColor> answer = colours_.front();
        colours_.pop_front();
        return answer;
    }
    void OpenPage(const QUrl& page) override { calls.push_back({Kind::Page, {}, {}, {}, page, {}}); }
    void AboutQt() override { calls.push_back({Kind::AboutQt, {}, {}, {}, {}, {}}); }
    void ShowText(const QString& title, const QString& text) override
    {
        calls.push_back({Kind::Text, {title, {}, {}, {}}, text, {}, {}, {}});
    }

    // The boxes shown, in order, as "error: text" or "warning: text".
    std::vector<QString> Boxes() const
    {
        std::vector<QString> boxes;
        for (const Call& call : calls) {
            if (call.kind == Kind::Error || call.kind == Kind::Offer)
                boxes.push_back(QStringLiteral("error: ") + call.text);
            else if (call.kind == Kind::Warning)
                boxes.push_back(QStringLiteral("warning: ") + call.text);
        }
        return boxes;
    }

    std::vector<Call> calls;
    // The custom colours each picker offered, in order.
    std::vector<std::vector<QColor>> offeredColours;

private:
    std::optional<QString> NextFile(Kind kind, const FileDialogRequest& request)
    {
        calls.push_back({kind, request, {}, {}, {}, {}});
        if (files_.empty()) {
            ADD_FAILURE() << "a file dialog nobody scripted: " << request.title.toStdString();
            return std::nullopt;
        }
        const FileAnswer answer = files_.front();
        files_.pop_front();
        if (!answer.chosen)
            return std::nullopt;
        return answer.path;
    }

    struct FileAnswer {
        bool chosen; // false: the dialog is cancelled
        QString path;
    };
    std::deque<FileAnswer> files_;
    std::deque<std::optional<QColor>> colours_;
    std::deque<bool> answers_;
    std::deque<bool> offers_;
    std::deque<UnsavedChoice> saveAnswers_;
    std::deque<std::optional<int>> choices_;
};

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
