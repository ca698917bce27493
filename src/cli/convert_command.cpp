/*
 * Registers two commands on the command line: convert puts pictures into a palette, and remap
 * moves indexed pictures from one palette to another. Both actions read their options first, build
 * a colour match restricted to the allowed entries, and then hand each picture to a PictureBatch
 * as a callback that yields the finished file's bytes. The batch refuses clashing outputs, holds
 * the bytes until a group is written, and counts failures; its closing call turns that count into
 * the command's exit status. Wrong options throw UsageError, while work that fails throws
 * OperationFailed, which inside the batch costs one picture and elsewhere ends the command.
 */
#include "base/atomic_file.h"
#include "base/log.h"
#include "base/platform.h"
#include "cli/command.h"
#include "imageio/picture_conversion_files.h"
#include "palette/picture_conversion.h"

#ifdef HUELOOM_WITH_ANALYSIS
#include "analysis/lab_match.h"
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace {

constexpr const char* kMatchHelp = "rgb (default): the nearest entry by squared RGB distance; lab: the nearest by "
                                   "CIEDE2000 (D50); the lowest index on ties";
constexpr const char* kExcludeHelp =
    "entries kept out of the match, as indices and ranges: 224-239,255 (fullbright or animated entries)";

// Ties a --dither word to its enumerator. The words also appear in DitherOf's error text and in
// the option's placeholder in AddConvertCommands, so a new row means changing those two as well.
struct DitherName {
    const char* name;
    Dither dither;
};
constexpr DitherName kDithers[] = {{"none", Dither::None},
                                   {"floyd-steinberg", Dither::FloydSteinberg},
                                   {"bayer4", Dither::Bayer4},
                                   {"bayer8", Dither::Bayer8}};

// Looks the word up by exact match, so "Bayer4" is refused. Without the option the word is "none",
// which goes through the same table.
Dither DitherOf(const Arguments& args)
{
    const std::string name = args.Optional("--dither").value_or("none");
    for (const DitherName& known : kDithers)
        if (name == known.name)
            return known.dither;
    throw UsageError("--dither takes none, floyd-steinberg, bayer4 or bayer8, not '" + name + "'");
}

// An explicit --format wins; otherwise -o's name decides, and BMP is the fallback both for a name
// that tells nothing and for --out, where output is empty. So -o a.png alone gives PNG, and -o
// a.png --format raw gives raw.
PictureFormat FormatOf(const Arguments& args, const std::optional<std::string>& output)
{
    const std::optional<std::string> name = args.Optional("--format");
    if (!name)
        return output ? FormatOfName(*output).value_or(PictureFormat::Bmp) : PictureFormat::Bmp;
    for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png, PictureFormat::Raw})
        if (*name == FormatName(format)) {
            // A known format this build cannot write is a failed operation (status 1), unlike an
            // unknown word, which is a usage error (status 2).
            if (!SupportsPictureFormat(format))
                throw OperationFailed(std::string("this build writes no ") + FormatName(format) + " files");
            return format;
        }
    throw UsageError("--format takes bmp, png or raw, not '" + *name + "'");
}

// The entries the match may answer with: all but --exclude's and the
// transparent one.
EntrySet AllowedEntries(const Arguments& args, std::optional<std::uint8_t> transparent)
{
    // Starts from the full set and takes entries away. With --exclude 224-239,255 and
    // --transparent 0, the 256 entries lose 16 + 1, then 1 more, which leaves 238.
    EntrySet allowed = EveryEntry();
    if (const auto text = args.Optional("--exclude")) {
        const std::optional<EntrySet> excluded = EntriesOfRanges(*text);
        if (!excluded)
            throw UsageError("--exclude takes entries and ranges such as 224-239,255, not '" + *text + "'");
        allowed &= ~*excluded;
    }
    if (transparent)
        allowed.reset(*transparent);
    // Has to follow both removals, because either may take the last entry: --exclude 1-255 leaves
    // entry 0, and --transparent 0 then removes it too.
    if (allowed.none())
        throw UsageError("every entry is kept out of the match; nothing is left to put the pictures into");
    return allowed;
}

// Builds the match that --match names, over the allowed entries of the palette. The word is
// checked before the build's abilities, so a misspelt name is a usage error in every build, while
// lab in a build without the analysis part is a failed operation.
std::unique_ptr<ColourMatch> MatchOf(const Arguments& args, const PaletteEntries& palette, const EntrySet& allowed)
{
    const std::string name = args.Optional("--match").value_or("rgb");
    if (name == "rgb")
        return std::make_unique<NearestRgbMatch>(palette, allowed);
    if (name != "lab")
        throw UsageError("--match takes rgb or lab, not '" + name + "'");
#ifdef HUELOOM_WITH_ANALYSIS
    return std::make_unique<NearestLabMatch>(palette, allowed);
#else
    throw OperationFailed("this build has no CIEDE2000 matching (it is built without Little CMS)");
#endif
}

std::string NamedInFolder(const std::string& folder, const std::string& name)
{
    return NarrowPath(PathFromNarrow(folder) / PathFromNarrow(name));
}

// Asks the file system instead of comparing text, so two spellings of one path, or a link and its
// target, count as the same file. The error code overload returns false on an error, for example
// when the output does not exist yet, instead of throwing.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(PathFromNarrow(a), PathFromNarrow(b), error);
}

// The pictures of one call, each read and made on its own: a picture that
// fails is named on standard error and the others go on. Progress goes to
// standard error while it is a terminal. The files are written a few dozen
// at a time in one write batch, two flushes of the disk for all of them; a
// batch that fails writes its files again one by one, so that each picture
// succeeds or fails alone. A picture's line is printed once its file is in
// place.
class PictureBatch {
public:
    // A single picture shows no progress, and neither does a redirected standard error, which
    // would otherwise collect the escape sequences.
    explicit PictureBatch(std::size_t count) : count_(count), showProgress_(count > 1 && StandardErrorIsTerminal()) { }

    // The file bytes of one picture, or OperationFailed.
    using Make = std::function<std::vector<std::uint8_t>()>;

    // Makes input's output and keeps it with its line until it is written.
    void Run(const std::string& input, const std::string& output, const std::vector<std::string>& inputs,
             const Make& make, std::string line)
    {
        // Counted before the work, so the first of three pictures shows as [1/3], and counted
        // whether or not the picture succeeds.
        ++done_;
        ShowProgress(input);
        try {
            // Comes before make, so a clash costs no conversion and nothing is queued for it.
            RefuseClashes(input, output, inputs);
            // make runs while the Waiting is being built, before anything joins the queue. If it
            // throws, waiting_ and waitingBytes_ are unchanged, and the output's name is not
            // recorded, so a later picture may still use it.
            waitingBytes_ += waiting_.emplace_back(Waiting{output, make(), std::move(line)}).bytes.size();
            outputs_.insert(output);
        } catch (const OperationFailed& failure) {
            // The progress text has no newline, so it is erased first; otherwise the error would
            // be printed on the end of it.
            ClearProgress();
            PrintErrorLine(failure.what());
            ++failed_;
        }
        ClearProgress();
        // Either limit triggers a write. Sizes are checked after the picture is added, so a batch
        // can pass the byte limit by part of one picture. Raw pictures of 1024 x 1024 are
        // 1,048,576 bytes each, so the 32nd reaches 33,554,432 and starts a write, well before the
        // 64th.
        if (waiting_.size() == kPicturesPerBatch || waitingBytes_ >= kBytesPerBatch)
            Write();
    }

    // Writes the last files; OperationFailed naming how many pictures
    // failed, if any did.
    void RequireAllDone(const std::string& verb)
    {
        // The last group has to be written before failed_ is read, because a failed write raises
        // the count too.
        Write();
        if (failed_ > 0)
            throw OperationFailed("could not " + verb + " " + std::to_string(failed_) + " of " +
                                  std::to_string(count_) + " pictures");
    }

private:
    // Together the two limits bound how much finished output is held in memory and how long a
    // picture waits for its line.
    static constexpr std::size_t kPicturesPerBatch = 64;
    static constexpr std::size_t kBytesPerBatch = 32 << 20;

    // A finished picture that is not written yet. The line is kept with it because it claims
    // success, which is not known until the write ends.
    struct Waiting {
        std::string output;
        std::vector<std::uint8_t> bytes;
        std::string line;
    };

    // Empties the queue, through one shared batch if that works and file by file if not. An empty
    // queue is normal here: RequireAllDone calls this even when Run has just written the last
    // group.
    void Write()
    {
        if (waiting_.empty())
            return;
        // WrittenTogether's batch object is gone by the time it returns, so these repeated writes
        // run outside it and each gives a result of its own. A file the batch did put in place is
        // simply written again with the same bytes.
        if (!WrittenTogether())
            for (const Waiting& picture : waiting_)
                Report(picture, WriteFileAtomically(picture.output, picture.bytes));
        waiting_.clear();
        waitingBytes_ = 0;
    }

    // Returns true only if the whole queue ended up in place, and reports nothing otherwise. That
    // lets Write try each picture again without printing or counting any of them twice.
    bool WrittenTogether()
    {
        ScopedWriteBatch batch;
        bool written = true;
        for (const Waiting& picture : waiting_)
            if (!WriteFileAtomically(picture.output, picture.bytes)) {
                written = false; // the batch replaces nothing now
                break;
            }
        // A successful write inside the batch is not yet a file in place; Finish tells which ones
        // are. Hence the number in place is compared with the queue, and no line is printed before
        // this point.
        const WriteBatchEnd end = batch.Finish();
        if (!written || end.inPlace.size() != waiting_.size())
            return false;
        for (const Waiting& picture : waiting_)
            Report(picture, {});
        return true;
    }

    // The one place where a write's outcome becomes output: the success line in the log, or an
    // error line and one more failure.
    void Report(const Waiting& picture, const FileResult& written)
    {
        if (written) {
            LogPrintf("%s\n", picture.line.c_str());
            return;
        }
        PrintErrorLine(WriteFailureText(written));
        ++failed_;
    }

    // Throws OperationFailed, which Run charges to this picture alone. Two inputs a/x.png and
    // b/x.png both lead to DIR/x.bmp, so the second is refused once the first has been queued.
    void RefuseClashes(const std::string& input, const std::string& output, const std::vector<std::string>& inputs)
    {
        if (outputs_.count(output))
            throw OperationFailed(input + ": its output " + output + " is written for another picture already");
        // Compares with every input, not just this picture's own, since the output could replace a
        // picture whose turn is still to come.
        for (const std::string& other : inputs)
            if (SameFile(other, output))
                throw OperationFailed(input + ": its output " + output +
                                      " is one of the pictures given; choose another output");
    }

    void ShowProgress(const std::string& input) const
    {
        if (!showProgress_)
            return;
        // Flushes standard output first, so that lines already printed there appear before the
        // progress text on a shared terminal. The sequence that follows returns to the line's
        // start and erases it, so a shorter name leaves no remains of a longer one.
        std::fflush(stdout);
        std::fprintf(stderr, "\r\033[K[%zu/%zu] %s", done_, count_, input.c_str());
        std::fflush(stderr);
    }

    void ClearProgress() const
    {
        if (showProgress_) {
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
        }
    }

    std::size_t count_;
    bool showProgress_;
    std::size_t done_ = 0;
    // Counts pictures that could not be made as well as those that could not be written.
    std::size_t failed_ = 0;
    // Outputs accepted during the whole call. Write does not clear it, so a clash is found even
    // when the earlier picture went out in a previous batch.
    std::set<std::string> outputs_;
    std::vector<Waiting> waiting_;
    // The sum of the byte sizes in waiting_; the two are changed and reset together.
    std::size_t waitingBytes_ = 0;
};

// Where each input goes: -o for a single one, or --out DIR with the input's
// name and the extension given.
class OutputNames {
public:
    // After these checks exactly one of file_ and folder_ is set, and file_ implies a single
    // input. For relies on this when it reads folder_ without testing it.
    OutputNames(const Arguments& args, std::size_t inputs) : file_(args.Optional("-o")), folder_(args.Optional("--out"))
    {
        if (file_ && folder_)
            throw UsageError("give -o OUT or --out DIR, not both");
        if (!file_ && !folder_)
            throw UsageError("give -o OUT for one picture or --out DIR for any number");
        if (file_ && inputs != 1)
            throw UsageError("-o names one output; give --out DIR for " + std::to_string(inputs) + " pictures");
    }

    const std::optional<std::string>& File() const { return file_; }

    // Does nothing with -o. It is separate from the constructor so that RunConvert can finish its
    // other checks before touching the disk.
    void CreateFolder() const
    {
        if (folder_)
            CreateFolderOrFail(*folder_);
    }

    std::string For(const std::string& input, PictureFormat format) const
    {
        return file_ ? *file_ : NamedInFolder(*folder_, ConvertedName(input, format));
    }

private:
    std::optional<std::string> file_;
    std::optional<std::string> folder_;
};

// Turns an empty result into OperationFailed, which the batch counts against the picture being
// made.
std::vector<std::uint8_t> FileBytes(const IndexedPicture& picture, PictureFormat format)
{
    std::optional<std::vector<std::uint8_t>> bytes = IndexedPictureFileBytes(picture, format);
    if (!bytes)
        throw OperationFailed(std::string("this build writes no ") + FormatName(format) + " files");
    // The move is needed to avoid a copy: the vector inside the optional is not a local variable
    // that return would move by itself.
    return std::move(*bytes);
}

IndexedPicture Converted(const std::string& path, const ColourMatch& match, const ConversionChoices& choices)
{
    return ValueOrFail(
        ConvertPictureFile(path, match, choices, "give --transparent INDEX to say which entry they become"));
}

// Options, palette and match are settled before the folder is created, so a wrong call or an
// unreadable palette leaves no new folder behind. The match is built once and shared by all the
// pictures.
void RunConvert(const Arguments& args)
{
    const std::vector<std::string> inputs = args.Values("IMG");
    const OutputNames outputs(args, inputs.size());
    const PictureFormat format = FormatOf(args, outputs.File());
    ConversionChoices choices;
    choices.dither = DitherOf(args);
    choices.strength = args.RealNumber("--strength", 1);
    // Optional tells whether the option was given, so that entry 0 differs from no entry; the
    // fallback 0 is therefore not used. The registered range 0 to 255 makes the cast exact.
    if (const auto transparent = args.Optional("--transparent"))
        choices.transparent = static_cast<std::uint8_t>(args.Number("--transparent", 0));
    const CPalette palette = LoadPaletteOrFail(args.Value("--palette"));
    const std::unique_ptr<ColourMatch> match =
        MatchOf(args, palette.entries, AllowedEntries(args, choices.transparent));
    outputs.CreateFolder();
    PictureBatch batch(inputs.size());
    for (const std::string& input : inputs) {
        const std::string output = outputs.For(input, format);
        // The callback may capture by reference because Run calls it before returning and queues
        // its bytes, not the callback.
        batch.Run(
            input, output, inputs, [&] { return FileBytes(Converted(input, *match, choices), format); },
            "Converted " + input + " to " + output);
    }
    batch.RequireAllDone("convert");
}

// Compares the picture's colour table with the start of the palette, so a table of 16 colours
// needs to equal the first 16 entries only. A table longer than the palette gives ranges of
// different length, which std::equal reports as unequal.
bool ColoursAre(const IndexedPicture& picture, const PaletteEntries& palette)
{
    return std::equal(picture.colours.begin(), picture.colours.end(), palette.begin(),
                      palette.begin() + std::ptrdiff_t(std::min<std::size_t>(picture.colours.size(), palette.size())));
}

IndexedPicture Remapped(const std::string& path, const PaletteEntries& from, const PaletteTranslation& translation,
                        const PaletteEntries& to)
{
    IndexedPicture picture = ValueOrFail(ReadIndexedPicture(path));
    // A mismatch is a warning, not a refusal, since the move works on indices and not on the
    // picture's own colours. The check precedes the move below, which gives the picture away.
    if (!ColoursAre(picture, from))
        LogWarning("%s: its colours are not those of the old palette; its indices are moved all the same\n",
                   path.c_str());
    return MovedToPalette(std::move(picture), translation, to);
}

// The match covers the new palette's entries, and the translation runs the old palette through it
// once, so each picture needs a table and no search of its own. Pictures require --out; without
// pictures, --table-out is required.
void RunRemap(const Arguments& args)
{
    const std::vector<std::string> inputs = args.Values("IMG");
    const std::optional<std::string> folder = args.Optional("--out");
    const std::optional<std::string> tableOut = args.Optional("--table-out");
    if (inputs.empty() && !tableOut)
        throw UsageError("give the pictures to remap, or --table-out MAP.dat for the table alone");
    if (!inputs.empty() && !folder)
        throw UsageError("give --out DIR for the remapped pictures");
    const CPalette from = LoadPaletteOrFail(args.Value("--from"));
    const CPalette to = LoadPaletteOrFail(args.Value("--to"));
    const std::unique_ptr<ColourMatch> match = MatchOf(args, to.entries, AllowedEntries(args, std::nullopt));
    const PaletteTranslation translation = TranslatePalette(from.entries, *match);
    // Written before the pictures and outside the batch, so a table that cannot be written ends
    // the command before any picture is read.
    if (tableOut) {
        RequireWritten(WriteFileAtomically(*tableOut, translation));
        LogPrintf("Wrote the translation table %s\n", tableOut->c_str());
    }
    if (inputs.empty())
        return;
    CreateFolderOrFail(*folder);
    PictureBatch batch(inputs.size());
    for (const std::string& input : inputs) {
        // The format is chosen for each picture from its own name, so one call may write several
        // formats, unlike convert.
        const PictureFormat format = RemappedFormat(input);
        const std::string output = NamedInFolder(*folder, ConvertedName(input, format));
        batch.Run(
            input, output, inputs,
            [&] { return FileBytes(Remapped(input, from.entries, translation, to.entries), format); },
            "Remapped " + input + " to " + output);
    }
    batch.RequireAllDone("remap");
}

constexpr const char* kConvertDetails =
    "Every picture becomes an 8-bit indexed picture whose colour table is the whole palette, 256 entries in "
    "order: BMP (the default, or what -o's extension names), PNG, or raw index bytes (width to a row, top row "
    "first). With --out each is written as DIR/NAME.bmp (.png, .raw).\n"
    "A pixel with alpha below 128 becomes --transparent's entry, which is then kept out of the match; without "
    "--transparent such a picture is refused. Dithering never changes a pixel whose colour is exactly an "
    "entry. --strength (0 to 1, default 1) scales the error Floyd-Steinberg spreads, or how far the ordered "
    "patterns move a colour (up to 24 each way at 1).\n"
    "A picture that cannot be read or written is named on standard error and the rest go on; the exit "
    "status is 1 if any failed.";

constexpr const char* kRemapDetails =
    "Each pixel of an indexed picture (8-bit BMP or PNG, read as its indices) made for OLD gets the entry of "
    "NEW nearest to its OLD colour; an entry whose colour did not change keeps its index, and so does an "
    "entry kept out by --exclude. Each picture is written into DIR under its own name, with NEW as its colour "
    "table. --table-out writes the 256-byte table of the new index of each old one, with or without "
    "pictures.";

} // namespace

// The names given here must match those the Run functions ask Arguments for. Ranges declared here,
// such as 0 to 255 for --transparent, are what those functions rely on when they convert values
// without checking again.
void AddConvertCommands(CommandLine& commands)
{
    commands.Add("convert", "pictures put into PAL as 8-bit indexed pictures of its entries", RunConvert)
        .Path("--palette", "PAL", kPaletteHelp)
        .Positionals("IMG", "IMG...", true, "the pictures to convert")
        .OptionalPath("-o", "OUT", "the output, for a single picture")
        .OptionalPath("--out", "DIR", "the folder the outputs go into, created if missing")
        .OptionalText("--format", "bmp|png|raw", "the outputs' format")
        .OptionalText("--match", "rgb|lab", kMatchHelp)
        .OptionalText("--dither", "none|floyd-steinberg|bayer4|bayer8", "the dither (default none)")
        .OptionalRealNumber("--strength", "0..1", 0, 1, "how strongly to dither (default 1)")
        .OptionalText("--exclude", "RANGES", kExcludeHelp)
        .OptionalNumber("--transparent", "INDEX", 0, 255, "the entry pixels with alpha below 128 become")
        .Details(kConvertDetails);
    // The pictures are optional here because --table-out alone is a complete call; RunRemap checks
    // the combinations that this declaration cannot express.
    commands.Add("remap", "indexed pictures made for OLD moved to the nearest entries of NEW", RunRemap)
        .Path("--from", "OLD", "the palette the pictures were made for")
        .Path("--to", "NEW", "the palette to move them to")
        .Positionals("IMG", "IMG...", false, "the indexed pictures to remap")
        .OptionalPath("--out", "DIR", "the folder the remapped pictures go into, created if missing")
        .OptionalText("--match", "rgb|lab", kMatchHelp)
        .OptionalText("--exclude", "RANGES", kExcludeHelp)
        .OptionalPath("--table-out", "MAP.dat", "where to write the 256-byte translation table")
        .Details(kRemapDetails);
}
