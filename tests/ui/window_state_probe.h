/*
 * Takes a snapshot of the program's globals and of what its window shows, so that a test can take
 * two and compare them. StateOf copies the tables and pictures out of the globals, waits for the
 * summaries and then reads the controls, so a snapshot stays as it was when the program goes on.
 * DifferenceFrom names the first part that is not the same; an empty string means that the two
 * agree. Pattern and WriteWorkFiles supply input files for the steps between two snapshots.
 */
#pragma once

#include "app/globals.h"
#include "ui/bitmap_tab_test_support.h"
#include "ui/main_form.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_tab.h"
#include "ui/tabs/sky_tab.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/summary_label.h"
#include "ui/widgets/swatch.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Everything a step or a project may change, read from the program's state
// by the tests themselves, and what the window shows of it.

template <std::size_t N> std::vector<std::uint8_t> BytesOf(const std::array<std::uint8_t, N>& table)
{
    // The braces hold two iterators, which do not convert to bytes, so the vector takes them as a
    // range and copies the whole table. Tables of different sizes thus become one type.
    return {table.begin(), table.end()};
}

// A held picture's pixels; none without one.
inline std::optional<std::vector<std::uint32_t>> PixelsOf(const std::shared_ptr<const Image>& image)
{
    // No picture and a picture without pixels stay apart: nullopt and an empty vector compare
    // unequal.
    if (!image)
        return std::nullopt;
    return image->Pixels();
}

// StateOf fills this by position, so the order here and the order of the values there must change
// together; neighbours of one type, such as the two stagings, would otherwise swap without a
// compile error. A new member also needs its row in DifferenceFrom, or a change to it goes unseen.
struct WindowState {
    PaletteEntries palette, bigFadeStaging, skyStaging;
    std::vector<std::uint8_t> fade, ghost, cliff, bigFade, sky;
    std::uint8_t bigFadeLoaded, skyLoaded;
    std::optional<std::vector<std::uint32_t>> bigFadeBitmap, skyBitmap;
    std::vector<RGB> bigFadeColours;
    std::optional<std::vector<std::uint32_t>> skyColours;
    std::array<std::uint8_t, kAlphaColourBytes> colours;
    // Of each reduced picture held (BigFade, sky): the source the hover tip
    // compares with and the dithering a project saves.
    std::vector<std::optional<std::vector<std::uint32_t>>> reductionSources;
    std::vector<std::optional<double>> reductions;
    std::vector<QString> texts;         // labels, summaries, tiles, swatches, the index
    std::map<QString, QImage> pictures; // by the box's name
    std::vector<int> selections;        // the tab, the colour tile, the track bar

    // The first text that differs, after a colon.
    std::string TextDifference(const WindowState& o) const
    {
        // Stops at the end of the shorter list, so lists that differ only in length give no text.
        for (std::size_t i = 0; i < texts.size() && i < o.texts.size(); ++i)
            if (texts[i] != o.texts[i])
                return ": " + texts[i].toStdString() + " / " + o.texts[i].toStdString();
        return {};
    }

    // The first part in which the two differ, or nothing.
    std::string DifferenceFrom(const WindowState& o) const
    {
        // All comparisons are made here, before the loop looks at the first; the order of the rows
        // only decides which part is named.
        const std::pair<const char*, bool> parts[] = {
            {"palette", palette == o.palette},
            {"BigFade staging", bigFadeStaging == o.bigFadeStaging},
            {"sky staging", skyStaging == o.skyStaging},
            {"fade", fade == o.fade},
            {"ghost", ghost == o.ghost},
            {"cliff", cliff == o.cliff},
            {"BigFade", bigFade == o.bigFade && bigFadeLoaded == o.bigFadeLoaded},
            {"sky", sky == o.sky && skyLoaded == o.skyLoaded},
            {"BigFade import", bigFadeBitmap == o.bigFadeBitmap && bigFadeColours == o.bigFadeColours},
            {"sky import", skyBitmap == o.skyBitmap && skyColours == o.skyColours},
            {"effect colours", colours == o.colours},
            {"reductions", reductionSources == o.reductionSources && reductions == o.reductions},
            {"texts", texts == o.texts},
            {"pictures", pictures == o.pictures},
            {"selections", selections == o.selections},
        };
        // The first differing text is added whatever the part is: a changed palette that also
        // altered a label reads "palette: this / other". With equal texts the name stands alone.
        for (const auto& [name, same] : parts)
            if (!same)
                return name + TextDifference(o);
        return {};
    }
};

// The state now, once every summary has been worked out.
inline WindowState StateOf(MainForm& window)
{
    // The five empty braces at the end stand for reductionSources, reductions, texts, pictures and
    // selections, which are filled below.
    WindowState now{g_Palette.entries,
                    g_BigFadePalette.entries,
                    g_SkyPalette.entries,
                    BytesOf(g_Fade.table),
                    BytesOf(g_Ghost.table),
                    BytesOf(g_Cliff.table),
                    BytesOf(g_BigFade.table),
                    BytesOf(g_Sky.table),
                    g_BigFade.loaded,
                    g_Sky.loaded,
                    PixelsOf(g_BigFadeBitmap),
                    PixelsOf(g_SkyBitmap),
                    g_BigFadeColors,
                    g_SkyColors,
                    alpha_table_colours,
                    {},
                    {},
                    {},
                    {},
                    {}};
    for (const auto& [note, bitmap] :
         {std::pair{&g_State.bigFadeNote, &g_BigFadeBitmap}, {&g_State.skyNote, &g_SkyBitmap}}) {
        // The source counts only while the note has a reduction for the bitmap now held; otherwise
        // it is recorded as none, so a leftover source makes no difference.
        const bool reduced = note->ReductionOf(*bitmap).has_value();
        now.reductionSources.push_back(reduced ? PixelsOf(note->reductionSource) : std::nullopt);
        now.reductions.push_back(note->ReductionOf(*bitmap));
    }
    std::map<QString, QString> summaries; // by name: the order of children changes
    for (SummaryLabel* summary : window.findChildren<SummaryLabel*>()) {
        // Waiting runs the event loop. A refresh that does not come fails the test, but the
        // snapshot goes on with the text the label has.
        EXPECT_TRUE(SummaryRefreshed(summary));
        summaries[summary->objectName()] = summary->text();
    }
    for (const auto& [name, text] : summaries)
        now.texts.push_back(name + QLatin1Char(':') + text);
    // The text colour is joined to the text, so a label that changes only its colour counts as
    // changed.
    for (QLabel* label : {window.tabPage2->ctrlColorsFoundText, window.tabPage3->ctrlColorsFoundSky})
        now.texts.push_back(label->text() + label->palette().color(QPalette::WindowText).name());
    // isHidden() asks whether the control itself was hidden, whereas isVisible() would also be
    // false on a tab that is not in front. The result does not depend on the page shown.
    for (QLabel* marker : {window.tabPage5->ctrlGhostStale, window.findChild<QLabel*>("ctrlCliffStale")})
        now.texts.push_back(marker->isHidden() ? QStringLiteral("hidden") : marker->text());
    now.texts.push_back(window.tabPage5->ctrlGhostOpacityText->text());
    for (const char* name : {"ctrlBigFadeReductionFigures", "ctrlSkyReductionFigures"}) {
        const QLabel* figures = window.findChild<QLabel*>(name);
        now.texts.push_back(figures->isHidden() ? QStringLiteral("hidden") : figures->text());
    }
    for (const char* name : {"ctrlBigFadeSaveReduced", "ctrlSkySaveReduced"})
        now.texts.push_back(window.findChild<QWidget*>(name)->isHidden() ? QStringLiteral("hidden")
                                                                         : QStringLiteral("Save Reduced Bitmap"));
    now.texts.push_back(window.tabPage4->ctrlGenerateEverything->text());
    for (int k = 0; k < window.tabPage1->ctrlAlphaRGBList->count(); ++k)
        now.texts.push_back(window.tabPage1->ctrlAlphaRGBList->item(k)->text());
    for (Swatch* swatch : window.tabPage1->AlphaPicture)
        now.texts.push_back(swatch->Colour().name());
    // The map sorts the boxes by name, so two boxes of one name would leave only the later one.
    // grab() paints a box even when its page is not in front.
    for (PictureBox* box : window.findChildren<PictureBox*>())
        now.pictures[box->objectName()] = box->grab().toImage();
    now.selections = {window.tabControl1->currentIndex(), window.tabPage1->ctrlAlphaRGBList->currentRow(),
                      window.tabPage5->ctrlGhostOpacity->value()};
    return now;
}

inline std::vector<std::uint8_t> Pattern(std::size_t size, int step)
{
    std::vector<std::uint8_t> bytes(size);
    // The quotient is cut to a byte, so the values rise and start over: with step 3, index 7 gives
    // 3 and index 600 gives 1800 / 7 = 257, kept as 1.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * step / 7);
    return bytes;
}

// The files the tests hand the window, in folder: palettes, tables, a
// colour preset and the pictures the imports take.
inline void WriteWorkFiles(const TempDir& folder)
{
    // ASSERT_TRUE leaves only this function; after a failed write the caller goes on unless it
    // checks for that itself.
    CPalette ramps;
    ramps.entries = RampEntries();
    ASSERT_TRUE(WritePaletteFile(ramps, folder.File("ramps.dat")));
    CPalette other;
    // Entry 30 becomes (225, 10, 30). Blue equals the index, so no two entries share a colour.
    for (int i = 0; i < kPaletteEntries; ++i)
        other.entries[i] = {std::uint8_t(255 - i), std::uint8_t(i / 3), std::uint8_t(i)};
    ASSERT_TRUE(WritePaletteFile(other, folder.File("other.dat")));
    WriteAll(folder.File("fade.dat"), Pattern(kFadeBytes, 3));
    WriteAll(folder.File("ghost.dat"), Pattern(kGhostBytes, 5));
    WriteAll(folder.File("cliff.dat"), Pattern(kCliffBytes, 11));
    WriteAll(folder.File("bigfade.dat"), Pattern(kBigFadeBytes, 13));
    WriteAll(folder.File("sky.dat"), Pattern(kSkyBytes, 17));
    WriteAll(folder.File("colours.rgb"), Pattern(kAlphaColourBytes, 90));
    WriteBitmapFile(folder.File("cliff.bmp"), *StripedImage(kCliffWidth, kCliffHeight, DistinctColours(40)));
    WriteBitmapFile(folder.File("bigfade.bmp"), *StripedImage(kBigFadeWidth, kBigFadeHeight, DistinctColours(112)));
    WriteBitmapFile(folder.File("small.bmp"), Image(10, 10));
    WriteBitmapFile(folder.File("sky.bmp"), *StripedImage(kSkySide, kSkySide, DistinctColours(16)));
}
