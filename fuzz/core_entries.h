#pragma once

// The entry points of the fuzz targets that need no Qt, shared by the
// fuzzers and by the test that replays their seeds and regression inputs.
// Each takes arbitrary bytes and a scratch folder of its own, runs the bytes
// through the program's real code and returns what went wrong that no input
// may cause, or an empty string; crashes and sanitizer reports speak for
// themselves.

#include "app/alpha_actions.h"
#include "app/project.h"
#include "base/log.h"
#include "base/platform.h"
#include "bmp/bmp_reader.h"
#include "bmp/bmp_writer.h"
#include "palette/colour_search.h"
#include "palette/palette.h"
#include "tables/alpha.h"
#include "tables/bigfade.h"
#include "tables/cliff.h"
#include "tables/fade.h"
#include "tables/ghost.h"
#include "tables/sky.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// Reads numbers off the front of the input; zeros once it is used up.
class InputReader {
public:
    explicit InputReader(Bytes bytes) : bytes_(bytes) { }

    std::size_t Left() const { return bytes_.size() - at_; }
    std::uint8_t Byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::int32_t Int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return static_cast<std::int32_t>(value);
    }

private:
    Bytes bytes_;
    std::size_t at_ = 0;
};

inline void WriteBytes(const std::filesystem::path& path, Bytes bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The loaders read files, so the input becomes one.
inline std::string SaveInput(Bytes bytes, const std::filesystem::path& scratch)
{
    const std::filesystem::path path = scratch / "input";
    WriteBytes(path, bytes);
    return path.string();
}

// A palette of distinct colours to draw tables through.
inline CPalette RampPalette()
{
    CPalette palette;
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
    return palette;
}

// The fast search must answer as the plain scan does, here for targets near
// every entry of the palette, inside and outside the colour cube.
inline std::string CompareSearches(const CPalette& palette, Bytes bytes)
{
    const NearestColourSearch search(palette.Bytes());
    for (int i = 0; i < kPaletteEntries; ++i) {
        const RGB c = palette.entries[i];
        const int d = bytes.empty() ? 0 : int(bytes[std::size_t(i) % bytes.size()]) - 128;
        const int r = c.r + d, g = c.g - d, b = c.b + 2 * d;
        if (search.Find(r, g, b) != FindColor(palette.Bytes(), r, g, b, 0, 255))
            return "the fast search differs from the plain scan at (" + std::to_string(r) + ", " + std::to_string(g) +
                   ", " + std::to_string(b) + ")";
    }
    return {};
}

inline std::string PaletteFile(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    CPalette palette;
    if (!palette.Load(SaveInput(bytes, scratch)))
        return "a palette file that exists did not load";
    for (std::size_t i = 0; i < kPaletteFileBytes; ++i) {
        if (i % 4 == 3)
            continue;
        const std::uint8_t expected = i < bytes.size() ? bytes[i] : 0;
        if (palette.Bytes()[i / 4 * 3 + i % 4] != expected)
            return "palette byte " + std::to_string(i) + " is not the file's";
    }
    if (std::string problem = CompareSearches(palette, bytes); !problem.empty())
        return problem;
    const std::string written = (scratch / "palette.dat").string();
    CPalette again;
    if (!WritePaletteFile(palette, written) || !again.Load(written) || again.entries != palette.entries)
        return "the palette does not read back as it was written";
    return {};
}

// Loads the input as a table file into a table whose bytes start as a known
// pattern, checks the short-and-long-file rule, and draws the table.
template <typename Table, typename Load, typename Draw>
std::string TableFile(Bytes bytes, const std::filesystem::path& scratch, Load load, Draw draw)
{
    constexpr std::uint8_t kBefore = 0x5A;
    ScopedLogCapture quiet;
    const auto table = std::make_unique<Table>();
    table->table.fill(kBefore);
    if (!load(*table, SaveInput(bytes, scratch)))
        return "a table file that exists did not load";
    for (std::size_t i = 0; i < table->table.size(); ++i) {
        const std::uint8_t expected = i < bytes.size() ? bytes[i] : kBefore;
        if (table->table[i] != expected)
            return "table byte " + std::to_string(i) + " is not what the file and the rule give";
    }
    if (!draw(*table, (scratch / "table.bmp").string(), RampPalette().entries))
        return "the table's picture was not written";
    return {};
}

// The tables whose loader and picture have the plain form.
template <typename Table> std::string PlainTableFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return TableFile<Table>(
        bytes, scratch, [](Table& table, const std::string& path) { return table.Load(path); },
        [](const Table& table, const std::string& out, const PaletteEntries& p) { return table.Export(out, p); });
}

inline std::string FadeFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return PlainTableFile<CFade>(bytes, scratch);
}

inline std::string GhostFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return PlainTableFile<CGhost>(bytes, scratch);
}

inline std::string CliffFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return PlainTableFile<CCliff>(bytes, scratch);
}

inline std::string BigFadeFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return PlainTableFile<CBigFade>(bytes, scratch);
}

inline std::string SkyFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return PlainTableFile<CSky>(bytes, scratch);
}

inline std::string AlphaFile(Bytes bytes, const std::filesystem::path& scratch)
{
    return TableFile<CAlpha>(
        bytes, scratch, [](CAlpha& alpha, const std::string& path) { return alpha.LoadFile(path, path); },
        [](const CAlpha& alpha, const std::string& out, const PaletteEntries& p) {
            return alpha.ExportBitmap(out, p);
        });
}

// Loads the input as a colour preset and builds the alpha table from it; a
// few of its bytes are checked against the plain scan.
inline std::string AlphaPreset(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    const auto before = alpha_table_colours;
    const bool loaded = LoadAlphaPreset(SaveInput(bytes, scratch)).Ok();
    const auto colours = alpha_table_colours;
    const auto alpha = std::make_unique<CAlpha>();
    const CPalette palette = RampPalette();
    alpha->UpdateTable(palette);
    alpha_table_colours = before;
    if (!loaded)
        return "a preset that exists did not load";
    for (std::size_t i = 0; i < kAlphaColourBytes; ++i)
        if (colours[i] != (i < bytes.size() ? bytes[i] : before[i]))
            return "preset byte " + std::to_string(i) + " is not what the file and the rule give";
    for (int k = 0; k < 16; ++k) {
        const int level = k, index = bytes.empty() ? k : bytes[std::size_t(k) % bytes.size()];
        const RGB target =
            AlphaTarget(palette.entries[index], RGB{colours[3 * k], colours[3 * k + 1], colours[3 * k + 2]}, level);
        if (alpha->table[k * kAlphaBlockBytes + 256 * level + index] !=
            FindColor(palette.Bytes(), target.r, target.g, target.b, 0, 255))
            return "alpha block " + std::to_string(k) + " differs from the plain scan";
    }
    return {};
}

// Reads the input as a project beside the files a project may name. An
// accepted project must come back unchanged once written and read again; a
// refused one must say why, quoting the file only in part.
inline std::string ProjectFile(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    for (const auto& [name, size] : {std::pair{"pal.dat", kPaletteBytes}, std::pair{"colours.dat", kAlphaColourBytes},
                                     std::pair{"cliff.dat", kCliffBytes}, std::pair{"picture.bmp", std::size_t(0)}})
        WriteBytes(scratch / name, std::vector<std::uint8_t>(size));
    const std::filesystem::path file = scratch / "input.hueloom";
    WriteBytes(file, bytes);
    const Outcome<Project> read = ReadProject(file);
    if (!read && read.Message().empty())
        return "a refused project gave no reason";
    // Two quoted excerpts, the project's name and the system's reason.
    if (!read && read.Message().size() > 1024 + NarrowPath(file).size())
        return "a refused project's reason quotes too much of it";
    if (!read)
        return {};
    const std::filesystem::path again = scratch / "again.hueloom";
    if (!WriteProject(read.Value(), again))
        return "an accepted project was not written";
    const Outcome<Project> reread = ReadProject(again);
    if (!reread)
        return "a project written as it was read was refused: " + reread.Message();
    if (!(reread.Value() == read.Value()))
        return "a project written and read again changed";
    return {};
}

// The most pixels a fuzzed bitmap may have: sizes past it are for no caller
// and would only measure the machine's memory.
inline constexpr std::int64_t kWriterMaxPixels = std::int64_t(1) << 20;

// Sizes a bitmap from the input, sets pixels at positions from the input
// (also outside it), writes it and reads it back with the strict reader.
inline std::string BmpWriter(Bytes bytes, const std::filesystem::path& scratch)
{
    ScopedLogCapture quiet;
    InputReader in(bytes);
    const std::int32_t width = in.Int32(), height = in.Int32();
    const bool positive = width > 0 && height > 0;
    if (positive && std::int64_t(width) * height > kWriterMaxPixels)
        return {};
    BMP bmp;
    if (bmp.SetSize(width, height) != positive)
        return "SetSize took a size it should refuse, or refused a good one";
    const int w = bmp.TellWidth(), h = bmp.TellHeight();
    std::vector<std::uint32_t> expected(std::size_t(w) * h, MakeArgb(255, 255, 255, 255));
    while (in.Left() > 0) {
        // Mostly positions near the bitmap, edges and beyond included.
        const bool raw = in.Byte() & 1;
        const std::int32_t x = raw ? in.Int32() : int(std::uint32_t(in.Int32()) % std::uint32_t(w + 2)) - 1;
        const std::int32_t y = raw ? in.Int32() : int(std::uint32_t(in.Int32()) % std::uint32_t(h + 2)) - 1;
        const RGBApixel pixel{in.Byte(), in.Byte(), in.Byte(), in.Byte()};
        const bool inside = x >= 0 && y >= 0 && x < w && y < h;
        if (bmp.SetPixel(x, y, pixel) != inside)
            return "SetPixel answered wrongly at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (inside)
            expected[std::size_t(y) * w + x] = MakeArgb(255, pixel.Red, pixel.Green, pixel.Blue);
    }
    const std::string out = (scratch / "writer.bmp").string();
    if (!bmp.WriteToFile(out))
        return "a bitmap was not written";
    const std::uintmax_t rowBytes = (3 * std::uintmax_t(w) + 3) / 4 * 4;
    if (std::filesystem::file_size(out) != 54 + rowBytes * h)
        return "the file has the wrong size";
    const PictureOutcome back = DecodeBmpFile(out);
    if (!back)
        return "the reader refuses the written bitmap: " + back.Message();
    if (back.Value()->Width() != w || back.Value()->Height() != h || back.Value()->Pixels() != expected)
        return "the written bitmap does not read back as it was drawn";
    return {};
}

} // namespace fuzz
