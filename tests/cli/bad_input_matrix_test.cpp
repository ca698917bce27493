// Broken and unusual inputs and outputs against the real hueloom-cli, one
// row per case. Every row checks the exit status and what is printed; a row
// that fails must print exactly one "hueloom-cli: " line naming the file on
// standard error and leave the folder exactly as it was (every earlier
// output byte-identical, nothing created, no temporary file left); a row that
// succeeds must print nothing on standard error and change only its output.

#include "bmp/bmp_writer.h"
#include "palette/palette.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QImage>

#ifndef _WIN32
#include <sys/mount.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

using FileBytes = std::vector<std::uint8_t>;

const FileBytes kEarlier = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};

FileBytes Pattern(std::size_t size, int modulo = 256)
{
    FileBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t((i * 7 + i / 256) % modulo);
    return bytes;
}

FileBytes PaletteFile()
{
    CPalette palette;
    for (int i = 0; i < kPaletteEntries; ++i)
        palette.entries[i] = RGB{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 3)};
    const auto bytes = PaletteFileBytes(palette);
    return {bytes.begin(), bytes.end()};
}

// A 128 x 64 picture, the size a cliff bitmap needs, in the given format.
FileBytes Picture(const char* format)
{
    QImage image(128, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 4, (x + y) % 256));
    TempDir dir;
    const std::string path = dir.File(std::string("picture.") + format);
    EXPECT_TRUE(image.save(QString::fromStdString(path), format));
    return ReadAll(path);
}

// A picture of bands of rows, one colour each, the size and colour count an import
// of that kind accepts.
FileBytes BandedPicture(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int band = y * colours / height;
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(band * 2, 255 - band, band % 7 * 30));
    }
    TempDir dir;
    EXPECT_TRUE(image.save(QString::fromStdString(dir.File("banded.bmp")), "BMP"));
    return ReadAll(dir.File("banded.bmp"));
}

// A BMP whose header claims more pixels than any import accepts.
FileBytes HugeBmpHeader()
{
    FileBytes bytes(54, 0);
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = std::uint8_t(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(10, 54);
    put32(14, 40);
    put32(18, 5000);
    put32(22, 5000);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

// A PNG of more pixels than any import accepts, small on disk.
FileBytes HugePng()
{
    QImage image(4097, 4097, QImage::Format_Mono);
    image.fill(0);
    TempDir dir;
    EXPECT_TRUE(image.save(QString::fromStdString(dir.File("huge.png")), "PNG"));
    return ReadAll(dir.File("huge.png"));
}

// The good content of every input the rows use, by file name.
FileBytes GoodContent(const std::string& name)
{
    static const std::map<std::string, std::function<FileBytes()>> contents = {
        {"pal.dat", PaletteFile},
        {"fade.dat", [] { return Pattern(16384); }},
        {"ghost.dat", [] { return Pattern(65536); }},
        {"cliff.dat", [] { return Pattern(8192); }},
        {"alpha.dat", [] { return Pattern(65536); }},
        {"bigfade.dat", [] { return Pattern(294912); }},
        {"sky.dat", [] { return Pattern(262144, 144); }}, // bytes that all name a sky entry
        {"preset.rgb", [] { return Pattern(51); }},
        {"picture.bmp", [] { return Picture("BMP"); }},
        {"picture.png", [] { return Picture("PNG"); }},
        {"bigfade.bmp", [] { return BandedPicture(256, 1152, 112); }},
        {"sky.bmp", [] { return BandedPicture(512, 512, 16); }},
    };
    return contents.at(name)();
}

enum class Damage { Empty, Truncated, Oversized, Directory };

using Arrange = std::function<void(const fs::path& dir)>;

// Puts a damaged copy of the named input in the folder.
Arrange Damaged(const std::string& name, Damage damage)
{
    return [=](const fs::path& dir) {
        const FileBytes good = GoodContent(name);
        switch (damage) {
        case Damage::Empty:
            WriteAll((dir / name).string(), {});
            break;
        case Damage::Truncated:
            WriteAll((dir / name).string(), FileBytes(good.begin(), good.begin() + good.size() / 2));
            break;
        case Damage::Oversized: {
            FileBytes longer = good;
            longer.resize(good.size() + 100000, 0xEE);
            WriteAll((dir / name).string(), longer);
            break;
        }
        case Damage::Directory:
            fs::create_directory(dir / name);
            break;
        }
    };
}

Arrange Written(const std::string& name, const FileBytes& bytes)
{
    return [=](const fs::path& dir) { WriteAll((dir / name).string(), bytes); };
}

// Windows lets a program make a symbolic link only with a privilege it has
// not by default (and Wine never): there a row that needs one is left out.
struct LinksUnavailable {
    std::string reason;
};

Arrange Link(const std::string& name, const std::string& target)
{
    return [=](const fs::path& dir) {
        std::error_code error;
        fs::create_symlink(target, dir / name, error);
#ifdef _WIN32
        if (error)
            throw LinksUnavailable{error.message()};
#endif
        if (error)
            throw fs::filesystem_error("cannot make the link", dir / name, error);
    };
}

Arrange Folder(const std::string& name)
{
    return [=](const fs::path& dir) { fs::create_directories(dir / name); };
}

// The inputs a command reads, made good before the row's own arrangement.
Arrange Good(std::vector<std::string> names)
{
    return [=](const fs::path& dir) {
        for (const std::string& name : names)
            if (!fs::exists(fs::symlink_status(dir / name)))
                WriteAll((dir / name).string(), GoodContent(name));
    };
}

struct MatrixRow {
    std::string name;
    std::vector<Arrange> arrange; // run in order in a fresh folder holding out.dat and out.bmp
    std::vector<std::string> args;
    int exit;
    // Failing rows: text the one standard-error line holds (the file it
    // names). Succeeding rows: text standard output holds (the warning).
    std::string text;
    int fileSizeLimitBlocks = 0; // run under "ulimit -f" with this many 512-byte blocks
    std::string written = {};    // the file a succeeding row writes
};

std::vector<std::string> GenerateFade(const std::string& palette = "pal.dat", const std::string& out = "out.dat")
{
    return {"generate", "fade", "--palette", palette, "-o", out};
}

std::vector<std::string> ExportTable(const std::string& kind, const std::string& table,
                                     const std::string& out = "out.bmp")
{
    return {"export", kind, "--palette", "pal.dat", "--table", table, "-o", out};
}

std::vector<std::string> GenerateAlpha(const std::string& preset)
{
    return {"generate", "alpha", "--palette", "pal.dat", "--colours", preset, "-o", "out.dat"};
}

std::vector<std::string> Decode(const std::string& image, const std::string& out = "out.bmp")
{
    return {"decode", "--image", image, "-o", out};
}

// A command that writes one file, with OUT.dat or OUT.bmp where its output
// goes, and the inputs it reads.
struct WritingCommand {
    std::string name;
    std::vector<std::string> inputs;
    std::vector<std::string> args;
};

std::vector<WritingCommand> EveryCommandThatWritesAFile()
{
    const auto generate = [](const std::string& kind, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"generate", kind, "--palette", "pal.dat"};
        args.insert(args.end(), more.begin(), more.end());
        args.insert(args.end(), {"-o", "OUT.dat"});
        return args;
    };
    std::vector<WritingCommand> commands = {
        {"generate fade", {"pal.dat"}, generate("fade")},
        {"generate ghost", {"pal.dat"}, generate("ghost")},
        {"generate cliff", {"pal.dat"}, generate("cliff")},
        {"generate alpha", {"pal.dat"}, generate("alpha")},
        {"generate alpha --bitmap", {"pal.dat"}, generate("alpha", {"--bitmap"})},
        {"generate palette", {"pal.dat"}, generate("palette")},
        {"generate bigfade", {"pal.dat", "bigfade.bmp"}, generate("bigfade", {"--image", "bigfade.bmp"})},
        {"generate sky", {"pal.dat", "sky.bmp"}, generate("sky", {"--image", "sky.bmp"})},
        {"import bigfade -o",
         {"pal.dat", "bigfade.bmp"},
         {"import", "bigfade", "--image", "bigfade.bmp", "--palette", "pal.dat", "-o", "OUT.dat"}},
        {"import sky -o",
         {"pal.dat", "sky.bmp"},
         {"import", "sky", "--image", "sky.bmp", "--palette", "pal.dat", "-o", "OUT.dat"}},
        {"export palette", {"pal.dat"}, {"export", "palette", "--palette", "pal.dat", "-o", "OUT.bmp"}},
        {"decode", {"picture.bmp"}, Decode("picture.bmp", "OUT.bmp")},
    };
    for (const std::string kind : {"fade", "ghost", "cliff", "alpha", "bigfade", "sky"})
        commands.push_back({"export " + kind, {"pal.dat", kind + ".dat"}, ExportTable(kind, kind + ".dat", "OUT.bmp")});
    return commands;
}

// "out.dat" of a command writing "OUT.dat".
std::string OutputName(const WritingCommand& command)
{
    for (const std::string& word : command.args)
        if (word.rfind("OUT.", 0) == 0)
            return "out" + word.substr(3);
    return "";
}

// The command's call with its output in folder.
std::vector<std::string> WritingInto(const WritingCommand& command, const std::string& folder)
{
    std::vector<std::string> args = command.args;
    for (std::string& word : args)
        if (word.rfind("OUT.", 0) == 0)
            word = folder + "/" + OutputName(command);
    return args;
}

// Everything in a folder, links not followed: what each entry is and holds.
std::map<std::string, std::string> Snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
        // Named with "/" as the rows name them, on Windows too.
        const std::string relative = it->path().lexically_relative(dir).generic_string();
        const fs::file_status status = it->symlink_status();
        if (fs::is_symlink(status)) {
            entries[relative] = "link to " + fs::read_symlink(it->path()).string();
        } else if (fs::is_directory(status)) {
            entries[relative] = "folder";
        } else {
            const FileBytes bytes = ReadAll(it->path().string());
            entries[relative] = "file " + std::string(bytes.begin(), bytes.end());
        }
    }
    return entries;
}

std::string Joined(const std::vector<std::string>& args)
{
    std::string joined;
    for (const std::string& arg : args)
        joined += " " + arg;
    return joined;
}

CliRun RunRow(const MatrixRow& row, const fs::path& dir)
{
    if (row.fileSizeLimitBlocks == 0)
        return RunCli(row.args, dir);
    std::vector<std::string> args = {
        "-c", "ulimit -f " + std::to_string(row.fileSizeLimitBlocks) + R"( && exec "$0" "$@")", HUELOOM_CLI_PATH};
    args.insert(args.end(), row.args.begin(), row.args.end());
    return RunCliBinary("/bin/sh", args, dir);
}

void CheckRow(const MatrixRow& row, const fs::path& dir)
{
    if (row.fileSizeLimitBlocks != 0 && !kHasFileSizeLimit) {
        std::printf("left out, the system has no file-size limit: %s\n", row.name.c_str());
        return;
    }
    WriteAll((dir / "out.dat").string(), kEarlier);
    WriteAll((dir / "out.bmp").string(), kEarlier);
    try {
        for (const Arrange& arrange : row.arrange)
            arrange(dir);
    } catch (const LinksUnavailable& unavailable) {
        std::printf("left out, no symbolic link can be made here (%s): %s\n", unavailable.reason.c_str(),
                    row.name.c_str());
        return;
    }
    const auto before = Snapshot(dir);

    const CliRun run = RunRow(row, dir);

    EXPECT_EQ(run.exitCode, row.exit) << run.out << run.err;
    auto after = Snapshot(dir);
    if (row.exit == 0) {
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find(row.text), std::string::npos) << run.out;
        EXPECT_NE(after[row.written], before.at(row.written)) << row.written << " was not written";
        after[row.written] = before.at(row.written);
    } else {
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("hueloom-cli: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(row.text), std::string::npos) << run.err;
    }
    EXPECT_EQ(after, before);
}

TEST(BadInputMatrix, EveryRowExitsAsItShouldAndLosesNothing)
{
    const Arrange palette = Good({"pal.dat"});
    const std::string kPictures[] = {"picture.bmp", "picture.png"};
    std::vector<MatrixRow> rows = {
        // The palette: a short file fills what it covers and a long one is
        // cut, both with a warning; a folder is no palette.
        {"palette empty",
         {Damaged("pal.dat", Damage::Empty)},
         GenerateFade(),
         0,
         "pal.dat is 0 bytes long",
         0,
         "out.dat"},
        {"palette truncated",
         {Damaged("pal.dat", Damage::Truncated)},
         GenerateFade(),
         0,
         "pal.dat is 512 bytes long",
         0,
         "out.dat"},
        {"palette oversized",
         {Damaged("pal.dat", Damage::Oversized)},
         GenerateFade(),
         0,
         "pal.dat is 101024 bytes long",
         0,
         "out.dat"},
        {"palette is a folder", {Damaged("pal.dat", Damage::Directory)}, GenerateFade(), 1, "pal.dat"},
        // The colour preset.
        {"preset empty",
         {palette, Damaged("preset.rgb", Damage::Empty)},
         GenerateAlpha("preset.rgb"),
         0,
         "preset.rgb is 0 bytes long",
         0,
         "out.dat"},
        {"preset truncated",
         {palette, Damaged("preset.rgb", Damage::Truncated)},
         GenerateAlpha("preset.rgb"),
         0,
         "preset.rgb is 25 bytes long",
         0,
         "out.dat"},
        {"preset oversized",
         {palette, Damaged("preset.rgb", Damage::Oversized)},
         GenerateAlpha("preset.rgb"),
         0,
         "preset.rgb is 100051 bytes long",
         0,
         "out.dat"},
        {"preset is a folder",
         {palette, Damaged("preset.rgb", Damage::Directory)},
         GenerateAlpha("preset.rgb"),
         1,
         "preset.rgb"},
        // Unreadable inputs: as root nothing is refused for its mode, so
        // these are the ways a path can fail to name a readable file.
        {"palette missing", {}, GenerateFade("missing.dat"), 1, "missing.dat"},
        {"palette a dangling link", {Link("pal.dat", "gone.dat")}, GenerateFade(), 1, "pal.dat"},
        {"palette under a regular file", {palette}, GenerateFade("pal.dat/pal.dat"), 1, "pal.dat/pal.dat"},
        {"table a loop of links",
         {palette, Link("fade.dat", "loop.dat"), Link("loop.dat", "fade.dat")},
         ExportTable("fade", "fade.dat"),
         1,
         "fade.dat"},
        {"preset under a regular file", {palette}, GenerateAlpha("pal.dat/preset.rgb"), 1, "pal.dat/preset.rgb"},
        {"picture a dangling link", {Link("picture.bmp", "gone.bmp")}, Decode("picture.bmp"), 1, "picture.bmp"},
        {"picture under a regular file", {palette}, Decode("pal.dat/picture.bmp"), 1, "pal.dat/picture.bmp"},
        // Pictures beyond what any import takes, and pictures the imports refuse.
        {"BMP picture oversized",
         {Written("huge.bmp", HugeBmpHeader())},
         Decode("huge.bmp"),
         1,
         "huge.bmp: image is 5000 x 5000 pixels"},
        {"PNG picture oversized",
         {Written("huge.png", HugePng())},
         Decode("huge.png"),
         1,
         "huge.png: image is 4097 x 4097 pixels"},
        // Its header gives another size: refused for that before its pixels are read.
        {"import bigfade of a truncated BMP of another size",
         {Damaged("picture.bmp", Damage::Truncated)},
         {"import", "bigfade", "--image", "picture.bmp"},
         1,
         "picture.bmp: Invalid bitmap! Width and height have to be 256x1152!"},
        {"import sky of a truncated PNG",
         {Damaged("picture.png", Damage::Truncated)},
         {"import", "sky", "--image", "picture.png"},
         1,
         "picture.png"},
        {"import sky of a picture of the wrong size",
         {Good({"picture.png"})},
         {"import", "sky", "--image", "picture.png"},
         1,
         "512x512"},
        {"cliff bitmap empty",
         {palette, Damaged("picture.png", Damage::Empty)},
         {"generate", "cliff", "--palette", "pal.dat", "--from-bitmap", "picture.png", "-o", "out.dat"},
         1,
         "picture.png"},
        {"generate bigfade from a folder",
         {palette, Damaged("picture.bmp", Damage::Directory)},
         {"generate", "bigfade", "--palette", "pal.dat", "--image", "picture.bmp", "-o", "out.dat"},
         1,
         "picture.bmp"},
        {"generate sky from an oversized picture",
         {palette, Written("huge.png", HugePng())},
         {"generate", "sky", "--palette", "pal.dat", "--image", "huge.png", "-o", "out.dat"},
         1,
         "huge.png"},
        // Outputs that cannot be written.
        {"output is a folder", {palette, Folder("taken")}, GenerateFade("pal.dat", "taken"), 1, "taken"},
        {"output folder does not exist", {palette}, GenerateFade("pal.dat", "nowhere/out.dat"), 1, "nowhere/out.dat"},
        {"bitmap output folder does not exist",
         {Good({"pal.dat", "fade.dat"})},
         ExportTable("fade", "fade.dat", "nowhere/out.bmp"),
         1,
         "could not write nowhere/out.bmp: No such file or directory"},
        {"output under a regular file", {palette}, GenerateFade("pal.dat", "pal.dat/out.dat"), 1, "pal.dat/out.dat"},
        {"output a dangling link into a missing folder",
         {palette, Link("link.dat", "nowhere/out.dat")},
         GenerateFade("pal.dat", "link.dat"),
         1,
         "link.dat"},
        {"output where no file can be created",
         {palette},
         GenerateFade("pal.dat", "/proc/hueloom-matrix.dat"),
         1,
         "/proc/hueloom-matrix.dat"},
        {"alpha-all into a folder that does not exist",
         {Folder("in"), Written("in/pal0-1.dat", PaletteFile())},
         {"alpha-all", "--input", "in", "--out", "nowhere"},
         1,
         "the first: could not write " + NativeSeparators("nowhere/al0-1.dat") + ": No such file or directory"},
        // A newline in a name is shown as \n: one failure, one line.
        {"output path with a newline",
         {palette},
         GenerateFade("pal.dat", "no\nwhere/out.dat"),
         1,
         // Windows refuses the name itself, before it looks for the folder.
         std::string("could not write no\\nwhere/out.dat: ") +
             (kOnWindows ? "Invalid argument" : "No such file or directory")},
        {"unknown word with a newline",
         {palette},
         {"generate", "fade", "--palette", "pal.dat", "-o", "out.dat", "a\nb"},
         2,
         "unknown option or argument 'a\\nb'"},
        // Values CLI11 would take silently: the call is refused, nothing read.
        {"empty value after '='",
         {palette},
         {"generate", "fade", "--palette=", "pal.dat", "-o", "out.dat"},
         2,
         "--palette needs a file"},
        {"empty number after '='",
         {palette},
         {"generate", "ghost", "--palette", "pal.dat", "--opacity=", "50", "-o", "out.dat"},
         2,
         "--opacity needs a"},
        {"an option as a value",
         {palette},
         {"generate", "fade", "--palette", "-o", "-o", "out.dat"},
         2,
         "--palette needs a file, not the option -o"},
        {"flag given true",
         {palette},
         {"generate", "alpha", "--palette", "pal.dat", "--bitmap=true", "-o", "out.dat"},
         2,
         "--bitmap takes no value"},
        {"--help given a value", {palette}, {"generate", "fade", "--help=x"}, 2, "--help takes no value"},
        // Dots in a game file's name are part of it: al0-..dat beside the others.
        {"alpha-all of a name with dots",
         {Folder("in"), Written("in/pal0-..dat", PaletteFile()), Folder("done"), Written("done/al0-..dat", kEarlier)},
         {"alpha-all", "--input", "in", "--out", "done"},
         0,
         "Alpha::Generate done",
         0,
         "done/al0-..dat"},
        // Writes cut short by the file-size limit: the earlier file stays.
        {"table write past the file-size limit",
         {palette},
         {"generate", "ghost", "--palette", "pal.dat", "-o", "out.dat"},
         1,
         "out.dat",
         64},
        {"bitmap write past the file-size limit",
         {Good({"pal.dat", "bigfade.dat"})},
         ExportTable("bigfade", "bigfade.dat"),
         1,
         "out.bmp",
         64},
        {"decoded picture past the file-size limit", {Good({"picture.png"})}, Decode("picture.png"), 1, "out.bmp", 1},
    };
    // Every command that writes, into a folder that does not exist: the
    // line names the file and gives the system's reason.
    for (const WritingCommand& command : EveryCommandThatWritesAFile())
        rows.push_back({command.name + " into a folder that does not exist",
                        {Good(command.inputs)},
                        WritingInto(command, "nowhere"),
                        1,
                        "could not write nowhere/" + OutputName(command) + ": No such file or directory"});
    {
        const MatrixRow exportAll = {
            "export-alpha-all into a folder that does not exist",
            {Folder("in"), Written("in/pal0-1.dat", PaletteFile()), Written("in/al0-1.dat", Pattern(65536))},
            {"export-alpha-all", "--input", "in", "--out", "nowhere"},
            1,
            "the first: could not write " + NativeSeparators("nowhere/al0-1.dat.bmp") + ": No such file or directory"};
        rows.push_back(exportAll);
    }
    // Every table file, damaged each way.
    for (const char* kind : {"fade", "ghost", "cliff", "alpha", "bigfade", "sky"}) {
        const std::string file = std::string(kind) + ".dat";
        const std::size_t size = GoodContent(file).size();
        const auto sized = [&](std::size_t bytes) { return file + " is " + std::to_string(bytes) + " bytes long"; };
        rows.push_back({"table empty",
                        {palette, Damaged(file, Damage::Empty)},
                        ExportTable(kind, file),
                        0,
                        sized(0),
                        0,
                        "out.bmp"});
        rows.push_back({"table truncated",
                        {palette, Damaged(file, Damage::Truncated)},
                        ExportTable(kind, file),
                        0,
                        sized(size / 2),
                        0,
                        "out.bmp"});
        rows.push_back({"table oversized",
                        {palette, Damaged(file, Damage::Oversized)},
                        ExportTable(kind, file),
                        0,
                        sized(size + 100000),
                        0,
                        "out.bmp"});
        rows.push_back(
            {"table is a folder", {palette, Damaged(file, Damage::Directory)}, ExportTable(kind, file), 1, file});
    }
    // Pictures, through the BMP reader and through Qt, damaged each way.
    for (const std::string& picture : kPictures) {
        rows.push_back({"picture empty", {Damaged(picture, Damage::Empty)}, Decode(picture), 1, picture});
        rows.push_back({"picture truncated", {Damaged(picture, Damage::Truncated)}, Decode(picture), 1, picture});
        rows.push_back({"picture with bytes past its end",
                        {Damaged(picture, Damage::Oversized)},
                        Decode(picture),
                        0,
                        "",
                        0,
                        "out.bmp"});
        rows.push_back({"picture is a folder", {Damaged(picture, Damage::Directory)}, Decode(picture), 1, picture});
    }
    for (const MatrixRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": hueloom-cli" + Joined(row.args));
        TempDir dir;
        CheckRow(row, dir.path());
    }
}

// A small file system of its own, mounted for the lifetime of the object
// where the system lets the tests mount one.
class SmallTmpfs {
public:
    SmallTmpfs(const fs::path& where, const char* size) : where_(where)
    {
        fs::create_directory(where_);
#ifdef _WIN32
        (void)size;
        error_ = "Windows mounts no file system in a folder for a program";
#else
        const std::string options = std::string("size=") + size;
        if (mount("tmpfs", where_.c_str(), "tmpfs", 0, options.c_str()) != 0)
            error_ = std::strerror(errno);
#endif
    }
    ~SmallTmpfs()
    {
#ifndef _WIN32
        if (error_.empty())
            umount2(where_.c_str(), MNT_DETACH);
#endif
    }
    const std::string& error() const
    {
        return error_;
    }

private:
    fs::path where_;
    std::string error_;
};

// Every row writes onto a small disk that its filler leaves full.
TEST(BadInputMatrix, AWriteThatFillsTheDiskNamesTheFileAndTheReasonAndLeavesTheEarlierFile)
{
    TempDir dir;
    SmallTmpfs disk(dir.path() / "disk", "64k");
    if (!disk.error().empty())
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.error() << "); needs root with CAP_SYS_ADMIN";
    const std::string full = ": No space left on device";
    // 15 of the disk's 16 pages; the earlier output takes the last one.
    const Arrange filler = Written("disk/filler", Pattern(15 * 4096));
    std::vector<MatrixRow> rows = {
        {"table write onto a full disk",
         {Good({"pal.dat"}), Written("disk/out.dat", kEarlier), filler},
         {"generate", "ghost", "--palette", "pal.dat", "-o", "disk/out.dat"},
         1,
         "could not write disk/out.dat" + full},
        {"alpha-all onto a full disk",
         {Folder("in"), Written("in/pal0-1.dat", PaletteFile()), Written("disk/al0-1.dat", kEarlier), filler},
         {"alpha-all", "--input", "in", "--out", "disk"},
         1,
         "the first: could not write disk/al0-1.dat" + full},
        {"export-alpha-all onto a full disk",
         {Folder("in"), Written("in/pal0-1.dat", PaletteFile()), Written("in/al0-1.dat", Pattern(65536)),
          Written("disk/al0-1.dat.bmp", kEarlier), filler},
         {"export-alpha-all", "--input", "in", "--out", "disk"},
         1,
         "the first: could not write disk/al0-1.dat.bmp" + full},
    };
    for (const WritingCommand& command : EveryCommandThatWritesAFile()) {
        const std::string out = OutputName(command);
        rows.push_back({command.name + " onto a full disk",
                        {Good(command.inputs), Written("disk/" + out, kEarlier), filler},
                        WritingInto(command, "disk"),
                        1,
                        "could not write disk/" + out + full});
    }
    for (const MatrixRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": hueloom-cli" + Joined(row.args));
        for (const auto& entry : fs::directory_iterator(dir.path() / "disk"))
            fs::remove_all(entry.path());
        CheckRow(row, dir.path());
    }
}

} // namespace
