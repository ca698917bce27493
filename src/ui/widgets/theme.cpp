/*
 * Works out whether the application should look light or dark and sets Qt's style and palette to
 * match. ApplyTheme turns a choice into a yes or no for dark, asking SystemPrefersDark for the
 * System choice, and replaces the look where the palette in force differs from the answer. The
 * text colours at the end judge by the palette in force, not by the stored choice.
 * SystemPrefersDark reads the same application palette that ApplyTheme replaces, so it tells of
 * the platform just until a theme has been set.
 */
#include "ui/widgets/theme.h"

#include "base/platform.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#ifdef HUELOOM_WITH_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace {

// The desktop's colour scheme as the freedesktop portal tells it: 1 prefers
// dark, 2 light, 0 or no answer says nothing.
std::optional<bool> DesktopPrefersDark()
{
#ifdef HUELOOM_WITH_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // A desktop without the portal must not hold up the start for long.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // The value comes wrapped in a variant, from some portals in two.
    QVariant value = reply.arguments().first();
    // Two layers take two passes: a variant holding a variant holding 1 ends as the plain number
    // 1.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool read = false;
    const uint scheme = value.toUInt(&read);
    // A value that is no number, a 0 or anything above 2 gives no answer, so the caller can use
    // its own default instead of taking it for light.
    if (!read || (scheme != 1 && scheme != 2))
        return std::nullopt;
    return scheme == 1;
#else
    return std::nullopt;
#endif
}

bool DarkThemeInUse()
{
    return IsDark(QApplication::palette());
}

} // namespace

QString ThemeChoiceName(ThemeChoice choice)
{
    switch (choice) {
    case ThemeChoice::Light:
        return QStringLiteral("light");
    case ThemeChoice::Dark:
        return QStringLiteral("dark");
    case ThemeChoice::System:
        break;
    }
    return QStringLiteral("system");
}

std::optional<ThemeChoice> ThemeChoiceNamed(const QString& name)
{
    // Compares with the words ThemeChoiceName gives, so the spelling stands in one place. The
    // match is exact: "Dark" with a capital names nothing.
    for (ThemeChoice choice : {ThemeChoice::System, ThemeChoice::Light, ThemeChoice::Dark})
        if (ThemeChoiceName(choice) == name)
            return choice;
    return std::nullopt;
}

bool IsDark(const QPalette& palette)
{
    // Weighs the two lightnesses against each other instead of a fixed limit: a window of 53 under
    // text of 255 is dark, and equal values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool SystemPrefersDark()
{
    if (IsDark(QGuiApplication::palette()))
        return true;
    // An answer of false ends the search too; the portal is asked when this source says nothing.
    if (const std::optional<bool> apps = AppsUseDarkTheme())
        return *apps;
    return DesktopPrefersDark().value_or(false);
}

QPalette DarkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor disabled(0x8a, 0x8a, 0x8a);
    QPalette palette(text, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x7b, 0x7b));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    // A selection light text stands out on at 5:1.
    palette.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xbf));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x7c, 0xb8, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xff));
    // Fusion draws its frames and bevels from these.
    palette.setColor(QPalette::Light, QColor(0x70, 0x70, 0x70));
    palette.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    palette.setColor(QPalette::Mid, QColor(0x2e, 0x2e, 0x2e));
    palette.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    palette.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    // setColor without a group fills the disabled group as well, so these greys must come after
    // the colours above or they would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4a, 0x4a));
    return palette;
}

void ApplyTheme(ThemeChoice choice)
{
    const bool dark = choice == ThemeChoice::Dark || (choice == ThemeChoice::System && SystemPrefersDark());
    // A light choice on a light platform ends here and keeps the native style.
    if (dark == IsDark(QGuiApplication::palette()))
        return;
    // The style is set first because the light palette is asked from it.
    QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark ? DarkPalette() : fusion->standardPalette());
}

QColor WarningTextColour()
{
    return DarkThemeInUse() ? QColor(0xff, 0x7b, 0x7b) : QColor(0xb0, 0x10, 0x10);
}

QColor SuccessTextColour()
{
    return DarkThemeInUse() ? QColor(0x6a, 0xd4, 0x6a) : QColor(0x10, 0x80, 0x20);
}

QColor NormalTextColour()
{
    return QApplication::palette().color(QPalette::WindowText);
}
