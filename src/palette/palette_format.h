#pragma once

#include "base/outcome.h"
#include "palette/palette.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a palette file of one kind holds: its colours in order. A reader is
// refused with what is wrong with the file, without the file's name ("line
// 12: expected three numbers from 0 to 255").
struct PaletteParse {
    std::vector<RGB> colours;
    std::string note; // what the reader did beyond reading: a scaling, a transparent index
};

// A palette as one kind of file writes it, and what the kind could not keep
// ("6-bit VGA keeps 64 levels a channel: 200 entries rounded"), if anything;
// no bytes, and the reason as the note, where this build cannot write it.
struct PaletteBytes {
    std::vector<std::uint8_t> bytes;
    std::string note;
};

// One kind of palette file: how it is known from its content (and, where the
// content cannot tell, from its extension), read and written. Every writer
// writes all 256 entries in their order.
struct PaletteCodec {
    std::string_view name;        // as --format takes it: "gpl"
    std::string_view extension;   // the one it is written with: ".gpl"
    std::string_view description; // "GIMP palette"
    // extension is the file's own, lower case, with its dot.
    bool (*recognises)(std::span<const std::uint8_t> bytes, std::string_view extension);
    // path only for the kinds a decoder reads from the file itself.
    Outcome<PaletteParse> (*read)(std::span<const std::uint8_t> bytes, const std::string& path);
    PaletteBytes (*write)(const PaletteEntries& entries);
};

using PaletteCodecs = std::span<const PaletteCodec* const>;

// The kinds the core reads and writes, in the order a file is tried against
// them: the game's first, then signatures, sizes and the text kinds. Of two
// kinds with one extension the first is the one written (.pal: JASC-PAL).
PaletteCodecs CorePaletteCodecs();
// The game's own kind, which loads as Load Palette always did.
const PaletteCodec& GamePaletteCodec();

// The kind named name, or null.
const PaletteCodec* CodecNamed(PaletteCodecs codecs, std::string_view name);
// The kind a file named path is written as when none is named: the first
// whose extension it has, or null.
const PaletteCodec* CodecForName(PaletteCodecs codecs, const std::string& path);
// The extension of path, lower case, with its dot; empty when it has none.
std::string LowerExtension(const std::string& path);

// A palette read from a file of any kind.
struct [[nodiscard]] PaletteFileRead {
    PaletteEntries entries{};
    const PaletteCodec* codec = nullptr; // the kind it was read as
    std::string error;                   // "<file>: <what is wrong>" when refused
    std::vector<std::string> notes;      // "<file> holds 16 colours: entries 16 to 255 are black"
    bool errorLogged = false;            // a game palette's failure is on the log already
    explicit operator bool() const { return error.empty(); }
};

// Reads path as the kind its content shows, or as forced when that is
// given. Fewer than 256 colours fill up with black and a note says so; more
// are refused. A game palette of the wrong size loads as CPalette::Load
// loads it, over current, with its warning on the log.
PaletteFileRead ReadPaletteFile(const std::string& path, PaletteCodecs codecs, const PaletteEntries& current,
                                const PaletteCodec* forced = nullptr);

// What writing a palette came to: the file's result and the kind's note.
struct [[nodiscard]] PaletteFileWrite {
    FileResult result;
    std::string note;
};

// Writes entries as codec's kind, atomically; a failure logs one line naming
// the file.
PaletteFileWrite WritePaletteAs(const PaletteEntries& entries, const PaletteCodec& codec, const std::string& path);

// The entries as a colour table: count colours, then as many black ones as
// make 256.
PaletteEntries FilledWithBlack(std::span<const RGB> colours);

// The clipboard's form of colours, one "#rrggbb" a line, as other tools take
// it; read back with or without "#", blank lines skipped.
std::string ColourLines(std::span<const RGB> colours);
Outcome<PaletteParse> ParseColourLines(std::string_view text);
