#include "app/everything_check.h"
#include "app/generate_everything.h"
#include "app/project.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/temporary_files.h"
#include "base/work_folders.h"
#include "cli/command.h"
#include "imageio/image_file_decoder.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuildDetails =
    "Reads the project file PROJECT (see PROJECT FILES in the manual), loads its palette, imports its BigFade and "
    "sky pictures (adding their colours to the palette unless add_colours is false), takes its cliff table, ghost "
    "opacity and effect colours, and writes into DIR, created if missing, what the window's Generate everything "
    "writes for it: bigf0-I.dat, sky0-I.dat, pal0-I.dat, al0-I.dat, fade0-I.dat, ghost0-I.dat, cliff0-I.dat, I "
    "being the project's index. Paths in the project are relative to its folder.\n"
    "A project without a BigFade or sky picture prints the window's warning (\"No BigFade bitmap loaded! "
    "Skipping..\") on standard error and skips that file. A project that cannot be read, names a missing file or "
    "has no index stops with exit status 1 before anything is written, and so does one whose own file or any file "
    "it names is among the files to write. A file that would not be what you want (a "
    "picture colour missing from the palette when add_colours is false) is written all the same, with a warning; "
    "with --strict such a warning stops with exit status 1 before anything is written. The "
    "last line names the files written, as the window's does.\n"
    "With --check nothing is written: the files are made aside and compared with those in DIR; each one missing or "
    "different is listed, and the exit status is 0 only when DIR holds exactly those files; a mix of current and "
    "other files is named as a mixed set; with --strict a warning stops it first.\n";

// The window's decoder, so that a project reads the picture formats the
// window reads.
PictureOutcome DecodeProjectPicture(const std::string& path)
{
    return DecodeImageFile(path);
}

// An applied project and the path it was read from, which RunBuild needs to find the default
// output folder.
struct LoadedProject {
    Project project;
    fs::path file;
};

LoadedProject LoadProjectOrFail(const std::string& path)
{
    const fs::path file = PathFromNarrow(path);
    Project project = ValueOrFail(ReadProject(file));
    ValueOrFail(CheckIndex(project.index), path + ": \"index\": ");
    ValueOrFail(ApplyProject(project, file, ProjectPictureReducer(), DecodeProjectPicture));
    return {std::move(project), file};
}

// The files a project is made from: the project itself and every file it
// names, which its build must never replace.
std::vector<std::string> ProjectInputs(const LoadedProject& loaded)
{
    const Project& project = loaded.project;
    std::vector<std::string> written = {project.palette};
    for (const auto& picture : {project.bigfade, project.sky})
        if (picture)
            written.push_back(picture->file);
    if (project.colours)
        written.push_back(*project.colours);
    if (!project.cliffFile.empty())
        written.push_back(project.cliffFile);
    std::vector<std::string> inputs = {NarrowPath(loaded.file)};
    for (const std::string& name : written)
        inputs.push_back(NarrowPath(ProjectPath(loaded.file, name)));
    return inputs;
}

// The project was just applied: its fade and ghost tables are built, and its
// pictures' colours added when it adds them.
EverythingRequest RequestFor(const LoadedProject& loaded, const std::string& folder)
{
    const Project& project = loaded.project;
    EverythingRequest request{project.index, folder, static_cast<std::uint8_t>(project.opacity), true,
                              project.addColours};
    request.inputs = ProjectInputs(loaded);
    return request;
}

// A folder of its own under the system's temporary folder, removed with what
// it holds when it goes, or when the program is interrupted.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& index) : files_(EverythingFileNames(index).size())
    {
        const fs::path base = TemporaryFolder();
        std::random_device random;
        std::error_code error;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path candidate = base / ("hueloom-check-" + std::to_string(random()));
            folder_.RegisterFolder(NarrowPath(candidate));
            if (fs::create_directory(candidate, error))
                path_ = candidate;
        }
        if (path_.empty()) {
            folder_.Forget();
            throw OperationFailed("cannot create a temporary folder to make the files in: " + error.message());
        }
        // The files made in it are no temporary files of the writer: they
        // are registered here, so that the folder can go on an interrupt.
        const std::vector<std::string> names = EverythingFileNames(index);
        for (std::size_t i = 0; i < names.size(); ++i)
            files_[i].Register(NarrowPath(path_ / names[i]));
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Narrow() const { return NarrowPath(path_); }

private:
    fs::path path_;
    RegisteredTemporary folder_;
    std::vector<RegisteredTemporary> files_;
};

// True when both files can be read and hold the same bytes. Sizes are compared first, so files of
// different length are told apart without reading them, and an error at any step counts as a
// difference.
bool SameBytes(const std::string& made, const std::string& present)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(PathFromNarrow(made), error);
    // The conditions run from left to right: the first error belongs to the call above, the last
    // one to the size of the second file.
    if (error || fs::file_size(PathFromNarrow(present), error) != size || error)
        return false;
    std::vector<std::uint8_t> a(size), b(size);
    const FilePrefixRead readMade = ReadFilePrefix(made, a);
    const FilePrefixRead readPresent = ReadFilePrefix(present, b);
    // The size is compared once more as read, because the file in the user's folder may have grown
    // since file_size was asked, and the buffer would hold just its start.
    return readMade.result && readPresent.result && readPresent.fileSize == size && a == b;
}

// What is wrong with one file of DIR, or nothing when it is current.
std::optional<std::string> FileProblem(const std::string& made, const std::string& present)
{
    std::error_code error;
    // A folder of that name, or a path that can't be examined, counts as missing too, because
    // is_regular_file is false for both.
    if (!fs::is_regular_file(PathFromNarrow(present), error))
        return "missing: " + present;
    if (!SameBytes(made, present))
        return "differs: " + present;
    return std::nullopt;
}

// Joins the two as paths, so the platform's separator is used and a folder given with a trailing
// separator does not get a second one.
std::string InFolder(const std::string& folder, const std::string& name)
{
    return NarrowPath(PathFromNarrow(folder) / PathFromNarrow(name));
}

struct FolderCheck {
    // The lines of every file of DIR that is missing, differs, or is a file
    // of the index that the project does not write.
    std::vector<std::string> problems;
    std::size_t current = 0; // the files of the project that are as made
};

FolderCheck CheckFolder(const Project& project, const std::string& folder, const std::string& made,
                        const std::vector<std::string>& names)
{
    FolderCheck check;
    for (const std::string& name : names) {
        if (auto problem = FileProblem(InFolder(made, name), InFolder(folder, name)))
            check.problems.push_back(*problem);
        else
            ++check.current;
    }
    const EverythingRequest request{project.index, folder, 0};
    for (const std::string& name : ExistingEverythingFiles(request))
        if (std::find(names.begin(), names.end(), name) == names.end())
            check.problems.push_back("not written by the project: " + InFolder(folder, name));
    return check;
}

// Drops one line break at the end. PrintErrorLine escapes breaks, so a log text that ends in one
// would otherwise show a stray \n at the end of the message.
std::string WithoutLastBreak(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// "DIR is not current: ...", naming a set of which some files are current
// and others not, as an interrupted build can leave it.
std::string NotCurrentText(const std::string& folder, std::size_t problems, std::size_t current)
{
    std::string text = folder + " is not current: " + std::to_string(problems) + " of its files " +
                       (problems == 1 ? "is" : "are") + " missing or different";
    if (current > 0)
        text += " (a mixed set: " + std::to_string(current) + " " + (current == 1 ? "is" : "are") + " current)";
    return text;
}

void RunCheck(const LoadedProject& loaded, const std::string& folder)
{
    const Project& project = loaded.project;
    const ScratchFolder scratch(project.index);
    std::vector<std::string> files;
    {
        // The files made aside are no news; only a failure to make them is.
        ScopedLogCapture log;
        EverythingRequest request = RequestFor(loaded, scratch.Narrow());
        request.folderChosen = true;
        const Outcome<EverythingWritten> outcome = GenerateEverything(request, PrintErrorLine);
        if (outcome) {
            for (const std::string& warning : outcome.Value().warnings)
                PrintErrorLine("warning: " + warning);
        }
        if (!outcome || !outcome.Value().allWritten)
            throw OperationFailed("cannot make the files to compare: " +
                                  WithoutLastBreak(log.TextOf(LogSeverity::Failure)));
        files = outcome.Value().files;
    }
    const FolderCheck check = CheckFolder(project, folder, scratch.Narrow(), files);
    for (const std::string& problem : check.problems)
        LogPrintf("%s\n", problem.c_str());
    if (!check.problems.empty())
        throw OperationFailed(NotCurrentText(folder, check.problems.size(), check.current));
    LogPrintf("%s is current: %zu files\n", folder.c_str(), files.size());
}

void RunBuild(const Arguments& args)
{
    const std::string& path = args.Value("project");
    const std::optional<std::string> chosenFolder = args.Optional("--out");
    // A project read from a pipe (/dev/stdin, <(...)) lies in no folder of
    // the modder's: beside its name is /dev or /dev/fd.
    if (!chosenFolder && IsPipe(path))
        throw OperationFailed(path + " is a pipe, which lies in no folder to write beside; name one with --out");
    // A project's work folders are beside it, in the window as here.
    PlaceWorkFoldersBeside(path);
    const std::string folder = chosenFolder.value_or(WorkFolderShown(kOutputFolder));
    const ScopedWarningCount read;
    const LoadedProject loaded = LoadProjectOrFail(path);
    StopIfStrict(args, read.Count(), EverythingProblems(RequestFor(loaded, folder), {}));
    if (args.Flag("--check")) {
        RunCheck(loaded, folder);
        return;
    }
    EverythingRequest request = RequestFor(loaded, folder);
    request.folderChosen = chosenFolder.has_value();
    request.followLinks = args.Flag("--follow-links");
    RefuseOutputObstacles(request);
    CreateFolderOrFail(folder);
    // The window's warning boxes become lines on standard error.
    ReportEverything(GenerateEverything(request, PrintErrorLine), folder);
}

} // namespace

void AddBuildCommand(CommandLine& commands)
{
    commands.Add("build", "writes every data file of a project, as Generate everything does in the window", RunBuild)
        .Flag("--check", "write nothing: list each file of DIR that is missing or differs, exit 1 if any")
        .With(AddFollowLinksOption)
        .With(AddStrictOption)
        .OptionalPath("--out", "DIR", "the folder to write into (default output-files beside the project)")
        .Positional("project", "PROJECT", "the project file (NAME.hueloom)")
        .Details(std::string(kBuildDetails) + kSetWritingDetails);
}
