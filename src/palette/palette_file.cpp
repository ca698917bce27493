#include "palette/palette.h"
#include "palette/palette_codecs.h"

#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"

#include <filesystem>

// The game's palette file: 256 records of 4 bytes, no header.
//   byte 4i+0 red, 4i+1 green, 4i+2 blue, 4i+3 zero when written, ignored when read.

namespace {

// A folder exists, so "ensure the following file exists" would mislead.
void LogLoadFailure(const std::string& file)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(PathFromNarrow(file), ignored))
        LogFailure("Failed to load the color palette: %s is a folder, not a palette file\n", file.c_str());
    else
        LogFailure("Failed to load the color palette, ensure the following file exists:\n    %s\n", file.c_str());
}

} // namespace

FileResult CPalette::Load(const std::string& file)
{
    // Start from the current entries so that a short file keeps the rest.
    std::array<std::uint8_t, kPaletteFileBytes> records = PaletteFileBytes(*this);
    const FilePrefixRead read = ReadFilePrefix(file, records);
    if (!read.result) {
        LogLoadFailure(file);
        return read.result;
    }
    WarnIfUnexpectedSize(file, read.fileSize, kPaletteFileBytes);
    for (int i = 0; i < kPaletteEntries; ++i)
        entries[i] = RGB{records[4 * i], records[4 * i + 1], records[4 * i + 2]};
    return read.result;
}

std::array<std::uint8_t, kPaletteFileBytes> PaletteFileBytes(const CPalette& palette)
{
    std::array<std::uint8_t, kPaletteFileBytes> records{};
    for (int i = 0; i < kPaletteEntries; ++i) {
        records[4 * i] = palette.entries[i].r;
        records[4 * i + 1] = palette.entries[i].g;
        records[4 * i + 2] = palette.entries[i].b;
    }
    return records;
}

FileResult WritePaletteFile(const CPalette& palette, const std::string& path)
{
    return WriteFileOrLog(path, PaletteFileBytes(palette));
}

FileResult GeneratePalette(const CPalette& palette, const std::string& path)
{
    return LogIfWritten(WritePaletteFile(palette, path), "Generated Palette.\n");
}

namespace {

bool HasZeroFourthBytes(std::span<const std::uint8_t> bytes)
{
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 0)
            return false;
    return true;
}

// A 1024-byte file as Hueloom writes it, or any file named .dat, which loads
// as it always did.
bool RecognisesGame(std::span<const std::uint8_t> bytes, std::string_view extension)
{
    return (bytes.size() == kPaletteFileBytes && HasZeroFourthBytes(bytes)) || extension == ".dat";
}

Outcome<PaletteParse> ReadGame(std::span<const std::uint8_t> bytes, const std::string&)
{
    PaletteParse parse;
    for (std::size_t i = 0; i + 3 < bytes.size() && i < kPaletteFileBytes; i += 4)
        parse.colours.push_back(RGB{bytes[i], bytes[i + 1], bytes[i + 2]});
    return parse;
}

PaletteBytes WriteGame(const PaletteEntries& entries)
{
    CPalette palette;
    palette.entries = entries;
    const std::array<std::uint8_t, kPaletteFileBytes> records = PaletteFileBytes(palette);
    return {std::vector<std::uint8_t>(records.begin(), records.end()), {}};
}

} // namespace

const PaletteCodec kGamePaletteCodec{"dat",          ".dat",   "the game's palette, 1024 bytes",
                                     RecognisesGame, ReadGame, WriteGame};
