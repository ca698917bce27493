/*
 * Cuts bytes into numbered lines and blank-separated words, and turns words into numbers and
 * colours; for writing, it prints entries back through a line formatter. A reader loops over
 * TextLines::Next and passes each line's text to Words, DecimalColour or the hex functions. Lines
 * and words are views into the caller's bytes, which must outlive them. Malformed input comes back
 * as an empty optional, so the caller words the refusal.
 */
#include "palette/palette_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

TextLines::TextLines(std::span<const std::uint8_t> bytes)
    : rest_(reinterpret_cast<const char*>(bytes.data()), bytes.size())
{
    if (rest_.substr(0, 3) == "\xEF\xBB\xBF")
        rest_.remove_prefix(3);
    ended_ = rest_.empty();
}

std::optional<TextLine> TextLines::Next()
{
    if (ended_)
        return std::nullopt;
    // A last line without a break makes the search give npos, which min turns into the length of
    // the rest.
    const std::size_t end = std::min(rest_.find_first_of("\r\n"), rest_.size());
    std::string_view line = rest_.substr(0, end);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    const TextLine next{number_++, line};
    if (end == rest_.size()) {
        ended_ = true;
        return next;
    }
    // CR LF must count as one break; taken as two it would add an empty line and shift the line
    // numbers in error messages.
    const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crlf ? 2 : 1));
    // A break at the very end opens no further line: "a\n" is one line, "a\n\n" is two.
    ended_ = rest_.empty();
    return next;
}

bool LooksLikeText(std::span<const std::uint8_t> bytes)
{
    // Bytes from 0x80 up pass, so accented letters in a comment or name do not disqualify a file.
    // An empty file is not text.
    return !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) {
        return byte >= 0x20 ? byte != 0x7F : byte == '\t' || byte == '\n' || byte == '\r';
    });
}

bool FirstLineIs(std::span<const std::uint8_t> bytes, std::string_view header)
{
    // Looking at only 8 bytes past the header's length spares a long search in a large binary file
    // without line breaks, and leaves room for a byte order mark and the break.
    const std::optional<TextLine> first = TextLines(bytes.first(std::min(bytes.size(), header.size() + 8))).Next();
    return first && first->text == header;
}

std::optional<std::string_view> FirstWordOfText(std::span<const std::uint8_t> bytes, std::string_view comment)
{
    if (!LooksLikeText(bytes))
        return std::nullopt;
    TextLines lines(bytes);
    while (const std::optional<TextLine> line = lines.Next()) {
        const std::size_t start = line->text.find_first_not_of(" \t");
        // comment is a set of characters, so an empty one treats no line as a comment.
        if (start != std::string_view::npos && comment.find(line->text[start]) == std::string_view::npos)
            return Words(line->text)[0];
    }
    return std::nullopt;
}

std::vector<std::uint8_t> TextOfEntries(std::string head, const std::array<RGB, 256>& entries,
                                        std::string (*line)(int entry, RGB colour))
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        head += line(int(i), entries[i]);
    return std::vector<std::uint8_t>(head.begin(), head.end());
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<int> DecimalIn(std::string_view word, int low, int high)
{
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars accepts a minus sign, so "-0" would pass the range check without its own test;
    // stop != end refuses a tail, as in "12a".
    if (word.empty() || word[0] == '-' || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<RGB> DecimalColour(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 3)
        return std::nullopt;
    const std::optional<int> r = DecimalIn(words[0], 0, 255);
    const std::optional<int> g = DecimalIn(words[1], 0, 255);
    const std::optional<int> b = DecimalIn(words[2], 0, 255);
    if (!r || !g || !b)
        return std::nullopt;
    return RGB{std::uint8_t(*r), std::uint8_t(*g), std::uint8_t(*b)};
}

std::optional<std::uint32_t> HexDigits(std::string_view word, std::size_t digits)
{
    std::uint32_t value = 0;
    if (word.size() != digits || !std::all_of(word.begin(), word.end(),
                                              [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    // The result needs no check for up to 8 digits: they are known to be hexadecimal and fit in 32
    // bits.
    std::from_chars(word.data(), word.data() + word.size(), value, 16);
    return value;
}

std::optional<RGB> HexColour(std::string_view word)
{
    if (!word.empty() && word[0] == '#')
        word.remove_prefix(1);
    const std::optional<std::uint32_t> value = HexDigits(word, 6);
    if (!value)
        return std::nullopt;
    return RGB{std::uint8_t(*value >> 16), std::uint8_t(*value >> 8), std::uint8_t(*value)};
}

std::string LineError(const TextLine& line, const std::string& what)
{
    return "line " + std::to_string(line.number) + ": " + what;
}

std::string ColourPrinted(const char* format, RGB colour)
{
    char text[32];
    std::snprintf(text, sizeof text, format, colour.r, colour.g, colour.b);
    return text;
}

std::string HexText(RGB colour)
{
    return ColourPrinted("#%02x%02x%02x", colour);
}
