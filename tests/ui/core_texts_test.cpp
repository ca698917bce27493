// The core's texts in the window: in English exactly as the core wrote them,
// in another language each known form translated with its figures, names
// and nested parts, and any other line left as it was.

#include "ui/language.h"
#include "ui/prompts/core_texts.h"
#include "ui/window_fixture.h"

#include <gtest/gtest.h>

namespace {

// Both tests share these lines, and the German rows pick them by index, so a line put in or moved
// shifts what rows such as kCoreLines[9] check; a line added at the end disturbs nothing.
// Neighbouring literals without a comma between them are one entry. The /tmp line has brackets, +
// and %1 in its file name, so matching or placeholder filling that read the name as syntax would
// garble it.
const char* const kCoreLines[] = {
    "Cliff: 8192 cells, 0.2 % exact, ΔE2000 mean 36.48, max 79.24 at level 33, column 41",
    "Ghost: 65536 cells, 12.5 % exact, ΔE2000 mean 1.00, max 9.99 at under entry 3, over entry 4, opacity 66 %",
    "Fade: 16384 cells, 100.0 % exact, ΔE2000 mean 0.00, max 0.00",
    "Palette check: no duplicate entries, every entry used by fade, ghost or cliff, 37 near-duplicate pairs "
    "(ΔE2000 below 1.00).",
    "Palette check: 143 duplicate entries, 143 entries unused by fade, ghost and cliff, 1 near-duplicate pair "
    "(ΔE2000 below 1.00).",
    "Bitmap contains too many colors! Max. amount of colors is 112! Found: 140",
    "This sky bitmap doesn't use a full 16 color palette!\nThere are 4 more colors available. Filling remaining "
    "colors.\nThis is not a fatal error and you may continue.",
    "/tmp/a (1)+[x]%1.bmp: not an image Hueloom can read (unknown format %2)",
    "cliff0-3.dat: the cliff table was made for another palette; Regenerate Cliff brings it up to date.",
    "Cliff, level 33, column 41\n  stored:   byte 5 (1, 2, 3)\n  target:   (1, 2, 3), shown as (4, 5, 6)\n  search:   "
    "gives 7 (8, 9, 10), not this byte\n  distance: squared 12, ΔE2000 3.40\n",
    "A line in no known form, with $1 \\1 (.*) and %1 in it",
    "",
};

} // namespace

TEST(CoreTexts, InEnglishComeBackAsTheCoreWroteThem)
{
    TestApplication();
    for (const char* line : kCoreLines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CoreText(line), QString::fromUtf8(line));
    }
}

TEST(CoreTexts, InAnotherLanguageAKnownFormIsTranslatedPartsAndAll)
{
    TestApplication();
    // The first test gets the same lines back in English, so the language has to be in place
    // before CoreText is called.
    const InstalledLanguage german(QStringLiteral("de"));
    // Figures keep the core's form, 36.48 and not 36,48. In the /tmp row only the outer sentence
    // is a known form, so the nested reason stays English. In the last row a known first line is
    // translated even though an unknown one follows. The labels of the Cliff block are padded so
    // that the values still line up, one column further right than in English.
    const struct {
        const char* core;
        const char* shown;
    } rows[] = {
        {kCoreLines[0], "Cliff: 8192 Zellen, 0.2 % exakt, ΔE2000 Mittel 36.48, max. 79.24 bei Stufe 33, Spalte 41"},
        {kCoreLines[4],
         "Palettenprüfung: 143 doppelte Einträge, 143 Einträge von Fade, Ghost und Cliff ungenutzt, 1 fast "
         "gleiches Paar (ΔE2000 unter 1.00)."},
        {kCoreLines[5], "Die Bitmap enthält zu viele Farben! Höchstens 112 Farben sind erlaubt! Gefunden: 140"},
        {kCoreLines[7], "/tmp/a (1)+[x]%1.bmp: kein Bild, das Hueloom lesen kann (unknown format %2)"},
        {kCoreLines[10], kCoreLines[10]},
        {kCoreLines[9],
         "Cliff, Stufe 33, Spalte 41\n  Wert:      Byte 5 (1, 2, 3)\n  Ziel:      (1, 2, 3), gezeigt als "
         "(4, 5, 6)\n  Suche:     ergibt 7 (8, 9, 10), nicht dieses Byte\n  Abstand:   quadriert 12, ΔE2000 "
         "3.40\n"},
        {"cliff0-3.dat: the cliff table was made for another palette; Regenerate Cliff brings it up to date.",
         "cliff0-3.dat: die Cliff-Tabelle wurde für eine andere Palette erzeugt; „Cliff neu erzeugen“ bringt sie auf "
         "den neuesten Stand."},
        {"Reduced from 4399 to 112 colours: ΔE2000 mean 1.84, max 9.20\nsomething else",
         "Von 4399 auf 112 Farben reduziert: ΔE2000 Mittel 1.84, max. 9.20\nsomething else"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.core);
        EXPECT_EQ(CoreText(row.core), QString::fromUtf8(row.shown));
    }
}
