/*
 * Matches locale names against a fixed table of translations and installs the translator files
 * that belong to them. LanguageFor picks a code from a list of preferences; InstalledLanguage
 * takes such a code and owns the translators, since Qt does not. English has no entry in the
 * table: it is the answer when nothing else fits or loads.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

constexpr Language kTranslations[] = {
    {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},  {"ru", "Русский"},
};

// The translation for a locale name ("pt-BR", "de_AT", "pt"): the language
// with its region first, else the language alone.
const Language* TranslationFor(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const Language& language : kTranslations)
        if (name.compare(QLatin1String(language.code), Qt::CaseInsensitive) == 0)
            return &language;
    // A region without a translation of its own gets the language's: "pt-PT" is cut to "pt", which
    // equals the "pt" cut from "pt_BR".
    const QString alone = name.section(QLatin1Char('_'), 0, 0);
    for (const Language& language : kTranslations)
        if (alone.compare(QString::fromLatin1(language.code).section(QLatin1Char('_'), 0, 0), Qt::CaseInsensitive) == 0)
            return &language;
    return nullptr;
}

std::unique_ptr<QTranslator> Installed(const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, QStringLiteral(":/translations")) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

std::span<const Language> Translations()
{
    return kTranslations;
}

QString LanguageFor(const QStringList& preferred)
{
    // The order of preference decides: of "it-IT", "fr-CA" and "de", the first finds nothing and
    // the second returns "fr" before "de" is looked at.
    for (const QString& name : preferred) {
        if (name.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return QStringLiteral("en");
        if (const Language* language = TranslationFor(name))
            return QLatin1String(language->code);
    }
    return QStringLiteral("en");
}

QString SystemLanguage()
{
    return LanguageFor(QLocale::system().uiLanguages());
}

InstalledLanguage::InstalledLanguage(const QString& code) : code_(QStringLiteral("en"))
{
    const Language* language = TranslationFor(code);
    // Takes a code only as the table spells it: "de_AT" finds "de" but differs from it, so the
    // window stays English.
    if (!language || QLatin1String(language->code) != code)
        return;
    std::unique_ptr<QTranslator> own = Installed(QStringLiteral("hueloom_") + code);
    if (!own)
        return;
    // Set only once the window's own texts are installed; Qt's may be missing without changing the
    // language.
    code_ = code;
    translators_.push_back(std::move(own));
    if (std::unique_ptr<QTranslator> qt = Installed(QStringLiteral("qtbase_") + code))
        translators_.push_back(std::move(qt));
}

// A translator takes itself out of the application as it goes.
InstalledLanguage::~InstalledLanguage() = default;
