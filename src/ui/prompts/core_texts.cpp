#include "ui/prompts/core_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The forms of the core's texts the window shows, %1 to %9 standing for the
// parts it fills in, each in the order they appear. A part is itself looked
// up among these forms ("level 33, column 41" within a summary line).
constexpr const char* kForms[] = {
    // A table's summary line, and the cell it names.
    QT_TRANSLATE_NOOP("CoreTexts", "%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5"),
    QT_TRANSLATE_NOOP("CoreTexts", "level %1, entry %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "under entry %1, over entry %2, opacity %3 %"),
    QT_TRANSLATE_NOOP("CoreTexts", "level %1, column %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "effect colour #%1, level %2, entry %3"),
    QT_TRANSLATE_NOOP("CoreTexts", "pixel (%1, %2)"),
    // The palette check's line.
    QT_TRANSLATE_NOOP("CoreTexts",
                      "Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3)."),
    QT_TRANSLATE_NOOP("CoreTexts", "Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4)."),
    QT_TRANSLATE_NOOP("CoreTexts", "no duplicate entries"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 duplicate entry"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 duplicate entries"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 entry"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 entries"),
    QT_TRANSLATE_NOOP("CoreTexts", "no near-duplicate pairs"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 near-duplicate pair"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 near-duplicate pairs"),
    // An import's refusal or warning.
    QT_TRANSLATE_NOOP("CoreTexts", "Bitmap contains too many colors! Max. amount of colors is %1! Found: %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "Bitmap contains too many colors! Max. amount of colors is %1!"),
    QT_TRANSLATE_NOOP("CoreTexts", "Invalid bitmap! Expected %1 colors!"),
    QT_TRANSLATE_NOOP("CoreTexts", "Invalid bitmap! Width and height have to be %1x%2!"),
    QT_TRANSLATE_NOOP("CoreTexts", "Invalid bitmap! Expected at least 1 to%1 colors!"),
    QT_TRANSLATE_NOOP("CoreTexts", "The sky bitmap uses way too few colors. I might freak out."),
    QT_TRANSLATE_NOOP("CoreTexts", "This sky bitmap doesn't use a full %1 color palette!"),
    QT_TRANSLATE_NOOP("CoreTexts", "There are %1 more colors available. Filling remaining colors."),
    QT_TRANSLATE_NOOP("CoreTexts", "This is not a fatal error and you may continue."),
    QT_TRANSLATE_NOOP("CoreTexts", "No BigFade bitmap loaded!"),
    QT_TRANSLATE_NOOP("CoreTexts", "No Sky bitmap loaded!"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1: not an image Hueloom can read (%2)"),
    // A table written from a picture whose colours the palette lacks.
    QT_TRANSLATE_NOOP("CoreTexts",
                      "%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first."),
    // One message split to fit the lines, not two that lack a comma.
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("CoreTexts", "%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its "
                                   "colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it "
                                   "takes."),
    QT_TRANSLATE_NOOP("CoreTexts", "BigFade bitmap"),
    QT_TRANSLATE_NOOP("CoreTexts", "sky bitmap"),
    QT_TRANSLATE_NOOP("CoreTexts", "exactly %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "at most %1"),
    // What the cell inspector tells of a table's cell; the labels line up.
    QT_TRANSLATE_NOOP("CoreTexts", "%1, %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "  stored:   %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "byte %1 names no entry, drawn as entry 255 %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "byte %1 = entry %2 %3"),
    QT_TRANSLATE_NOOP("CoreTexts", "byte %1 %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "  target:   none, the table is made from a bitmap"),
    QT_TRANSLATE_NOOP("CoreTexts", "  target:   %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1, shown as %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "  search:   %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "gives this byte"),
    QT_TRANSLATE_NOOP("CoreTexts", "gives %1 %2, not this byte"),
    QT_TRANSLATE_NOOP("CoreTexts", "  distance: %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "squared %1, ΔE2000 %2"),
    // What would make a file of Generate everything wrong.
    QT_TRANSLATE_NOOP("CoreTexts", "%1.dat: %2"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette."),
    QT_TRANSLATE_NOOP("CoreTexts", "the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the "
                                   "file is made at %3 %."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "the cliff table was made for another palette; Regenerate Cliff brings it up to date."),
    // Why the Look window shows no picture, or not every layer.
    QT_TRANSLATE_NOOP("CoreTexts", "The picture is %1 pixels: there is nothing to show."),
    QT_TRANSLATE_NOOP("CoreTexts", "The picture is %1 pixels; the Look preview takes at most %2."),
    QT_TRANSLATE_NOOP("CoreTexts", "The picture laid over (%1) is larger than the scene (%2)."),
    QT_TRANSLATE_NOOP("CoreTexts", "The picture laid over starts at %1,%2, outside the scene (%3)."),
    QT_TRANSLATE_NOOP("CoreTexts", "The alpha disc's centre %1,%2 is outside the scene (%3)."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0."),
    QT_TRANSLATE_NOOP("CoreTexts", "The light needs a fade level 0 to 63."),
    // A reduction's figures.
    QT_TRANSLATE_NOOP("CoreTexts", "Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4"),
};

// A part filled in is looked up again at most this deep.
constexpr int kDeepestPart = 3;

struct Form {
    QRegularExpression match;
    const char* english;
    qsizetype fixedLength; // of its own words, without the parts
};

// The forms as patterns, the most specific first: "%1 duplicate entries"
// before "%1 entries".
const std::vector<Form>& Forms()
{
    static const std::vector<Form> forms = [] {
        static const QRegularExpression part(QStringLiteral("%[1-9]"));
        std::vector<Form> made;
        for (const char* english : kForms) {
            const QString text = QString::fromUtf8(english);
            QString pattern = QRegularExpression::escape(text);
            // escape() writes "%1" as "\%1".
            pattern.replace(QRegularExpression(QStringLiteral("\\\\%[1-9]")), QStringLiteral("(.+?)"));
            made.push_back({QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')), english,
                            text.size() - 2 * text.count(part)});
        }
        std::stable_sort(made.begin(), made.end(),
                         [](const Form& a, const Form& b) { return a.fixedLength > b.fixedLength; });
        return made;
    }();
    return forms;
}

QString TranslatedLine(const QString& line, int depth);

// translation with its %1 to %9 replaced by the parts matched, in one pass,
// so that a part's own "%" stays as it is.
QString Filled(const QString& translation, const QRegularExpressionMatch& parts, int depth)
{
    QString filled;
    for (qsizetype i = 0; i < translation.size(); ++i) {
        const QChar c = translation[i];
        if (c == QLatin1Char('%') && i + 1 < translation.size() && translation[i + 1] >= QLatin1Char('1') &&
            translation[i + 1] <= QLatin1Char('9')) {
            filled += TranslatedLine(parts.captured(translation[i + 1].digitValue()), depth + 1);
            ++i;
        } else {
            filled += c;
        }
    }
    return filled;
}

QString TranslatedLine(const QString& line, int depth)
{
    if (depth > kDeepestPart)
        return line;
    for (const Form& form : Forms()) {
        const QRegularExpressionMatch parts = form.match.match(line);
        if (parts.hasMatch())
            return Filled(QCoreApplication::translate("CoreTexts", form.english), parts, depth);
    }
    return line;
}

} // namespace

QString CoreText(const std::string& text)
{
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = TranslatedLine(line, 0);
    return lines.join(QLatin1Char('\n'));
}
