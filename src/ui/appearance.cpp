/*
 * Keeps the chosen language and theme in the window settings and builds the two menus that change
 * them. An absent key means following the system, so choosing the system removes the key instead
 * of storing a value. The menus tick what ChosenLanguage and ChosenTheme read back, and each entry
 * writes through ChooseLanguage or ChooseTheme. None of this touches a running window:
 * ApplyChosenAppearance turns the stored choice into an installed language and a theme.
 */
#include "ui/appearance.h"

#include "ui/document/settings.h"
#include "ui/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <functional>

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kThemeKey = QStringLiteral("theme");

class AppearanceMenus {
    Q_DECLARE_TR_FUNCTIONS(AppearanceMenus)
public:
    static QMenu* Languages(QWidget* parent);
    static QMenu* Themes(QWidget* parent);

private:
    // A ticked entry of group that does choose when picked.
    static void AddChoice(QMenu& menu, QActionGroup& group, const QString& text, bool chosen,
                          const std::function<void()>& choose);
};

// A code that no translation carries falls through to "English", so the entry for "en" gets its
// name even when Translations() does not list it.
QString NameOfLanguage(const QString& code)
{
    for (const Language& language : Translations())
        if (code == QLatin1String(language.code))
            return QString::fromUtf8(language.nativeName);
    return QStringLiteral("English");
}

void AppearanceMenus::AddChoice(QMenu& menu, QActionGroup& group, const QString& text, bool chosen,
                                const std::function<void()>& choose)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(chosen);
    // A QActionGroup is exclusive by default, so ticking one entry unticks the others.
    group.addAction(action);
    // triggered comes from the user's pick and not from setChecked, so building a menu writes no
    // settings.
    QObject::connect(action, &QAction::triggered, action, choose);
}

QMenu* AppearanceMenus::Languages(QWidget* parent)
{
    auto* languages = new QMenu(tr("Language"), parent);
    languages->setObjectName(QStringLiteral("ctrlLanguageMenu"));
    // Disabled and outside the group, this entry is a note to the reader and not a choice.
    languages->addAction(tr("Takes effect at the next start"))->setEnabled(false);
    languages->addSeparator();
    auto* group = new QActionGroup(languages);
    const QString chosen = ChosenLanguage();
    AddChoice(*languages, *group, tr("System (%1)").arg(NameOfLanguage(SystemLanguage())), chosen.isEmpty(),
              [] { ChooseLanguage({}); });
    AddChoice(*languages, *group, NameOfLanguage(QStringLiteral("en")), chosen == QLatin1String("en"),
              [] { ChooseLanguage(QStringLiteral("en")); });
    for (const Language& language : Translations()) {
        // The lambda below outlives the loop, so it captures this QString by value.
        const QString code = QLatin1String(language.code);
        AddChoice(*languages, *group, QString::fromUtf8(language.nativeName), chosen == code,
                  [code] { ChooseLanguage(code); });
    }
    return languages;
}

QMenu* AppearanceMenus::Themes(QWidget* parent)
{
    auto* themes = new QMenu(tr("Theme"), parent);
    themes->setObjectName(QStringLiteral("ctrlThemeMenu"));
    themes->addAction(tr("Takes effect at the next start"))->setEnabled(false);
    themes->addSeparator();
    auto* group = new QActionGroup(themes);
    const ThemeChoice chosen = ChosenTheme();
    // QT_TR_NOOP only marks the texts for translation; tr(row.text) looks them up when the menu is
    // built.
    const struct {
        ThemeChoice choice;
        const char* text;
    } rows[] = {
        {ThemeChoice::System, QT_TR_NOOP("System")},
        {ThemeChoice::Light, QT_TR_NOOP("Light")},
        {ThemeChoice::Dark, QT_TR_NOOP("Dark")},
    };
    for (const auto& row : rows)
        AddChoice(*themes, *group, tr(row.text), chosen == row.choice, [choice = row.choice] { ChooseTheme(choice); });
    return themes;
}

} // namespace

// A stored code counts only while it is "en" or has a translation. Any other reads as empty, which
// follows the system.
QString ChosenLanguage()
{
    QString code = WindowSettings().value(kLanguageKey).toString();
    if (code == QLatin1String("en"))
        return code;
    for (const Language& language : Translations())
        if (code == QLatin1String(language.code))
            return code;
    return {};
}

void ChooseLanguage(const QString& code)
{
    if (code.isEmpty())
        WindowSettings().remove(kLanguageKey);
    else
        WindowSettings().setValue(kLanguageKey, code);
}

ThemeChoice ChosenTheme()
{
    // An absent key reads as an empty string; a text that names no theme falls back to System.
    return ThemeChoiceNamed(WindowSettings().value(kThemeKey).toString()).value_or(ThemeChoice::System);
}

void ChooseTheme(ThemeChoice choice)
{
    if (choice == ThemeChoice::System)
        WindowSettings().remove(kThemeKey);
    else
        WindowSettings().setValue(kThemeKey, ThemeChoiceName(choice));
}

std::unique_ptr<InstalledLanguage> ApplyChosenAppearance()
{
    const QString language = ChosenLanguage();
    // The caller must hold on to this object, since the language stays installed only as long as
    // it lives.
    auto installed = std::make_unique<InstalledLanguage>(language.isEmpty() ? SystemLanguage() : language);
    ApplyTheme(ChosenTheme());
    return installed;
}

QMenu* MakeLanguageMenu(QWidget* parent)
{
    return AppearanceMenus::Languages(parent);
}

QMenu* MakeThemeMenu(QWidget* parent)
{
    return AppearanceMenus::Themes(parent);
}
