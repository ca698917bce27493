#pragma once

#include "base/rgb.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the text kinds of palette file share: their lines, numbered from 1,
// and the fields the colours are written in.

struct TextLine {
    int number = 0;
    std::string_view text; // without its line break and trailing blanks
};

// The lines of bytes one after another, split at "\n", "\r\n" or "\r"; a
// leading UTF-8 byte order mark is dropped. One line at a time, so that a
// file of blank lines costs no more than its bytes.
class TextLines {
public:
    explicit TextLines(std::span<const std::uint8_t> bytes);
    // The next line, or nothing after the last.
    std::optional<TextLine> Next();

private:
    std::string_view rest_;
    int number_ = 1;
    bool ended_ = false;
};
// True when bytes read as text: no NUL and no other control bytes but tabs
// and line breaks.
bool LooksLikeText(std::span<const std::uint8_t> bytes);
// Whether bytes begin with the line header, as a text kind's signature.
bool FirstLineIs(std::span<const std::uint8_t> bytes, std::string_view header);
// The first word of the first line of a text that is neither blank nor a
// comment; nothing for bytes that are no text.
std::optional<std::string_view> FirstWordOfText(std::span<const std::uint8_t> bytes, std::string_view comment);
// head, then line(i, entry i) for each of the 256 entries, as bytes.
std::vector<std::uint8_t> TextOfEntries(std::string head, const std::array<RGB, 256>& entries,
                                        std::string (*line)(int entry, RGB colour));

// The whitespace-separated words of text.
std::vector<std::string_view> Words(std::string_view text);
// A whole number in low..high written in decimal digits alone.
std::optional<int> DecimalIn(std::string_view word, int low, int high);
// Three decimal numbers from 0 to 255 at the start of text, the rest ignored.
std::optional<RGB> DecimalColour(std::string_view text);
// digits hexadecimal digits, read as one number.
std::optional<std::uint32_t> HexDigits(std::string_view word, std::size_t digits);
// "RRGGBB" or "#RRGGBB".
std::optional<RGB> HexColour(std::string_view word);

// "line 12: " + what.
std::string LineError(const TextLine& line, const std::string& what);
inline constexpr const char* kThreeNumbers = "expected three numbers from 0 to 255";

// The three components of colour through a printf format taking three ints.
std::string ColourPrinted(const char* format, RGB colour);

// "#a0b0c0" (lower case, as the clipboard and .hex files carry it).
std::string HexText(RGB colour);
