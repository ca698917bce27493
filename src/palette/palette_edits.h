#pragma once

#include "palette/palette.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The edits of a palette, as the window's grid and hueloom-cli palette edit
// make them: pure functions from the entries before to the entries after,
// each named for the undo step it becomes ("Gradient 16-31").

// Entries first to last, both included.
struct PaletteRange {
    int first = 0;
    int last = 0;
    int Size() const { return last - first + 1; }
    bool operator==(const PaletteRange&) const = default;
};

// "16-31", or "37" for one entry.
std::string RangeText(PaletteRange range);

// A space colours are mixed in: to it from sRGB, and back, rounded to the
// nearest colour within sRGB.
class ColourSpace {
public:
    virtual ~ColourSpace() = default;
    virtual std::array<double, 3> From(RGB colour) const = 0;
    virtual RGB To(const std::array<double, 3>& value) const = 0;
};

enum class EditKind { Set, Gradient, Reverse, Swap, Paste, Tint, Shift, Greyscale, Invert };

// Shifts of hue in degrees, of saturation and lightness (HSL) in percentage points.
struct HslShift {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
    bool operator==(const HslShift&) const = default;
};

struct PaletteEdit {
    EditKind kind = EditKind::Set;
    PaletteRange range;      // Set and Paste: their first entry
    PaletteRange other;      // Swap: the range range changes places with
    RGB colour;              // Set, and the colour Tint goes towards
    int percent = 0;         // Tint: how far, 0 to 100
    HslShift shift;          // Shift
    bool lab = false;        // Gradient: mixed in CIE Lab rather than RGB
    std::vector<RGB> pasted; // Paste
    bool operator==(const PaletteEdit&) const = default;
};

// The edit's name for its undo step: "Set 37", "Gradient 16-31", "Gradient
// 16-31 in Lab", "Swap 0-7 with 8-15".
std::string EditName(const PaletteEdit& edit);

// Why edit cannot be made (a range past 255, unequal or overlapping swaps, a
// paste that does not fit, a Lab gradient without a Lab space), or empty.
std::string EditRefusal(const PaletteEdit& edit, const ColourSpace* lab);

// before with edit made; edit must have no refusal. lab converts for a Lab
// gradient.
PaletteEntries ApplyEdit(const PaletteEntries& before, const PaletteEdit& edit, const ColourSpace* lab);

// The grey of a colour as greyscale makes it: Rec. 601 luma, rounded.
std::uint8_t LumaOf(RGB colour);

// An edit as hueloom-cli palette edit takes it: the option without its
// dashes ("gradient") and its value ("16-31"); the edit, or what is wrong
// with the value.
std::variant<PaletteEdit, std::string> ParseEdit(std::string_view option, std::string_view value);
// A range as the options give it, "16-31" or "37".
std::variant<PaletteRange, std::string> ParseRange(std::string_view text);
