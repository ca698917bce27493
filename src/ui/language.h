#pragma once

#include <QString>

#include <span>

class QCoreApplication;

// The languages the window speaks besides English, the language of its
// texts in the sources. Log lines, file names and the command line stay
// English whatever is chosen: scripts and bug reports read them.

struct Language {
    const char* code;       // as in the translation's file name: "de", "pt_BR"
    const char* nativeName; // in the language itself, as a menu lists it
};

// The translated languages, in the order a menu lists them.
std::span<const Language> Translations();

// The language of the system's first preferred language that has a
// translation, or "en".
QString SystemLanguage();

// Installs the window's translation for code ("de"), and Qt's own for its
// dialogs, into application; "en" or a code without a translation installs
// none. Returns the code of the language the window now speaks.
QString InstallTranslations(QCoreApplication& application, const QString& code);
