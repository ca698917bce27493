/*
 * Finds out which kind of palette a file holds, reads it into 256 entries and writes entries back
 * through a chosen codec. A forced game codec or a .dat name goes straight to CPalette::Load,
 * which reads over the current entries; anything else is read into memory once, matched to a codec
 * and parsed, with unused entries left black. Failures come back as text in the result, together
 * with notes on a successful read that the user should see.
 */
#include "palette/palette_format.h"

#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/log.h"
#include "palette/palette_codecs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Most palettes fit the first read; a picture may need a second, whole one.
constexpr std::size_t kFirstReadBytes = 64 * 1024;
// Far above any palette picture within the decoder's pixel limit that
// compresses at all; a larger file is refused before it is read.
constexpr std::uint64_t kLargestPaletteFile = 64 * 1024 * 1024;

// The bytes of a file, or the refusal "<file>: <reason>".
using FileBytes = Outcome<std::vector<std::uint8_t>>;

// A pipe's bytes can be read only once: all of them, within the limit.
FileBytes ReadPipeBytes(const std::string& path)
{
    PipeRead read = ReadPipe(path, kLargestPaletteFile);
    if (!read.result)
        return Refusal{path + ": " + read.result.Reason()};
    // A member of a local is not moved on return by itself; without std::move the whole buffer
    // would be copied.
    return std::move(read.bytes);
}

FileBytes ReadBytes(const std::string& path)
{
    if (IsPipe(path))
        return ReadPipeBytes(path);
    std::vector<std::uint8_t> bytes(kFirstReadBytes);
    FilePrefixRead read = ReadFilePrefix(path, bytes);
    // A 100,000-byte file fills the first 65,536 bytes, so the buffer grows to the full size and
    // the file is read again from its start.
    if (read.result && read.fileSize > bytes.size() && read.fileSize <= kLargestPaletteFile) {
        bytes.resize(read.fileSize);
        read = ReadFilePrefix(path, bytes);
    }
    if (!read.result)
        return Refusal{path + ": " + read.result.Reason()};
    // A file over the limit skips the second read, so no more than the first 64 KB has been taken
    // in.
    if (read.fileSize > kLargestPaletteFile)
        return Refusal{path + ": " + std::to_string(read.fileSize) + " bytes is far too large for a palette"};
    // Cuts off the unused tail of the buffer, since codecs judge a file by its exact length: a
    // 768-byte file must not arrive as 65,536 bytes. The minimum keeps the size within the buffer
    // if the file grew between reads.
    bytes.resize(std::min<std::uint64_t>(read.fileSize, bytes.size()));
    return bytes;
}

// The first codec to accept the bytes wins, so the order of the list settles files that several
// would accept.
const PaletteCodec* RecognisedCodec(PaletteCodecs codecs, std::span<const std::uint8_t> bytes,
                                    std::string_view extension)
{
    for (const PaletteCodec* codec : codecs)
        if (codec->recognises(bytes, extension))
            return codec;
    return nullptr;
}

// A game palette loads as it always did: over the current entries, a short
// file filling what it covers, with the warnings of CPalette::Load.
PaletteFileRead ReadGamePalette(const std::string& path, const PaletteEntries& current)
{
    CPalette palette;
    palette.entries = current;
    PaletteFileRead read;
    read.codec = &kGamePaletteCodec;
    if (const FileResult loaded = palette.Load(path); !loaded) {
        read.error = path + ": " + loaded.Reason();
        // CPalette::Load has already logged this failure, and the flag lets the caller avoid
        // logging it twice.
        read.errorLogged = true;
    }
    // A failed load returns before changing any entry, so these are then the current entries.
    read.entries = palette.entries;
    return read;
}

} // namespace

// The order matters to RecognisedCodec and CodecForName, which both take the first match. The
// 768-byte .act kind stands before the 772-byte one, so a file name alone never selects the longer
// form.
PaletteCodecs CorePaletteCodecs()
{
    static const std::array<const PaletteCodec*, 11> codecs{
        &kGamePaletteCodec,     &kGimpPaletteCodec,   &kJascPaletteCodec, &kRiffPaletteCodec,
        &kActPaletteCodec,      &kAct772PaletteCodec, &kVgaPaletteCodec,  &kRawPaletteCodec,
        &kPaintNetPaletteCodec, &kHexPaletteCodec,    &kVga4PaletteCodec};
    return codecs;
}

const PaletteCodec& GamePaletteCodec()
{
    return kGamePaletteCodec;
}

const PaletteCodec* CodecNamed(PaletteCodecs codecs, std::string_view name)
{
    const auto found =
        std::find_if(codecs.begin(), codecs.end(), [name](const PaletteCodec* codec) { return codec->name == name; });
    return found == codecs.end() ? nullptr : *found;
}

std::string LowerExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "set.v2/colours" has no extension, while
    // "Pal.ACT" gives ".act".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

const PaletteCodec* CodecForName(PaletteCodecs codecs, const std::string& path)
{
    const std::string extension = LowerExtension(path);
    const auto found = std::find_if(codecs.begin(), codecs.end(),
                                    [&extension](const PaletteCodec* codec) { return codec->extension == extension; });
    return found == codecs.end() ? nullptr : *found;
}

PaletteEntries FilledWithBlack(std::span<const RGB> colours)
{
    PaletteEntries entries{};
    // Colours beyond the 256th are dropped here; ReadPaletteFile refuses such files before it gets
    // this far.
    std::copy_n(colours.begin(), std::min<std::size_t>(colours.size(), kPaletteEntries), entries.begin());
    return entries;
}

PaletteFileRead ReadPaletteFile(const std::string& path, PaletteCodecs codecs, const PaletteEntries& current,
                                const PaletteCodec* forced)
{
    const std::string extension = LowerExtension(path);
    // This comes before any look at the content, so a .dat file is taken as a game palette
    // whatever it holds, unless another codec is forced.
    if (forced == &kGamePaletteCodec || (!forced && extension == kGamePaletteCodec.extension))
        return ReadGamePalette(path, current);
    PaletteFileRead read;
    const FileBytes file = ReadBytes(path);
    if (!file) {
        read.error = file.Message();
        return read;
    }
    const std::vector<std::uint8_t>& bytes = file.Value();
    // A forced codec skips recognition, so its read function must check the bytes itself, as
    // ReadAct does with the length.
    read.codec = forced ? forced : RecognisedCodec(codecs, bytes, extension);
    if (!read.codec) {
        read.error = path + ": not a palette of any kind Hueloom reads (" + std::to_string(bytes.size()) + " bytes)";
        return read;
    }
    // A game palette known by its content is whole, 1024 bytes: read from
    // the bytes in hand, which a pipe cannot give twice.
    const Outcome<PaletteParse> parsed = read.codec->read(bytes, path);
    if (!parsed) {
        read.error = path + ": " + parsed.Message();
        return read;
    }
    const PaletteParse& parse = parsed.Value();
    const std::size_t count = parse.colours.size();
    if (count == 0)
        read.error = path + ": holds no colours";
    else if (count > kPaletteEntries)
        read.error = path + ": holds " + std::to_string(count) + " colours; a palette has 256 at most";
    if (!read.error.empty())
        return read;
    read.entries = FilledWithBlack(parse.colours);
    if (!parse.note.empty())
        read.notes.push_back(path + ": " + parse.note);
    // With 16 colours the note says that entries 16 to 255 are black.
    if (count < kPaletteEntries)
        read.notes.push_back(path + " holds " + std::to_string(count) + (count == 1 ? " colour" : " colours") +
                             ": entries " + std::to_string(count) + " to 255 are black");
    return read;
}

PaletteFileWrite WritePaletteAs(const PaletteEntries& entries, const PaletteCodec& codec, const std::string& path)
{
    const PaletteBytes bytes = codec.write(entries);
    // No bytes means that the codec refused the entries, and its note then holds the reason;
    // nothing is written to path.
    if (bytes.bytes.empty()) {
        const FileResult refused = FileResult::Failed(path, FileStep::Write, bytes.note);
        LogFailure("%s\n", CouldNotWriteLine(refused).c_str());
        return {refused, {}};
    }
    PaletteFileWrite written{WriteFileOrLog(path, bytes.bytes), {}};
    // With bytes present the note is a remark on the written file, so it is dropped if the write
    // failed.
    if (written.result && !bytes.note.empty())
        written.note = path + ": " + bytes.note;
    return written;
}
