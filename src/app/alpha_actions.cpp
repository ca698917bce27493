/*
 * Turns palette files into alpha tables and alpha tables into bitmaps, matching the two by the
 * part of the name from the first dash on. Bare names from the folder listing go through the
 * pairing check, which yields the suffix for the partner's or the output's name. Files are then
 * loaded from the input folder into a local palette and the caller's CAlpha, and the result goes
 * to the output folder. The batch calls run the single-file ones over a list. The preset calls
 * work on the shared alpha_table_colours instead.
 */
#include "app/alpha_actions.h"

#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/work_folders.h"

#include <filesystem>
#include <system_error>

namespace {

// Neither prefix has a dash, because the suffix brings its own: "al0" and "-a.dat" give
// "al0-a.dat".
const std::string kPalettePrefix = "pal0";
const std::string kAlphaPrefix = "al0";

std::string InFolder(const std::string& folder, const std::string& file)
{
    return folder + PathSeparator() + file;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix compares unequal, so it needs no length check.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool LeavesFolder(const std::string& name)
{
    // Both kinds of slash are refused on every platform, and ".." is refused anywhere in the name.
    return name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

FilePrefixRead ReadAlphaPreset(const std::string& path)
{
    const FilePrefixRead read = ReadFilePrefix(path, alpha_table_colours);
    // A wrong size only causes a warning: the read still counts as a success. After a failed read
    // there is no size worth checking.
    if (read.result)
        WarnIfUnexpectedSize(path, read.fileSize, kAlphaColourBytes);
    return read;
}

template <typename Action> bool ForEachLastFirst(const std::vector<std::string>& names, Action action)
{
    bool all = true;
    // The action stands left of && so that it runs even after a failure; the other way round, the
    // first failure would skip the remaining names. An empty list gives true.
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        all = action(*name) && all;
    return all;
}

} // namespace

AlphaFolders WindowAlphaFolders()
{
    const std::string current = GetCurrentDir();
    // Nothing is put between the two parts, so the separator has to come from one of them.
    return {current + kInputFolder, current + kOutputFolder};
}

AlphaInputFiles ListAlphaInputFiles(const std::string& folder)
{
    AlphaInputFiles files;
    std::error_code error;
    // The error-code forms of opening and advancing keep a folder that cannot be read from
    // throwing. Names found before an error stay in the lists, with the error beside them.
    for (std::filesystem::directory_iterator entry(PathFromNarrow(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = NarrowPath(entry->path().filename());
        // Kept apart from the listing's error, so an entry whose type cannot be told neither ends
        // the loop nor gets reported; it is then judged by its name.
        std::error_code notADirectory;
        if (entry->is_directory(notADirectory) || !HasExtension(name, ".dat"))
            continue;
        // The dash is part of the test, so "pal01.dat" is not taken for a palette.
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
    // Only the first dash counts: "pal0-a-b.dat" gives "-a-b.dat".
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos) {
        LogWarning("Skipping \"%s\": the name has no \"-\" to pair it by\n", name.c_str());
        return std::nullopt;
    }
    if (LeavesFolder(name)) {
        LogWarning("Skipping \"%s\": the name must not hold a path separator or \"..\"\n", name.c_str());
        return std::nullopt;
    }
    return name.substr(dash);
}

bool GenerateAlphaFromPaletteFile(CAlpha& alpha, const std::string& paletteName, bool createBitmap,
                                  const AlphaFolders& folders)
{
    CPalette palette;
    if (!palette.Load(InFolder(folders.input, paletteName)))
        return false;
    const std::optional<std::string> suffix = PairingSuffix(paletteName);
    if (!suffix)
        return false;
    // The suffix still carries the extension, so "pal0-a.dat" is written as "al0-a.dat".
    return alpha.GenerateDialogPath(InFolder(folders.output, kAlphaPrefix + *suffix), palette, createBitmap).Ok();
}

bool ExportAlphaFile(CAlpha& alpha, const std::string& alphaName, const AlphaFolders& folders)
{
    const std::optional<std::string> suffix = PairingSuffix(alphaName);
    if (!suffix)
        return false;
    // The palette comes first, so when its file cannot be loaded the caller's alpha has not been
    // touched.
    CPalette palette;
    if (!palette.Load(InFolder(folders.input, kPalettePrefix + *suffix)))
        return false;
    if (!alpha.LoadFile(InFolder(folders.input, alphaName), alphaName))
        return false;
    // The suffix keeps its ".dat", so "al0-a.dat" is drawn as "al0-a.dat.bmp".
    return alpha.ExportBitmap(InFolder(folders.output, kAlphaPrefix + *suffix + ".bmp"), palette.entries).Ok();
}

bool GenerateAlphaAll(CAlpha& alpha, const std::vector<std::string>& paletteNames, bool createBitmap,
                      const AlphaFolders& folders)
{
    return ForEachLastFirst(paletteNames, [&](const std::string& name) {
        return GenerateAlphaFromPaletteFile(alpha, name, createBitmap, folders);
    });
}

bool ExportAlphaAll(CAlpha& alpha, const std::vector<std::string>& alphaNames, const AlphaFolders& folders)
{
    return ForEachLastFirst(alphaNames, [&](const std::string& name) { return ExportAlphaFile(alpha, name, folders); });
}

FileResult LoadAlphaPreset(const std::string& path)
{
    return ReadAlphaPreset(path).result;
}

FileResult LoadAlphaPresetOrLog(const std::string& path)
{
    FileResult read = LoadAlphaPreset(path);
    // The line goes in as an argument, not as the format, so a percent sign in a path is printed
    // as it is.
    if (!read)
        LogFailure("%s\n", CouldNotOpenLine(read).c_str());
    return read;
}

FileResult SaveAlphaPreset(const std::string& path)
{
    return WriteFileOrLog(path, alpha_table_colours);
}
