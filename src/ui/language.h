#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

class QTranslator;

// The languages the window speaks besides English, the language of its
// texts in the sources. Log lines, file names and the command line stay
// English whatever is chosen: scripts and bug reports read them.

struct Language {
    const char* code;       // as in the translation's file name: "de", "pt_BR"
    const char* nativeName; // in the language itself, as a menu lists it
};

// The translated languages, in the order a menu lists them.
std::span<const Language> Translations();

// The language of the first of preferred ("de-AT", "pt-BR", "en-GB") that
// has a translation, or "en"; English first stays English.
QString LanguageFor(const QStringList& preferred);
// LanguageFor the system's preferred languages.
QString SystemLanguage();

// The window's translation for a language ("de"), and Qt's own for its
// dialogs, installed into the application while this lives; "en" or a code
// without a translation installs none. Windows built meanwhile speak it.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& code);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    // The language the window speaks: code, or "en" when it has none.
    const QString& Code() const { return code_; }

private:
    QString code_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};
