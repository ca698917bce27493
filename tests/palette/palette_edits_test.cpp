/*
 * Checks palette edits from their option text to the finished palette. ParseEdit turns an option
 * and a value into a PaletteEdit or an error string, EditName labels it, EditRefusal says why it
 * cannot be made, and ApplyEdit returns the new entries. Refusals come in two stages that are
 * tested apart: text that does not parse, and edits that parse but cannot be carried out.
 */
#include "palette/palette_edits.h"

#include "support/sample_palettes.h"

#include <gtest/gtest.h>

namespace {

// Red equals the index, so no two entries are alike and a colour that lands in the wrong place
// shows up in a comparison.
PaletteEntries Ramp()
{
    PaletteEntries entries{};
    for (int i = 0; i < kPaletteEntries; ++i)
        entries[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
    return entries;
}

// A parse error is reported as a non-fatal failure and a default PaletteEdit comes back, so the
// calling test carries on and its later checks may fail as well.
PaletteEdit Edit(std::string_view option, std::string_view value)
{
    const auto parsed = ParseEdit(option, value);
    if (const std::string* error = std::get_if<std::string>(&parsed))
        ADD_FAILURE() << *error;
    return std::get_if<PaletteEdit>(&parsed) ? std::get<PaletteEdit>(parsed) : PaletteEdit{};
}

struct EditCase {
    const char* name;
    const char* option;
    const char* value;
    std::string undoName;
    std::vector<std::pair<int, RGB>> changed; // entries that change, with their colours after
};

TEST(PaletteEdits, EachEditChangesItsEntriesOnlyAndIsNamedForWhatItDid)
{
    PaletteEntries base = Ramp();
    base[16] = RGB{0, 0, 0};
    base[20] = RGB{200, 100, 40};
    // Entries 16 and 20 are chosen for easy sums: a quarter of the way from black to 200,100,40 is
    // 50,25,10. Three rows turn entry 20 to grey or near it by different rules: greyscale weighs
    // the channels (0.299 * 200 + 0.587 * 100 + 0.114 * 40 is about 123), while dropping the
    // saturation keeps the HSL lightness, (200 + 40) / 2 = 120. Reversing 1-3 leaves the middle
    // entry 2 alone, so it is not listed.
    const EditCase cases[] = {
        {"set one entry", "set", "37=#a0b0c0", "Set 37", {{37, {0xa0, 0xb0, 0xc0}}}},
        {"set without #", "set", "0=FF0001", "Set 0", {{0, {255, 0, 1}}}},
        {"gradient keeps its ends and mixes between",
         "gradient",
         "16-20",
         "Gradient 16-20",
         {{17, {50, 25, 10}}, {18, {100, 50, 20}}, {19, {150, 75, 30}}}},
        {"gradient of two entries changes nothing", "gradient", "16-17", "Gradient 16-17", {}},
        {"reverse", "reverse", "1-3", "Reverse 1-3", {{1, base[3]}, {3, base[1]}}},
        {"swap equal ranges",
         "swap",
         "0-1,4-5",
         "Swap 0-1 with 4-5",
         {{0, base[4]}, {1, base[5]}, {4, base[0]}, {5, base[1]}}},
        {"tint half way", "tint", "20=#000000,50", "Tint 20", {{20, {100, 50, 20}}}},
        {"tint 0 % changes nothing", "tint", "20=#ffffff,0", "Tint 20", {}},
        {"greyscale", "greyscale", "20", "Greyscale 20", {{20, {123, 123, 123}}}},
        {"invert", "invert", "20-20", "Invert 20", {{20, {55, 155, 215}}}},
        {"hue half way round", "shift", "20=180,0,0", "Shift 20", {{20, {40, 140, 200}}}},
        {"lightness to white", "shift", "20=0,0,100", "Shift 20", {{20, {255, 255, 255}}}},
        {"saturation to grey", "shift", "20=0,-100,0", "Shift 20", {{20, {120, 120, 120}}}},
    };
    for (const EditCase& row : cases) {
        SCOPED_TRACE(row.name);
        const PaletteEdit edit = Edit(row.option, row.value);
        EXPECT_EQ(EditName(edit), row.undoName);
        EXPECT_EQ(EditRefusal(edit, nullptr), "");
        // Starting from a copy of base means that entries the row does not list are checked to be
        // unchanged.
        PaletteEntries expected = base;
        for (const auto& [entry, colour] : row.changed)
            expected[entry] = colour;
        const PaletteEntries after = ApplyEdit(base, edit, nullptr);
        for (int i = 0; i < kPaletteEntries; ++i)
            EXPECT_EQ(after[i], expected[i]) << "entry " << i;
    }
}

TEST(PaletteEdits, AShiftByNothingGivesBackEveryColour)
{
    PaletteEdit edit = Edit("shift", "0-255=0,0,0");
    // The parsed text supplies the kind and the range; the shift is then replaced by a full turn
    // of the hue, which must land on the same colours. The comparison is exact, so a rounding loss
    // of one level fails.
    edit.shift = HslShift{360, 0, 0};
    for (const CPalette& palette : {RandomPalette(), RampsPalette(), DuplicatesPalette()})
        EXPECT_EQ(ApplyEdit(palette.entries, edit, nullptr), palette.entries);
}

TEST(PaletteEdits, PastedColoursGoFromTheirFirstEntryOn)
{
    PaletteEdit edit;
    edit.kind = EditKind::Paste;
    // For a paste the range gives the first entry, and the number of pasted colours gives the end:
    // two colours from 254 are named 254-255 although the range says 254 twice.
    edit.range = {254, 254};
    edit.pasted = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(EditName(edit), "Paste 254-255");
    const PaletteEntries after = ApplyEdit(Ramp(), edit, nullptr);
    EXPECT_EQ(after[253], Ramp()[253]);
    // The brackets round RGB{...} are needed because the preprocessor would otherwise take the
    // commas inside the braces as separators of macro arguments.
    EXPECT_EQ(after[254], (RGB{1, 2, 3}));
    EXPECT_EQ(after[255], (RGB{4, 5, 6}));
    edit.range = {255, 255};
    EXPECT_EQ(EditRefusal(edit, nullptr), "2 colours do not fit from entry 255, which leaves room for 1");
}

struct RefusalCase {
    const char* name;
    const char* option;
    const char* value;
    std::string refusal;
};

TEST(PaletteEdits, ValuesThatNameNoEditAreRefusedSayingWhy)
{
    const RefusalCase cases[] = {
        {"range past 255", "gradient", "250-256",
         "expected an entry or a range of entries from 0 to 255 such as 16-31, not '250-256'"},
        {"range backwards", "reverse", "31-16",
         "expected an entry or a range of entries from 0 to 255 such as 16-31, not '31-16'"},
        {"set of a range", "set", "1-2=#000000", "expected one entry, not the range 1-2"},
        {"set without colour", "set", "37", "expected INDEX=#RRGGBB, not '37'"},
        {"set with a bad colour", "set", "37=#12345", "expected a colour #RRGGBB after '=', not '#12345'"},
        {"swap of one range", "swap", "0-7", "expected two ranges A-B,C-D, not '0-7'"},
        {"tint above 100", "tint", "0-3=#ffffff,101",
         "expected #RRGGBB,PERCENT (0 to 100) after '=', not '#ffffff,101'"},
        {"shift with two numbers", "shift", "0=10,20",
         "expected HUE,SATURATION,LIGHTNESS after '=' (degrees from -360 to 360, then percentage points from -100 "
         "to 100), not '10,20'"},
        {"unknown edit", "blur", "0-3", "no edit is named blur"},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto parsed = ParseEdit(row.option, row.value);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), row.refusal);
    }
    // These values parse, so EditRefusal has to catch them. The overlapping ranges are both 8
    // entries long, which gets them past the length rule to the overlap rule.
    const RefusalCase unmakeable[] = {
        {"swap of unequal ranges", "swap", "0-7,8-16", "a swap takes two ranges of one length, not 8 and 9 entries"},
        {"swap of overlapping ranges", "swap", "0-7,4-11", "the ranges 0-7 and 4-11 overlap"},
        {"Lab gradient without Lab", "gradient", "0-9", "this build has no CIE Lab conversion"},
    };
    for (const RefusalCase& row : unmakeable) {
        SCOPED_TRACE(row.name);
        PaletteEdit edit = Edit(row.option, row.value);
        // Lab mixing is asked for on the gradient row alone; with nullptr as the second argument
        // it is refused, while the gradients without it in the first test are accepted.
        edit.lab = edit.kind == EditKind::Gradient;
        EXPECT_EQ(EditRefusal(edit, nullptr), row.refusal);
    }
}

} // namespace
