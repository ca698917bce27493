// The window in every language it speaks, at the size it starts at, and its
// About, Look and Convert windows: every text fits its control, every button
// keeps an access key of its own on its tab, and the log stays English. Each
// tab's picture is written into the build folder for a look
// (translated-screenshots/LANGUAGE-TAB.png).

#include "tables/image_test_support.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/language.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/summary_label.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace {

// Whether a widget shows to the user on page (ancestors included).
bool Shown(const QWidget* widget, const QWidget* page)
{
    // isVisibleTo leaves aside whether page itself is on the screen, so only a hidden widget
    // between the two rules a control out. One squeezed to no width or height has nothing to
    // measure.
    return widget->isVisibleTo(page) && widget->width() > 0 && widget->height() > 0;
}

// The text is passed in because the widget classes keep it under different names, such as a group
// box's title.
std::string Named(const QWidget* widget, const QString& text)
{
    return widget->objectName().toStdString() + " (\"" + text.toStdString() + "\")";
}

// The width a push button's text takes with the style's margins around it.
int PushButtonNeeds(const QPushButton& button)
{
    // The mnemonic flag leaves the ampersand out, so "&Load" is measured as "Load". With a text of
    // 60 pixels, a margin of 6 and a frame of 1, the button needs 60 + 6 + 2 = 68.
    const QStyle& style = *button.style();
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
           style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

// The widest word of a wrapped label, which cannot break.
int WidestWord(const QLabel& label)
{
    // Only white space parts words here, so a hyphenated word counts as one piece. A label without
    // words gives 0.
    int widest = 0;
    for (const QString& word : label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(word));
    return widest;
}

// Every shown control of page whose text does not fit it, or that sticks
// out of its parent, named with its text.
std::vector<std::string> CutOffTexts(QWidget& page)
{
    // The findings are returned and not reported here, so the caller can add each as a failure
    // under its own trace. An empty list means that everything fits.
    std::vector<std::string> cut;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        if (!Shown(widget, &page))
            continue;
        // geometry() is given in the parent's coordinates and so compares directly with the
        // parent's rect(). Only labels and buttons are held to this, and both have a "text"
        // property, which saves a cast.
        if (auto* parent = widget->parentWidget();
            parent && !parent->rect().contains(widget->geometry()) &&
            (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
            cut.push_back(Named(widget, widget->property("text").toString()) + " sticks out of " +
                          parent->objectName().toStdString());
        // A QPushButton is also a QAbstractButton, so this branch must come first or the general
        // one would take it.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (!button->text().isEmpty() && PushButtonNeeds(*button) > button->width())
                cut.push_back(Named(button, button->text()) + " needs " + std::to_string(PushButtonNeeds(*button)) +
                              " pixels across, has " + std::to_string(button->width()));
        } else if (auto* other = qobject_cast<QAbstractButton*>(widget)) {
            // Tool buttons, check boxes and the like are held to their own size hint, which also
            // reckons with the parts beside the text.
            if (!other->text().isEmpty() && other->sizeHint().width() > other->width())
                cut.push_back(Named(other, other->text()) + " needs " + std::to_string(other->sizeHint().width()) +
                              " pixels across, has " + std::to_string(other->width()));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            // A wrapped label grows downwards, so its height at the present width counts. That
            // alone misses a single long word: in a label 100 pixels wide a word of 120 is cut at
            // the side while the height is still enough. Hence the second check.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    cut.push_back(Named(label, label->text()) + " needs " +
                                  std::to_string(label->heightForWidth(label->width())) + " pixels down, has " +
                                  std::to_string(label->height()));
                // The contents rectangle leaves out the label's frame and margins, where no text
                // is drawn.
                if (WidestWord(*label) > label->contentsRect().width())
                    cut.push_back(Named(label, label->text()) + " has a word wider than the label");
            } else if (label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height()) {
                cut.push_back(Named(label, label->text()) + " needs " + std::to_string(label->sizeHint().width()) +
                              " x " + std::to_string(label->sizeHint().height()) + ", has " +
                              std::to_string(label->width()) + " x " + std::to_string(label->height()));
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(widget); box && !box->title().isEmpty()) {
            if (box->fontMetrics().horizontalAdvance(box->title()) > box->width())
                cut.push_back(Named(box, box->title()) + " has a title wider than the box");
        }
    }
    return cut;
}

// Runs each test once per language. The language member is built after the WindowTest part and
// before the test's body, so a window opened in the body is built with the language already in
// place.
class TranslatedWindowTest : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    TranslatedWindowTest() : language_(QString::fromLatin1(GetParam())) { }
    QString Language() const { return QString::fromLatin1(GetParam()); }
    // The window in use: a BigFade imported and added to the palette, so
    // that the cliff and ghost tables are stale, and a sky of too many
    // colours refused.
    MainForm& OpenInUse()
    {
        // Every answer is queued before the click that asks for it. The first picture has exactly
        // the 112 colours allowed and so needs no answer to an offer; the sky with 20 has too
        // many, and its offer is declined.
        MainForm& window = Open();
        WriteBitmapFile(File("bigfade.bmp"), *StripedImage(256, 1152, DistinctColours(112)));
        prompts.AnswerFile(QFile("bigfade.bmp"));
        Click("ctrlLoadBigFadeBitmap");
        Click("ctrlBigFadeGeneratePal");
        WriteBitmapFile(File("sky.bmp"), *StripedImage(512, 512, DistinctColours(20)));
        prompts.AnswerOffer(false);
        prompts.AnswerFile(QFile("sky.bmp"));
        Click("ctrlLoadSkyBitmap");
        return window;
    }

private:
    InstalledLanguage language_;
};

} // namespace

TEST_P(TranslatedWindowTest, SpeaksTheLanguage)
{
    // Guards the rest of the suite: if another language were installed than the one asked for, the
    // other tests would measure the wrong texts.
    EXPECT_EQ(InstalledLanguage(Language()).Code(), Language());
}

TEST_P(TranslatedWindowTest, EveryTextFitsItsControlOnEveryTab)
{
    MainForm& window = OpenInUse();
    // The fit is only proved for this size. In a larger window, texts that are cut at the start
    // could pass unnoticed.
    ASSERT_EQ(window.tabControl1->size(), QSize(MainForm::kClientWidth, MainForm::kClientHeight));
    // The tab bar and the corner widget share the tab widget as parent, so their geometries can be
    // compared. Each is checked for being squeezed, then the two for overlapping.
    QTabBar& tabs = *window.tabControl1->tabBar();
    EXPECT_LE(tabs.sizeHint().width(), tabs.width()) << "the tabs do not fit beside the buttons at the top";
    QWidget* corner = window.tabControl1->cornerWidget();
    EXPECT_LE(corner->sizeHint().width(), corner->width()) << "the buttons at the top are squeezed";
    EXPECT_TRUE(window.tabControl1->rect().contains(corner->geometry()))
        << "the buttons at the top stick out of the window";
    EXPECT_LE(tabs.geometry().right(), corner->geometry().left()) << "the tabs run under the buttons at the top";
    // The corner widget belongs to no page, so the loop over the pages below would not reach its
    // buttons.
    for (const std::string& cut : CutOffTexts(*corner))
        ADD_FAILURE() << cut;
    // The folder comes from a macro that the build must define as a string. Making a folder that
    // is already there does no harm.
    const QString shots = QStringLiteral(HUELOOM_TRANSLATED_SCREENSHOTS);
    QDir().mkpath(shots);
    // Stops before the last tab, which opens the About window instead of showing a page: with 8
    // tabs, i runs from 0 to 6.
    for (int i = 0; i + 1 < window.tabControl1->count(); ++i) {
        QWidget* page = window.tabControl1->widget(i);
        SCOPED_TRACE(page->objectName().toStdString());
        // A page gets its final layout when it is shown, so the tab is chosen and the pending
        // events are run before anything is measured or grabbed.
        window.tabControl1->setCurrentIndex(i);
        QApplication::processEvents();
        // All three parts are filled in at once, so a percent sign in the folder's name is not
        // taken for a placeholder. A file is called, say, de-tabPage2.png.
        window.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, Language(), page->objectName()));
        for (const std::string& cut : CutOffTexts(*page))
            ADD_FAILURE() << cut;
    }
}

TEST_P(TranslatedWindowTest, EveryTextFitsItsControlInTheOtherWindows)
{
    MainForm& window = Open();
    // Opens all three windows first, the About window by way of the last tab, and lets their
    // layouts settle before one loop measures them.
    window.ShowLook();
    window.ShowConvert(false);
    window.tabControl1->setCurrentIndex(window.tabControl1->count() - 1);
    QApplication::processEvents();
    QStringList checked;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        // Qt lists every top-level widget of the application, so the main window, hidden ones and
        // helpers without a name are passed over.
        if (other == &window || !other->isVisible() || other->objectName().isEmpty())
            continue;
        SCOPED_TRACE(other->objectName().toStdString());
        checked << other->objectName();
        for (const std::string& cut : CutOffTexts(*other))
            ADD_FAILURE() << cut;
    }
    // Qt promises no order for its top-level widgets, hence the sorting. The comparison is needed
    // because the loop would pass just as well if a window had never opened.
    checked.sort();
    EXPECT_EQ(checked, (QStringList{QStringLiteral("AboutForm"), QStringLiteral("ConvertWindow"),
                                    QStringLiteral("LookWindow")}));
}

TEST_P(TranslatedWindowTest, EveryButtonHasAnAccessKeyOfItsOwnOnItsTab)
{
    MainForm& window = Open();
    // The log button stays in reach on every tab, so its key is taken on each of them.
    const QChar logKey = AccessKeyOf(window.ctrlShowLog->text());
    EXPECT_FALSE(logKey.isNull()) << "the log button has no access key";
    for (int i = 0; i + 1 < window.tabControl1->count(); ++i) {
        QWidget* page = window.tabControl1->widget(i);
        SCOPED_TRACE(page->objectName().toStdString());
        // The map starts afresh for each tab, so two tabs may use the same letter. It holds who
        // took each key first.
        std::map<QChar, QString> keys{{logKey, QStringLiteral("the log button")}};
        // Hidden buttons are not left out here, so they need a key of their own too.
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty())
                continue;
            const QChar key = AccessKeyOf(button->text());
            if (key.isNull()) {
                // The letters already taken are listed to help in finding a free one for the
                // translation.
                QString taken;
                for (const auto& [letter, owner] : keys)
                    taken += letter;
                ADD_FAILURE() << Named(button, button->text()) << " has no access key: every letter of it is taken ("
                              << taken.toStdString() << ")";
                // A missing key must not enter the map, or the next button without one would be
                // reported as a clash.
                continue;
            }
            // emplace leaves an existing entry alone and points to it. If two buttons both use L,
            // the second gets fresh as false, and at still names the first, so the message can
            // give both.
            const auto [at, fresh] = keys.emplace(key, button->objectName());
            EXPECT_TRUE(fresh) << "Alt+" << QString(key).toStdString() << ": " << at->second.toStdString() << " and "
                               << Named(button, button->text());
        }
    }
}

// The language code is also the ending of the test's name, which may hold an underscore but no
// hyphen: pt_BR works where pt-BR would not.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, testing::Values("en", "de", "fr", "es", "pt_BR", "pl", "ru"),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// The core's own texts as the window shows them in German, from the real
// import and summary: a change of the core's wording that its translation
// no longer matches shows here; the log keeps the English.
using GermanWindowTest = WindowTest;

TEST_F(GermanWindowTest, ShowsTheCoresTextsInGermanAndLogsThemInEnglish)
{
    // Installed before the window opens and kept to the end of the test, since the offer and the
    // summary are only worded later.
    const InstalledLanguage german(QStringLiteral("de"));
    MainForm& window = Open();
    WriteBitmapFile(File("many.bmp"), *StripedImage(256, 1152, DistinctColours(140)));
    prompts.AnswerOffer(false);
    prompts.AnswerFile(QFile("many.bmp"));
    Click("ctrlLoadBigFadeBitmap");
    // The prompts record every call in turn, the file dialog too, so the offer is looked up by its
    // kind. The assertion below must stop the test if there is none, before the iterator is used.
    const auto offer = std::find_if(prompts.calls.begin(), prompts.calls.end(), [](const FakePrompts::Call& call) {
        return call.kind == FakePrompts::Kind::Offer;
    });
    ASSERT_NE(offer, prompts.calls.end());
    // The numbers must arrive in the translated sentence: 112 as the limit and 140 as the count
    // found in the picture.
    EXPECT_EQ(offer->text, QStringLiteral("Die Bitmap enthält zu viele Farben! Höchstens 112 Farben sind erlaubt! "
                                          "Gefunden: 140"));
    EXPECT_EQ(offer->action, QStringLiteral("Auf 112 Farben reduzieren"));
    EXPECT_NE(log.Text().find("Bitmap contains too many colors! Max. amount of colors is 112! Found: 140"),
              std::string::npos)
        << log.Text();
    // The summary must be up to date before its text is read. Only the beginning is compared,
    // which leaves the wording after the comma open.
    ASSERT_TRUE(SummaryRefreshed(window.tabPage6->ctrlCliffQuality));
    EXPECT_TRUE(window.tabPage6->ctrlCliffQuality->text().startsWith(QStringLiteral("Cliff: 8192 Zellen, ")))
        << window.tabPage6->ctrlCliffQuality->text().toStdString();
}

TEST(Language, TheFirstPreferredLanguageWithATranslationIsSpoken)
{
    // The list is tried in the user's order and the first match ends the search: en-GB gives
    // English although German follows, while ja-JP is passed over for fr-CA. A region without a
    // translation takes the language's own, so pt-PT becomes pt_BR, and with no match at all the
    // answer is English.
    const struct {
        const char* name;
        QStringList preferred;
        const char* spoken;
    } rows[] = {
        {"German of Austria", {QStringLiteral("de-AT"), QStringLiteral("de")}, "de"},
        {"Brazilian Portuguese", {QStringLiteral("pt-BR")}, "pt_BR"},
        {"Portuguese of Portugal takes Brazil's", {QStringLiteral("pt-PT")}, "pt_BR"},
        {"Russian with an underscore", {QStringLiteral("ru_RU")}, "ru"},
        {"English first", {QStringLiteral("en-GB"), QStringLiteral("de")}, "en"},
        {"no translation, then one", {QStringLiteral("ja-JP"), QStringLiteral("fr-CA")}, "fr"},
        {"none at all", {QStringLiteral("ja-JP"), QStringLiteral("C")}, "en"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LanguageFor(row.preferred), QString::fromLatin1(row.spoken));
    }
}
