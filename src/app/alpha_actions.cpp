/*
 * Pairs palette files with alpha files by the part of the name from the first "-" on, and makes or
 * draws alpha tables from them. The single actions load their input, derive the output name
 * through PairingSuffix and hand the work to the caller's CAlpha, returning any failure as a
 * one-line Refusal. The ALL actions run the same single actions through ForEachLastFirst, which
 * gathers the failures into one. The preset functions read and write the shared
 * alpha_table_colours directly.
 */
#include "app/alpha_actions.h"

#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/outcome.h"
#include "base/platform.h"
#include "base/work_folders.h"

#include <filesystem>
#include <system_error>

namespace {

// The prefixes end before the "-", because a pairing suffix brings its own: "pal0-3.dat" gives
// "-3.dat" and so "al0-3.dat".
const std::string kPalettePrefix = "pal0";
const std::string kAlphaPrefix = "al0";

std::string InFolder(const std::string& folder, const std::string& file)
{
    return folder + PathSeparator() + file;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix is no special case: compare clips the range to the text's end
    // and finds the two unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Both separators are refused everywhere, so that a name pairs alike on every
// system. The paired name keeps its prefix, so it is never "." or ".." and
// stays in its folder: ".." inside a name is only part of the name.
bool HoldsPathSeparator(const std::string& name)
{
    return name.find_first_of("/\\") != std::string::npos;
}

FilePrefixRead ReadAlphaPreset(const std::string& path)
{
    FilePrefixRead read = ReadFilePrefix(path, alpha_table_colours);
    // The size is judged only after a successful read, so a file that cannot be opened gets no
    // size warning on top.
    if (read.result)
        WarnIfUnexpectedSize(path, read.fileSize, kAlphaColourBytes);
    return read;
}

// Refuses a name that cannot be paired.
Outcome<> CheckPairingName(const std::string& name)
{
    if (name.find('-') == std::string::npos)
        return Refusal{"the name has no \"-\" to pair it by"};
    if (HoldsPathSeparator(name))
        return Refusal{"the name must not hold a path separator"};
    return {};
}

Refusal Skipped(const std::string& name)
{
    // Runs the check again to recover its message, so it is meant only for a name that
    // PairingSuffix has just turned down.
    return Refusal{"skipped \"" + name + "\": " + CheckPairingName(name).Message()};
}

Outcome<> WrittenOrFailed(const FileResult& written)
{
    if (!written)
        return Refusal{WriteFailureText(written)};
    return {};
}

// verb says what each item does: "make", "export".
template <typename Action>
Outcome<> ForEachLastFirst(const std::vector<std::string>& names, const std::string& verb, Action action)
{
    std::string firstFailure;
    std::size_t failed = 0;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const Outcome<> item = action(*name);
        if (item)
            continue;
        // Only the first failure's text is kept, while the count goes on. If "c" and "a" of "a",
        // "b", "c" fail, the refusal says 2 of 3 and quotes "c", which ran first.
        if (failed++ == 0)
            firstFailure = item.Message();
    }
    if (failed == 0)
        return {};
    return Refusal{"could not " + verb + " " + std::to_string(failed) + " of " + std::to_string(names.size()) +
                   " alpha tables; the first: " + firstFailure};
}

} // namespace

AlphaFolders WindowAlphaFolders()
{
    const std::string parent = WorkFoldersParent();
    // The folder names are appended without a separator, unlike in InFolder, so the parent has to
    // bring its own.
    return {parent + kInputFolder, parent + kOutputFolder};
}

AlphaInputFiles ListAlphaInputFiles(const std::string& folder)
{
    AlphaInputFiles files;
    std::error_code error;
    // Opening and advancing both report through error instead of throwing. A failure midway ends
    // the loop, and the names found so far are returned together with the error.
    for (std::filesystem::directory_iterator entry(PathFromNarrow(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = NarrowPath(entry->path().filename());
        std::error_code notADirectory;
        // An entry whose type cannot be determined counts as a file, since is_directory then
        // returns false; its own error code keeps that from ending the listing.
        if (entry->is_directory(notADirectory) || !HasExtension(name, ".dat"))
            continue;
        if (StartsWith(name, kPalettePrefix + "-"))
            files.palettes.push_back(name);
        else if (StartsWith(name, kAlphaPrefix + "-"))
            files.alphas.push_back(name);
    }
    if (error)
        files.error = error.message();
    return files;
}

std::optional<std::string> PairingSuffix(const std::string& name)
{
    if (const Outcome<> checked = CheckPairingName(name); !checked) {
        LogWarning("Skipping \"%s\": %s\n", name.c_str(), checked.Message().c_str());
        return std::nullopt;
    }
    // Cuts at the first "-", so "pal0-a-b.dat" gives "-a-b.dat". The check above guarantees there
    // is one.
    return name.substr(name.find('-'));
}

Outcome<> GenerateAlphaFromPaletteFile(CAlpha& alpha, const std::string& paletteName, bool createBitmap,
                                       const AlphaFolders& folders)
{
    CPalette palette;
    // Loading comes before pairing, so an unreadable palette is reported as such whatever its
    // name.
    if (const FileResult read = palette.Load(InFolder(folders.input, paletteName)); !read)
        return Refusal{ReadFailureText("palette", read)};
    const std::optional<std::string> suffix = PairingSuffix(paletteName);
    if (!suffix)
        return Skipped(paletteName);
    return WrittenOrFailed(
        alpha.GenerateDialogPath(InFolder(folders.output, kAlphaPrefix + *suffix), palette, createBitmap));
}

Outcome<> ExportAlphaFile(CAlpha& alpha, const std::string& alphaName, const AlphaFolders& folders)
{
    // Pairing comes first here, because the palette's name is built from the suffix.
    const std::optional<std::string> suffix = PairingSuffix(alphaName);
    if (!suffix)
        return Skipped(alphaName);
    CPalette palette;
    if (const FileResult read = palette.Load(InFolder(folders.input, kPalettePrefix + *suffix)); !read)
        return Refusal{ReadFailureText("palette", read)};
    const std::string alphaPath = InFolder(folders.input, alphaName);
    // Reads into the caller's object, from which ExportBitmap then draws. With the palette loaded
    // beforehand, a missing palette leaves alpha untouched.
    if (const FileResult read = alpha.LoadFile(alphaPath, alphaName); !read)
        return Refusal{ReadFailureText("alpha table", read)};
    // The suffix keeps its extension: "al0-3.dat" is drawn to "al0-3.dat.bmp".
    return WrittenOrFailed(
        alpha.ExportBitmap(InFolder(folders.output, kAlphaPrefix + *suffix + ".bmp"), palette.entries));
}

Outcome<> GenerateAlphaAll(CAlpha& alpha, const std::vector<std::string>& paletteNames, bool createBitmap,
                           const AlphaFolders& folders)
{
    // The folders were settled once when this was called, so the whole run uses the same ones even
    // if they came from the default argument.
    return ForEachLastFirst(paletteNames, "make", [&](const std::string& name) {
        return GenerateAlphaFromPaletteFile(alpha, name, createBitmap, folders);
    });
}

Outcome<> ExportAlphaAll(CAlpha& alpha, const std::vector<std::string>& alphaNames, const AlphaFolders& folders)
{
    return ForEachLastFirst(alphaNames, "export",
                            [&](const std::string& name) { return ExportAlphaFile(alpha, name, folders); });
}

FileResult LoadAlphaPreset(const std::string& path)
{
    return ReadAlphaPreset(path).result;
}

FileResult LoadAlphaPresetOrLog(const std::string& path)
{
    FileResult read = LoadAlphaPreset(path);
    if (!read)
        LogFailure("%s\n", CouldNotOpenLine(read).c_str());
    return read;
}

FileResult SaveAlphaPreset(const std::string& path)
{
    return WriteFileOrLog(path, alpha_table_colours);
}
