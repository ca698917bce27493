/*
 * Tests the Lab conversion for loss on the way back to bytes, and then the gradient edit that
 * relies on it, including the entries just outside its range.
 */
#include "analysis/lab_space.h"

#include "support/sample_palettes.h"

#include <gtest/gtest.h>

namespace {

TEST(LabSpace, EveryColourTakenToLabAndBackIsItselfAgain)
{
    const LabSpace lab;
    // Strides of 5, 3 and 7 sample 52 * 86 * 37 = 165464 colours instead of all 16.7 million.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7) {
                const RGB colour{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                ASSERT_EQ(lab.To(lab.From(colour)), colour) << r << " " << g << " " << b;
            }
}

TEST(LabSpace, AGradientInLabKeepsItsEndsAndRunsGreysThroughGreys)
{
    const LabSpace lab;
    PaletteEntries entries = RandomPalette().entries;
    entries[16] = RGB{0, 0, 0};
    entries[31] = RGB{255, 255, 255};
    PaletteEdit edit;
    edit.kind = EditKind::Gradient;
    edit.range = {16, 31};
    edit.lab = true;
    ASSERT_EQ(EditRefusal(edit, &lab), "");
    const PaletteEntries after = ApplyEdit(entries, edit, &lab);
    EXPECT_EQ(after[16], entries[16]);
    EXPECT_EQ(after[31], entries[31]);
    EXPECT_EQ(after[15], entries[15]);
    EXPECT_EQ(after[32], entries[32]);
    for (int i = 17; i < 31; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].r, after[i].g);
        EXPECT_EQ(after[i].g, after[i].b);
        EXPECT_GT(after[i].r, after[i - 1].r);
    }
    // Even steps of lightness, as near as whole bytes come.
    for (int i = 16; i <= 31; ++i)
        EXPECT_NEAR(lab.From(after[i])[0], 100.0 * (i - 16) / 15, 0.5) << i;
}

} // namespace
