// The light and the dark theme: every text the window colours for what it
// means stands out from its ground at WCAG's 4.5:1 for normal text, and the
// Theme and Language menus keep the user's choice.

#include "tables/image_test_support.h"
#include "ui/appearance.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/widgets/log_pane.h"
#include "ui/widgets/theme.h"
#include "ui/windows/about_form.h"
#include "ui/windows/global_forms.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

#include <cmath>

namespace {

// WCAG's relative luminance of an sRGB colour.
double Luminance(const QColor& colour)
{
    // The sRGB gamma is undone per channel before weighting: very dark channels lie on a straight
    // stretch, the others on the power curve. The weights add up to 1, so white gives 1.0 and
    // black 0.0.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

constexpr double kNormalTextContrast = 4.5;

// Names text that does not stand out from ground enough.
void ExpectReadable(const QColor& text, const QColor& ground, const std::string& what)
{
    // An expectation and not an assertion, so one run reports every pair that falls short. On
    // white, the grey #767676 just passes at about 4.54, while #777777 misses at about 4.48.
    EXPECT_GE(Contrast(text, ground), kNormalTextContrast)
        << what << ": " << text.name().toStdString() << " on " << ground.name().toStdString() << " is "
        << Contrast(text, ground) << ":1";
}

// Every enabled label of window, in the colour it is drawn in on its ground;
// a link in a label also in the link colour.
void ExpectLabelsReadable(QWidget& window)
{
    // The search goes down through all pages, also those not in front. That works because the
    // colours are read from each label's palette and not from pixels on the screen. A label inside
    // a disabled parent counts as disabled and is skipped.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isEnabled() || label->text().isEmpty())
            continue;
        // The label's own palette is taken, not the application's, so a colour set on this one
        // label is the one measured.
        const QPalette& colours = label->palette();
        const std::string what = label->objectName().toStdString() + " (\"" + label->text().toStdString() + "\")";
        ExpectReadable(colours.color(QPalette::WindowText), colours.color(QPalette::Window), what);
        if (label->text().contains(QLatin1String("<a ")))
            ExpectReadable(colours.color(QPalette::Link), colours.color(QPalette::Window), what + "'s link");
    }
}

// Every coloured stretch of the log pane's lines on the pane's ground.
void ExpectLogReadable(const LogPane& pane)
{
    // A text pane paints its lines on the Base role, not on Window as a label does.
    const QColor ground = pane.palette().color(QPalette::Base);
    // A fragment is a run of characters with one format, so a line of two colours is checked once
    // for each. Empty lines have no fragments and add no check.
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Text without a colour of its own has no foreground brush, and asking that brush for
            // its colour would give black. Such text is drawn in the pane's Text colour, so that
            // is what gets compared.
            const QColor text = format.foreground().style() == Qt::NoBrush ? pane.palette().color(QPalette::Text)
                                                                           : format.foreground().color();
            ExpectReadable(text, ground, "the log line \"" + fragment.fragment().text().toStdString() + "\"");
        }
    }
}

// Also used as the ending of the test names, where googletest takes only letters, digits and
// underscores.
std::string NameOf(ThemeChoice choice)
{
    return ThemeChoiceName(choice).toStdString();
}

// The application in the theme of the test's parameter, as the program
// starts in it, and back as it was afterwards.
class ThemeTest : public WindowTest, public testing::WithParamInterface<ThemeChoice> {
protected:
    // The style and palette are saved in the initialiser list, before the body applies the theme;
    // the other way round the destructor would restore the test's own theme. A test opens its
    // window after this, so the window is built in the theme.
    ThemeTest() : style_(QApplication::style()->name()), palette_(QApplication::palette()) { ApplyTheme(GetParam()); }
    ~ThemeTest() override
    {
        // The palette goes last, so the saved one stands at the end whatever the change of style
        // does to colours.
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
    }

private:
    // Kept by name and not by pointer, because QApplication owns its style and deletes it once
    // another is set.
    QString style_;
    QPalette palette_;
};

} // namespace

TEST_P(ThemeTest, TheThemeIsTheOneChosen)
{
    // One comparison serves both rows: IsDark must hold for Dark and must not hold for Light.
    EXPECT_EQ(IsDark(QApplication::palette()), GetParam() == ThemeChoice::Dark);
}

TEST_P(ThemeTest, ColouredTextsStandOutFromTheirGround)
{
    MainForm& window = Open();
    // A BigFade and a sky bitmap of too many colours turn their counts red.
    prompts.AnswerOffer(false);
    // The answers and the file have to be in place before the click, which runs the whole import.
    // The offer is declined so that the picture keeps its 140 colours, above the 112 a BigFade may
    // have.
    prompts.AnswerFile(QFile("many.bmp"));
    WriteBitmapFile(File("many.bmp"), *StripedImage(256, 1152, DistinctColours(140)));
    Click("ctrlLoadBigFadeBitmap");
    prompts.AnswerOffer(false);
    prompts.AnswerFile(QFile("sky.bmp"));
    WriteBitmapFile(File("sky.bmp"), *StripedImage(512, 512, DistinctColours(20)));
    Click("ctrlLoadSkyBitmap");
    // Makes sure the warning colour is really showing; otherwise the checks below could pass
    // without ever having measured it.
    ASSERT_EQ(window.tabPage2->ctrlColorsFoundText->palette().color(QPalette::WindowText), WarningTextColour());
    // The three lines differ in console colour and severity: a coloured one, a plain one and a
    // failure.
    window.ctrlLog->Append(QStringLiteral("Fade::Generate done\n"), ConsoleColour::BrightGreen, LogSeverity::Info);
    window.ctrlLog->Append(QStringLiteral("plain\n"), ConsoleColour::Default, LogSeverity::Info);
    window.ctrlLog->Append(QStringLiteral("could not write\n"), ConsoleColour::Default, LogSeverity::Failure);
    // Choosing the last tab brings up the About window. The assertion after it guards the
    // dereference below.
    window.tabControl1->setCurrentIndex(window.tabControl1->count() - 1);
    ASSERT_NE(GlobalForms::AboutWindow, nullptr);

    ExpectLabelsReadable(window);
    ExpectLabelsReadable(*GlobalForms::AboutWindow);
    ExpectLogReadable(*window.ctrlLog);
}

using AppearanceMenuTest = WindowTest;

TEST_F(AppearanceMenuTest, TheMenusTickTheChoiceAndKeepTheNextOne)
{
    // Both choices outlive a window, so they are set before it opens and the result does not hang
    // on what ran earlier.
    ChooseTheme(ThemeChoice::System);
    ChooseLanguage({});
    MainForm& window = Open();
    QMenu* menu = window.ctrlProject->menu();
    // The signal is sent by hand, so whatever the window does as the menu opens has happened
    // before the entries are read, without the menu popping up.
    emit menu->aboutToShow();
    // Looks the submenu up anew at each call and so reads the ticks as they are then. Entries that
    // cannot be ticked are left out; a ticked one reads "[x] System".
    const auto entries = [menu](const char* name) {
        QStringList texts;
        for (QAction* action : menu->findChild<QMenu*>(QString::fromLatin1(name))->actions())
            if (action->isCheckable())
                texts << (action->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + action->text();
        return texts;
    };
    // Finds the entry by the text the user sees and triggers it as a click would.
    const auto pick = [menu](const char* name, const QString& text) {
        for (QAction* action : menu->findChild<QMenu*>(QString::fromLatin1(name))->actions())
            if (action->text() == text)
                action->trigger();
    };
    EXPECT_EQ(entries("ctrlThemeMenu")[0], QStringLiteral("[x] System"));
    pick("ctrlThemeMenu", QStringLiteral("Dark"));
    pick("ctrlLanguageMenu", QStringLiteral("Deutsch"));
    EXPECT_EQ(ChosenTheme(), ThemeChoice::Dark);
    EXPECT_EQ(ChosenLanguage(), QStringLiteral("de"));
    // The theme entries still read in English after Deutsch was picked: the open window keeps its
    // texts, and the picks below rely on that.
    EXPECT_EQ(entries("ctrlThemeMenu"),
              (QStringList{QStringLiteral("[ ] System"), QStringLiteral("[ ] Light"), QStringLiteral("[x] Dark")}));
    EXPECT_TRUE(entries("ctrlLanguageMenu").contains(QStringLiteral("[x] Deutsch")));
    pick("ctrlThemeMenu", QStringLiteral("System"));
    pick("ctrlLanguageMenu", QStringLiteral("English"));
    EXPECT_EQ(ChosenTheme(), ThemeChoice::System);
    EXPECT_EQ(ChosenLanguage(), QStringLiteral("en"));
    // Picking English stored "en" as a choice of its own, so it is cleared again for later tests.
    ChooseLanguage({});
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeTest, testing::Values(ThemeChoice::Light, ThemeChoice::Dark),
                         [](const testing::TestParamInfo<ThemeChoice>& row) { return NameOf(row.param); });

TEST(Theme, TheDarkPalettesSelectionAndLinksAreReadable)
{
    const QPalette dark = DarkPalette();
    // These pairs are taken straight from the palette, with no window open. The link is measured
    // on Window and on Base, as lists paint on the latter.
    ExpectReadable(dark.color(QPalette::HighlightedText), dark.color(QPalette::Highlight), "a selection");
    ExpectReadable(dark.color(QPalette::Link), dark.color(QPalette::Window), "a link");
    ExpectReadable(dark.color(QPalette::Link), dark.color(QPalette::Base), "a link in a list");
    ExpectReadable(dark.color(QPalette::ToolTipText), dark.color(QPalette::ToolTipBase), "a tooltip");
}

TEST(Theme, AChoiceIsKeptByItsName)
{
    // The name must lead back to the same choice. An unknown name gives no value instead of a
    // default theme, so the caller decides what to fall back on.
    for (ThemeChoice choice : {ThemeChoice::System, ThemeChoice::Light, ThemeChoice::Dark})
        EXPECT_EQ(ThemeChoiceNamed(ThemeChoiceName(choice)), choice);
    EXPECT_EQ(ThemeChoiceNamed(QStringLiteral("purple")), std::nullopt);
}
