// Every translation in translations/ is finished for every text the window's
// sources mark for translation, as lupdate reads them now, and keeps what the
// program fills in or the keyboard reaches: the placeholders and the access
// key of its source text.

#include "support/temp_dir.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Message {
    QString context;
    QString source;
    QString type;             // of its translation: "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
};

std::vector<Message> ReadTranslations(const fs::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file;
        return {};
    }
    std::vector<Message> messages;
    QString context;
    bool plural = false;
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back({context, {}, {}, {}});
        } else if (messages.empty()) {
            continue;
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds its forms as children, any other its text.
            if (!plural)
                messages.back().translations = {xml.readElementText()};
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.back().translations.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList Languages()
{
    return QString::fromUtf8(HUELOOM_LANGUAGES).split(QLatin1Char(' '));
}

fs::path TranslationFile(const QString& language)
{
    return fs::path(HUELOOM_SOURCE_DIR) / "translations" / ("hueloom_" + language.toStdString() + ".ts");
}

// The translation file of language as lupdate leaves it, copied into folder,
// after reading the window's sources with the options the project's update
// target gives.
fs::path UpdatedCopy(const QString& language, const fs::path& folder)
{
    const fs::path copy = folder / TranslationFile(language).filename();
    fs::copy_file(TranslationFile(language), copy);
    QProcess lupdate;
    lupdate.setWorkingDirectory(QString::fromUtf8(HUELOOM_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QString::fromUtf8(HUELOOM_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-ui-lines"), QStringLiteral("-I"), QStringLiteral("src"),
                   QStringLiteral("src/ui"), QStringLiteral("-ts"), QString::fromStdString(copy.string())});
    EXPECT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return copy;
}

std::string Describe(const Message& message)
{
    return (message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"')).toStdString();
}

// The placeholders of text (%1, %2, %n, %L1), sorted.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// How many access keys text marks ("&Open"; "&&" and "& " are plain
// ampersands).
int AccessKeys(QString text)
{
    text.replace(QStringLiteral("&&"), QString());
    static const QRegularExpression key(QStringLiteral("&\\S"));
    return static_cast<int>(text.count(key));
}

} // namespace

TEST(TranslationFiles, TranslateEveryTextOfTheWindowAndNoOther)
{
    TempDir folder;
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<Message> messages = ReadTranslations(UpdatedCopy(language, folder.path()));
        EXPECT_FALSE(messages.empty());
        for (const Message& message : messages) {
            if (message.type == QLatin1String("unfinished"))
                ADD_FAILURE() << "not translated (or changed in the sources since): " << Describe(message);
            else if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
                ADD_FAILURE() << "no longer in the sources: " << Describe(message);
            else if (std::any_of(message.translations.begin(), message.translations.end(),
                                 [](const QString& text) { return text.trimmed().isEmpty(); }))
                ADD_FAILURE() << "translated as nothing: " << Describe(message);
        }
    }
}

TEST(TranslationFiles, KeepThePlaceholdersAndTheAccessKey)
{
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        for (const Message& message : ReadTranslations(TranslationFile(language))) {
            for (const QString& translation : message.translations) {
                EXPECT_EQ(Placeholders(translation), Placeholders(message.source))
                    << Describe(message) << " as \"" << translation.toStdString() << '"';
                EXPECT_EQ(AccessKeys(translation), AccessKeys(message.source))
                    << Describe(message) << " as \"" << translation.toStdString() << '"';
            }
        }
    }
}
