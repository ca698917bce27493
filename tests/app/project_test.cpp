/*
 * Writes project files into a temporary folder, reads them back and applies them to the program's
 * globals, checking what comes out. ReadProject turns a file into a Project or a single refusal
 * message, WriteProject goes the other way, and ApplyProject builds the palette, pictures and
 * tables from a Project. The fixture fills the folder with good files and with files that are just
 * wrong, for those calls to find. The globals outlive a test, so several tests first fill them
 * with marker values and then compare them with tables built separately in local objects.
 */
#include "app/project.h"

#include "app/globals.h"
#include "base/log.h"
#include "bmp/bmp_writer.h"
#include "support/refusal_text.h"
#include "support/sample_palettes.h"
#include "support/temp_dir.h"
#include "tables/cliff_bitmap.h"
#include "tables/image_test_support.h"
#include "tables/scoped_alpha_colours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

// Project files: what is read and written, what is refused, and how a
// project loads into the program's state.

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as given, which matters where a message names a column, a
// byte or a file size. The stream is a temporary, so the file is flushed and closed when the
// statement ends and can be read straight away.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The assertion returns from this helper only: a failed write is recorded, but the caller runs on.
void WritePicture(const fs::path& path, const std::shared_ptr<Image>& image)
{
    ASSERT_TRUE(WriteImageAsBmp(*image, path.string()));
}

// A folder holding a project file and every kind of file a project names.
class ProjectTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the files are written afresh and no test
    // sees what another did to its folder.
    ProjectTest()
    {
        // EXPECT is used because GoogleTest's fatal ASSERT macros cannot stand directly in a
        // constructor.
        EXPECT_TRUE(WritePaletteFile(RampsPalette(), In("pal.dat")));
        // 100 bytes is wrong both for a palette (1024) and for effect colours (51), so this one
        // file serves both refusals.
        WriteAll(In("short.dat"), std::vector<std::uint8_t>(100, 1));
        // 112 colours are accepted for a bigfade picture, while many.bmp below has one more, 113,
        // and is refused when its colours are to be added.
        WritePicture(dir_.path() / "terrain.bmp", StripedImage(256, 1152, DistinctColours(112)));
        WritePicture(dir_.path() / "many.bmp", StripedImage(256, 1152, DistinctColours(113)));
        // One row short of the 1152 that terrain.bmp has, so only the height is wrong.
        WritePicture(dir_.path() / "small.bmp", StripedImage(256, 1151, DistinctColours(112)));
        WritePicture(dir_.path() / "sky.bmp", StripedImage(512, 512, DistinctColours(16)));
        WritePicture(dir_.path() / "cliff.bmp", StripedImage(128, 64, DistinctColours(5)));
        // One column short of the 128 that cliff.bmp has.
        WritePicture(dir_.path() / "tiny.bmp", StripedImage(127, 64, DistinctColours(5)));
        // The value 9 is how the cliff test recognises a table that came from this file.
        WriteAll(In("cliff.dat"), std::vector<std::uint8_t>(kCliffBytes, 9));
        // The value 200 marks effect colours taken from this file, as against the built-in ones or
        // a test's own marker.
        WriteAll(In("preset.rgb"), std::vector<std::uint8_t>(kAlphaColourBytes, 200));
        // The file starts with the BMP signature but ends after five bytes, so looking at the
        // signature alone would not be enough to refuse it.
        WriteAll(In("broken.bmp"), {'B', 'M', 1, 2, 3});
        // A name that exists but is no file, which has to be told apart from a name that is
        // missing.
        fs::create_directory(dir_.path() / "folder");
    }

    // Later tests expect to start without pictures; ARefusedProjectChangesNothing, for one, checks
    // that no bigfade picture is held. The palette and the tables are not put back, so a test must
    // set those it relies on.
    ~ProjectTest() override
    {
        g_BigFadeBitmap.reset();
        g_SkyBitmap.reset();
    }

    std::string In(const std::string& name) const { return dir_.File(name); }
    fs::path ProjectFile() const { return dir_.path() / "mod.hueloom"; }

    // Each call overwrites the same project file, so one prefix made from ProjectFile() fits the
    // messages of a whole table of rows, and relative names in the text resolve inside the
    // fixture's folder.
    Outcome<Project> ReadText(const std::string& text) const
    {
        WriteText(ProjectFile(), text);
        return ReadProject(ProjectFile());
    }

    // The palette is the one member that must be set: the reader refuses a project without it, and
    // the others have defaults.
    Project Minimal() const
    {
        Project project;
        project.palette = "pal.dat";
        return project;
    }

    TempDir dir_;
    ScopedLogCapture log_;
    // ApplyProject overwrites the effect colours, which later tests share, so they are given back
    // when the fixture goes.
    ScopedAlphaColours colours_;
};

// Reading also checks the files a project names, so the rows may use only names the fixture has
// created; otherwise the read would be refused before anything is compared.
TEST_F(ProjectTest, EveryKeySurvivesWritingAndReading)
{
    const struct {
        const char* name;
        // Applied to a fresh minimal project for each row, so changes do not build up and a
        // failure points at one key.
        std::function<void(Project&)> change;
    } rows[] = {
        {"minimal", [](Project&) {}},
        {"bigfade as a name", [](Project& p) { p.bigfade = ProjectPicture{"terrain.bmp"}; }},
        {"bigfade reduced",
         [](Project& p) {
             p.bigfade = ProjectPicture{"terrain.bmp", true, 0.5};
         }},
        {"sky with dithering only",
         [](Project& p) {
             p.sky = ProjectPicture{"sky.bmp", false, 1.0};
         }},
        {"colours not added", [](Project& p) { p.addColours = false; }},
        {"cliff from a bitmap",
         [](Project& p) {
             p.cliff = ProjectCliff::Bitmap;
             p.cliffFile = "cliff.bmp";
         }},
        {"cliff from a table",
         [](Project& p) {
             p.cliff = ProjectCliff::Table;
             p.cliffFile = "cliff.dat";
         }},
        {"opacity 0", [](Project& p) { p.opacity = 0; }},
        {"opacity 100", [](Project& p) { p.opacity = 100; }},
        {"colours", [](Project& p) { p.colours = "preset.rgb"; }},
        {"index", [](Project& p) { p.index = "ab-C_9"; }},
        {"window state",
         [](Project& p) {
             // A number, a list and a text with the two UTF-8 bytes of a non-ASCII letter must all
             // come back unchanged inside the window object.
             p.window = nlohmann::json{{"tab", 3}, {"alpha", {1, 2}}, {"older", "\xc3\xa9"}};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Project project = Minimal();
        row.change(project);
        ASSERT_TRUE(WriteProject(project, ProjectFile()));
        const Outcome<Project> read = ReadProject(ProjectFile());
        // Stops here on a refusal, since there is then no value to compare.
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(read.Value(), project);
    }
}

// The file is compared as text, because comparing parsed JSON would miss a change in key order,
// indentation or number format.
TEST_F(ProjectTest, IsWrittenWithItsKeysInTheDocumentedOrder)
{
    Project project = Minimal();
    // With options set, a picture is written as an object.
    project.bigfade = ProjectPicture{"terrain.bmp", true, 0.25};
    // With only a name, a picture is written as a plain string, so this project shows both forms
    // in one file.
    project.sky = ProjectPicture{"sky.bmp"};
    project.addColours = false;
    project.cliff = ProjectCliff::Table;
    project.cliffFile = "cliff.dat";
    project.opacity = 40;
    project.colours = "preset.rgb";
    project.index = "3";
    project.window = nlohmann::json{{"tab", 2}};

    ASSERT_TRUE(WriteProject(project, ProjectFile()));

    // Reading raw bytes lets a carriage return or a missing final newline show up as a difference.
    const std::vector<std::uint8_t> bytes = ReadAll(ProjectFile().string());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"({
  "format": 1,
  "palette": "pal.dat",
  "bigfade": {
    "file": "terrain.bmp",
    "reduce": true,
    "dither": 0.25
  },
  "sky": "sky.bmp",
  "add_colours": false,
  "cliff": {
    "table": "cliff.dat"
  },
  "opacity": 40,
  "colours": "preset.rgb",
  "index": "3",
  "window": {
    "tab": 2
  }
}
)");
}

// These defaults decide what a short project file means: changing one, such as the opacity of 66,
// changes the result of existing files that leave the key out.
TEST_F(ProjectTest, AHandWrittenMinimalProjectTakesTheDefaults)
{
    const Outcome<Project> read = ReadText(R"({"format": 1, "palette": "pal.dat"})");

    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(read.Value().palette, "pal.dat");
    EXPECT_FALSE(read.Value().bigfade);
    EXPECT_FALSE(read.Value().sky);
    EXPECT_TRUE(read.Value().addColours);
    EXPECT_EQ(read.Value().cliff, ProjectCliff::Palette);
    EXPECT_EQ(read.Value().opacity, 66);
    EXPECT_FALSE(read.Value().colours);
    EXPECT_EQ(read.Value().index, "");
    EXPECT_FALSE(read.Value().window);
}

// The reader refuses names that do not exist, so a successful read shows that "../pal.dat" was
// looked up from sub and not from the current directory.
TEST_F(ProjectTest, PathsAreRelativeToTheProjectsFolder)
{
    fs::create_directory(dir_.path() / "sub");
    WriteText(dir_.path() / "sub" / "mod.hueloom", R"({"format": 1, "palette": "../pal.dat", "sky": "../sky.bmp"})");

    const Outcome<Project> read = ReadProject(dir_.path() / "sub" / "mod.hueloom");

    ASSERT_TRUE(read) << read.Message();
    // ProjectPath only joins and leaves ".." in place. Paths compare element by element, so the
    // expected path has to keep "sub/.." too.
    EXPECT_EQ(ProjectPath(dir_.path() / "sub" / "mod.hueloom", "../pal.dat"), dir_.path() / "sub" / ".." / "pal.dat");
}

// The folder mod is never created here, so the names must be worked out from the paths alone,
// without the files being there.
TEST_F(ProjectTest, AFileIsNamedRelativeToTheProjectsFolder)
{
    const fs::path project = dir_.path() / "mod" / "mod.hueloom";
    const struct {
        const char* name;
        fs::path file;
        // Written with / on every system, because the reader refuses a backslash in a name.
        std::string written;
    } rows[] = {
        {"beside it", dir_.path() / "mod" / "pal.dat", "pal.dat"},
        {"in a folder below", dir_.path() / "mod" / "art" / "sky.bmp", "art/sky.bmp"},
        {"in the folder above", dir_.path() / "pal.dat", "../pal.dat"},
        {"by a path with dots", dir_.path() / "mod" / "art" / ".." / "pal.dat", "pal.dat"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string written = RelativeToProject(project, row.file);
        EXPECT_EQ(written, row.written);
        // "../pal.dat" joins to mod/../pal.dat, which matches the file's own path only after both
        // sides are normalised.
        EXPECT_EQ(ProjectPath(project, written).lexically_normal(), row.file.lexically_normal());
    }
}

// Each message starts with the project's path, then names the key, then, for a bad file, the file
// with its folder. Users see these texts, so a change in wording has to be made here as well.
TEST_F(ProjectTest, ABadProjectIsRefusedWithOneMessageNamingTheKeyOrTheFile)
{
    const std::string project = NarrowPath(ProjectFile()) + ": ";
    // A refusal about a file gives the resolved path, not the bare name written in the project.
    const std::string folder = NarrowPath(dir_.path()) + PathSeparator();
    // Most rows break a single rule. The row with "layers" breaks two, a format of 2 and an
    // unknown key, and expects the format to be reported: the format is checked before the other
    // keys, so a newer file is not blamed for keys that only its own format knows.
    const struct {
        const char* name;
        // The first row's text is 13 characters long and stops after the comma, so the parser
        // reports column 14, one past the end.
        std::string text;
        std::string message; // the message, or its start where it ends in the parser's words
    } rows[] = {
        {"not JSON", "{\"format\": 1,", project + "not a JSON file: parse error at line 1, column 14"},
        {"a number past a double", R"({"format": 1e999, "palette": "pal.dat"})",
         project + "not a JSON file: number overflow parsing '1e999'"},
        {"no object", "[1]", project + "not a project: the file holds no JSON object"},
        {"format 2", R"({"format": 2, "palette": "pal.dat"})",
         project + "\"format\" is 2; this version of Hueloom reads format 1"},
        {"a later format with keys of its own", R"({"format": 2, "palette": "pal.dat", "layers": []})",
         project + "\"format\" is 2; this version of Hueloom reads format 1"},
        {"format missing", R"({"palette": "pal.dat"})", project + "\"format\" is missing"},
        {"format as a text", R"({"format": "1", "palette": "pal.dat"})",
         project + "\"format\" must be the whole number 1"},
        {"unknown key", R"({"format": 1, "palette": "pal.dat", "colors": "preset.rgb"})",
         project + "unknown key \"colors\""},
        {"unknown key of a picture", R"({"format": 1, "palette": "pal.dat", "sky": {"file": "sky.bmp", "x": 1}})",
         project + "unknown key \"sky.x\""},
        {"palette missing", R"({"format": 1})", project + "\"palette\" is missing"},
        {"palette not there", R"({"format": 1, "palette": "none.dat"})",
         project + "\"palette\": " + folder + "none.dat does not exist"},
        {"100-byte palette", R"({"format": 1, "palette": "short.dat"})",
         project + "\"palette\": " + folder + "short.dat is 100 bytes, not 1024"},
        {"palette a folder", R"({"format": 1, "palette": "folder"})",
         project + "\"palette\": " + folder + "folder is a folder, not a file"},
        {"palette a number", R"({"format": 1, "palette": 3})", project + "\"palette\" must be a text"},
        {"missing picture", R"({"format": 1, "palette": "pal.dat", "bigfade": "none.bmp"})",
         project + "\"bigfade\": " + folder + "none.bmp does not exist"},
        {"picture a number", R"({"format": 1, "palette": "pal.dat", "bigfade": 1})",
         project + "\"bigfade\" must be a file name or {\"file\": FILE, \"reduce\": true}"},
        {"picture without its file", R"({"format": 1, "palette": "pal.dat", "bigfade": {"reduce": true}})",
         project + "\"bigfade.file\" is missing"},
        {"dither 2", R"({"format": 1, "palette": "pal.dat", "sky": {"file": "sky.bmp", "dither": 2}})",
         project + "\"sky.dither\" must be a number from 0.0 to 1.0, not 2"},
        {"reduce a text", R"({"format": 1, "palette": "pal.dat", "sky": {"file": "sky.bmp", "reduce": "yes"}})",
         project + "\"sky.reduce\" must be true or false"},
        {"add_colours a number", R"({"format": 1, "palette": "pal.dat", "add_colours": 1})",
         project + "\"add_colours\" must be true or false"},
        {"opacity 101", R"({"format": 1, "palette": "pal.dat", "opacity": 101})",
         project + "\"opacity\" must be a whole number from 0 to 100, not 101"},
        {"opacity -1", R"({"format": 1, "palette": "pal.dat", "opacity": -1})",
         project + "\"opacity\" must be a whole number from 0 to 100, not -1"},
        {"opacity a fraction", R"({"format": 1, "palette": "pal.dat", "opacity": 50.5})",
         project + "\"opacity\" must be a whole number from 0 to 100, not 50.5"},
        {"opacity a text", R"({"format": 1, "palette": "pal.dat", "opacity": "66"})",
         project + "\"opacity\" must be a whole number from 0 to 100, not \"66\""},
        {"cliff of another form", R"({"format": 1, "palette": "pal.dat", "cliff": "bitmap"})",
         project + "\"cliff\" must be \"palette\", {\"bitmap\": FILE} or {\"table\": FILE}"},
        {"cliff with two sources",
         R"({"format": 1, "palette": "pal.dat", "cliff": {"bitmap": "cliff.bmp", "table": "cliff.dat"}})",
         project + "\"cliff\" must be \"palette\", {\"bitmap\": FILE} or {\"table\": FILE}"},
        {"cliff bitmap not there", R"({"format": 1, "palette": "pal.dat", "cliff": {"bitmap": "none.bmp"}})",
         project + "\"cliff.bitmap\": " + folder + "none.bmp does not exist"},
        {"cliff table of the wrong size", R"({"format": 1, "palette": "pal.dat", "cliff": {"table": "pal.dat"}})",
         project + "\"cliff.table\": " + folder + "pal.dat is 1024 bytes, not 8192"},
        {"colours of the wrong size", R"({"format": 1, "palette": "pal.dat", "colours": "short.dat"})",
         project + "\"colours\": " + folder + "short.dat is 100 bytes, not 51"},
        {"index ../x", R"({"format": 1, "palette": "pal.dat", "index": "../x"})",
         project + "\"index\": Invalid index! Use only letters, digits, - and _."},
        {"index a number", R"({"format": 1, "palette": "pal.dat", "index": 3})", project + "\"index\" must be a text"},
        {"window a list", R"({"format": 1, "palette": "pal.dat", "window": [1]})",
         project + "\"window\" must be an object"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome<Project> read = ReadText(row.text);
        EXPECT_FALSE(read);
        // rfind with position 0 can match only at the very start, so this tests for a prefix
        // without searching the rest of the message.
        EXPECT_EQ(read.Message().rfind(row.message, 0), 0u) << read.Message();
        EXPECT_EQ(read.Message().find('\n'), std::string::npos) << "one line";
    }
}

// Text nested depth levels deep: {"a":{"a":...1...}} or [[...1...]].
std::string Nested(int depth, bool arrays)
{
    // Built with loops, as the rows ask for up to 100,000 levels. The depth counts only the
    // brackets added here: the project's own object is one more, so Nested(64, ...) inside a
    // project makes 65 levels, one above the limit.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += arrays ? "[" : "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i)
        text += arrays ? "]" : "}";
    return text;
}

// A project file from anyone: every refusal is one line of bounded length,
// and none crashes the reader or quotes the file back whole.
TEST_F(ProjectTest, AHostileProjectIsRefusedWithOneShortLine)
{
    const std::string project = NarrowPath(ProjectFile()) + ": ";
    const std::string folder = NarrowPath(dir_.path()) + PathSeparator();
    // Left without its closing brace, so that each row can append further keys and close the
    // object itself.
    const std::string head = R"({"format": 1, "palette": "pal.dat")";
    // The rows fall into a few groups: nesting past 64 levels, NUL bytes and characters, repeated
    // keys, a backslash in a name, very long values and names, and devices. A repeated key needs
    // its own check because nlohmann's parser by default accepts it and keeps just one of the
    // values.
    const struct {
        const char* name;
        // A std::string can hold a NUL, but a plain literal would be cut there, so that row gives
        // the length: "}", the NUL and seven letters make 9. The head is 34 bytes and the brace is
        // byte 35, so the NUL is reported at byte 36, which is head.size() + 2.
        std::string text;
        // Shorter where the rest is an excerpt or the system's own words. /dev/zero never comes to
        // an end, so it must be refused for what it is, before anyone tries to read it whole.
        std::string message; // its start
    } rows[] = {
        {"a window state nested 60,000 deep", head + R"(, "window": )" + Nested(60000, false) + "}",
         project + "not a project: nested deeper than 64 levels"},
        {"an opacity nested 100,000 deep", head + R"(, "opacity": )" + Nested(100000, true) + "}",
         project + "not a project: nested deeper than 64 levels"},
        {"a window state one level too deep", head + R"(, "window": )" + Nested(64, false) + "}",
         project + "not a project: nested deeper than 64 levels"},
        {"bytes after a NUL after the value", head + std::string("}\0garbage", 9),
         project + "not a JSON file: a NUL byte at byte " + std::to_string(head.size() + 2)},
        {"a NUL inside a name", R"({"format": 1, "palette": "pal.dat\u0000zzz"})",
         project + "\"palette\" holds a NUL character, which no file name can"},
        {"a name that is only a NUL", R"({"format": 1, "palette": "\u0000"})",
         project + "\"palette\" holds a NUL character, which no file name can"},
        {"a key given twice", head + R"(, "opacity": 10, "opacity": 20})",
         project + "the key \"opacity\" is given twice in one object"},
        {"a key given twice in a picture", head + R"(, "sky": {"file": "sky.bmp", "file": "sky.bmp"}})",
         project + "the key \"file\" is given twice in one object"},
        {"a backslash between folders", R"({"format": 1, "palette": "sub\\pal.dat"})",
         project + "\"palette\": sub\\pal.dat holds a \\; use / between folders, on every system"},
        {"a huge opacity text", head + R"(, "opacity": ")" + std::string(1 << 20, '9') + "\"}",
         project + "\"opacity\" must be a whole number from 0 to 100, not \"999"},
        {"a number of 5000 digits", head + R"(, "opacity": )" + std::string(5000, '1') + "}",
         project + "not a JSON file: number overflow parsing '111"},
        {"a long text ending in a bad escape", head + R"(, "opacity": ")" + std::string(100000, 'o') + "\\q\"}",
         project + "not a JSON file: parse error"},
        {"a huge unknown key", head + ", \"" + std::string(100000, 'k') + "\": 1}", project + "unknown key \"kkk"},
#ifndef _WIN32
        {"a name too long", R"({"format": 1, "palette": ")" + std::string(5000, 'n') + "\"}",
         project + "\"palette\": " + folder + "nnn"},
        {"a device", R"({"format": 1, "palette": "/dev/zero"})",
         project + "\"palette\": /dev/zero is a device, not a file"},
#else
        {"a device name", R"({"format": 1, "palette": "sub/NUL.dat"})", project + "\"palette\": "},
#endif
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome<Project> read = ReadText(row.text);
        EXPECT_FALSE(read);
        // Some inputs run to a megabyte, so only the first 300 characters are printed should a
        // message quote too much.
        EXPECT_EQ(read.Message().rfind(row.message, 0), 0u) << read.Message().substr(0, 300);
        EXPECT_EQ(read.Message().find('\n'), std::string::npos) << "one line";
        // A NUL inside the message would end it early wherever it is handled as a C string.
        EXPECT_EQ(read.Message().find('\0'), std::string::npos) << "nothing cuts it short";
        // The paths depend on the machine, so they are allowed for separately. What remains is 400
        // characters, far less than the 5,000 to a million that some rows put into a name or
        // value.
        EXPECT_LT(read.Message().size(), project.size() + folder.size() + 400) << "a bounded excerpt";
    }
#ifndef _WIN32
    // The table checks only how this message begins, and "does not exist" would begin the same
    // way, so the reason is looked for here.
    EXPECT_NE(
        ReadText(R"({"format": 1, "palette": ")" + std::string(5000, 'n') + "\"}").Message().find("File name too long"),
        std::string::npos)
        << "a name too long says so, not that the file does not exist";
#endif
}

// The accepting side of the limit: 63 levels plus the project's own object make exactly 64.
TEST_F(ProjectTest, AWindowStateNestedAsDeepAsAllowedIsRead)
{
    const Outcome<Project> read =
        ReadText(R"({"format": 1, "palette": "pal.dat", "window": )" + Nested(63, false) + "}");
    ASSERT_TRUE(read) << read.Message();
}

TEST_F(ProjectTest, AProjectFileThatCannotBeReadIsNamed)
{
    // One byte above 16 MiB, which is 16777217. The file holds nothing but spaces, yet the message
    // speaks of its size and not of bad JSON, so the size is judged before the text is parsed.
    WriteText(dir_.path() / "huge.hueloom", std::string(16 * 1024 * 1024 + 1, ' '));
    const struct {
        const char* name;
        fs::path file;
        // For the first two rows the system's reason follows the path and is left open.
        std::string message; // its start
    } rows[] = {
        {"missing", dir_.path() / "none.hueloom",
         "cannot read the project " + NarrowPath(dir_.path() / "none.hueloom")},
        {"a folder", dir_.path() / "folder", "cannot read the project " + NarrowPath(dir_.path() / "folder")},
        {"far too large", dir_.path() / "huge.hueloom",
         NarrowPath(dir_.path() / "huge.hueloom") + ": not a project: 16777217 bytes is far too large"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome<Project> read = ReadProject(row.file);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.Message().rfind(row.message, 0), 0u) << read.Message();
    }
}

// The text of 204,800 characters is far below the size limit, so it must be read to its end;
// comparing the projects compares all of it.
TEST_F(ProjectTest, ALargeWindowStateIsReadWhole)
{
    Project project = Minimal();
    project.window = nlohmann::json{{"notes", std::string(200 * 1024, 'x')}};
    ASSERT_TRUE(WriteProject(project, ProjectFile()));

    const Outcome<Project> read = ReadProject(ProjectFile());

    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(read.Value(), project);
}

// A project describes the whole state, so what it leaves out goes back to its default instead of
// staying as the last project left it.
TEST_F(ProjectTest, ApplyingReplacesThePicturesAndColoursTheProjectDoesNotName)
{
    // A sky picture, odd effect colours and a marked fade table are put in place first; without
    // them the checks below could pass with nothing replaced.
    ASSERT_EQ(ImportSkyBitmap(StripedImage(512, 512, DistinctColours(16))).result, ImportResult::Accepted);
    alpha_table_colours.fill(1);
    g_Fade.table.fill(3);

    // RefusalText gives an empty text for success, so a refusal shows its message in the test
    // output.
    ASSERT_EQ(RefusalText(ApplyProject(Minimal(), ProjectFile())), "");

    EXPECT_EQ(g_Palette.entries, RampsPalette().entries);
    // The expected table is computed from the palette in a local object, independently of the
    // global one.
    CFade fade;
    fade.UpdateTable(RampsPalette());
    EXPECT_EQ(g_Fade.table, fade.table);
    EXPECT_FALSE(g_BigFadeBitmap);
    EXPECT_FALSE(g_SkyBitmap);
    EXPECT_EQ(alpha_table_colours, kBuiltInAlphaColours);
}

// The order matters: the pictures' colours change the palette, and the cliff and ghost tables are
// computed from the palette. Computing them earlier would base them on colours that are no longer
// there.
TEST_F(ProjectTest, ThePicturesColoursAreAddedBeforeTheCliffIsComputed)
{
    Project project = Minimal();
    project.bigfade = ProjectPicture{"terrain.bmp"};
    project.sky = ProjectPicture{"sky.bmp"};
    project.opacity = 40;
    project.colours = "preset.rgb";

    ASSERT_EQ(RefusalText(ApplyProject(project, ProjectFile())), "");

    // From here the same steps are repeated by hand on local objects, with the fixture's pictures
    // made anew in memory, to give a result to compare the globals with.
    CPalette expected = RampsPalette();
    CPalette bigFadeStaging, skyStaging;
    BigFadeImport bigFade(bigFadeStaging);
    SkyImport sky(skyStaging);
    CFade fade;
    ASSERT_EQ(ImportBigFadeBitmap(StripedImage(256, 1152, DistinctColours(112)), bigFade).result,
              ImportResult::Accepted);
    ASSERT_EQ(ImportSkyBitmap(StripedImage(512, 512, DistinctColours(16)), sky).result, ImportResult::Accepted);
    // Bigfade comes before sky, and both work on the same palette and fade table, so the second
    // call starts from what the first one left.
    ASSERT_EQ(RefusalText(AddBigFadeColorsToPalette(bigFade, expected, fade)), "");
    ASSERT_EQ(RefusalText(AddSkyColorsToPalette(sky, expected, fade)), "");
    EXPECT_EQ(g_Palette.entries, expected.entries);
    EXPECT_EQ(g_Fade.table, fade.table);
    // Generated from the palette with both pictures' colours in it, not from the one in pal.dat.
    CCliff cliff;
    cliff.Generate(expected);
    EXPECT_EQ(g_Cliff.table, cliff.table);
    CGhost ghost;
    // 40 is the opacity the project asks for, not the default of 66.
    ghost.UpdateTable(expected, 40);
    EXPECT_EQ(g_Ghost.table, ghost.table);
    std::array<std::uint8_t, kAlphaColourBytes> preset;
    // The value the fixture wrote into preset.rgb.
    preset.fill(200);
    EXPECT_EQ(alpha_table_colours, preset);
    EXPECT_TRUE(g_BigFadeBitmap && g_SkyBitmap);
}

TEST_F(ProjectTest, WithoutAddedColoursThePaletteStaysAsItsFileHasIt)
{
    Project project = Minimal();
    project.bigfade = ProjectPicture{"many.bmp"}; // refused for its colours, held all the same
    project.sky = ProjectPicture{"sky.bmp"};
    project.addColours = false;
    // A marker that has to disappear: the fade table is rebuilt from the palette even when no
    // colours are added.
    g_Fade.table.fill(3);

    ASSERT_EQ(RefusalText(ApplyProject(project, ProjectFile())), "");

    EXPECT_EQ(g_Palette.entries, RampsPalette().entries);
    CFade fade;
    fade.UpdateTable(RampsPalette());
    EXPECT_EQ(g_Fade.table, fade.table);
    ASSERT_TRUE(g_BigFadeBitmap);
    EXPECT_EQ(g_BigFadeBitmap->Width(), 256);
    // The picture is held, but its list of colours stays empty because the import did not accept
    // them.
    EXPECT_TRUE(g_BigFadeColors.empty());
    EXPECT_TRUE(g_SkyBitmap);
}

TEST_F(ProjectTest, TheCliffTableComesFromTheFormTheProjectNames)
{
    const CPalette palette = RampsPalette();
    CCliff fromBitmap;
    // The picture has the same size and colours as the one the fixture wrote to cliff.bmp, so
    // going through the file must give the same table.
    ASSERT_EQ(RefusalText(ConvertCliffBitmap(*StripedImage(128, 64, DistinctColours(5)), palette, fromBitmap)), "");
    CCliff fromPalette;
    fromPalette.Generate(palette);
    std::array<std::uint8_t, kCliffBytes> fromTable;
    // The byte that fills cliff.dat; a table file is taken over as it is.
    fromTable.fill(9);
    const struct {
        const char* name;
        ProjectCliff cliff;
        std::string file;
        std::array<std::uint8_t, kCliffBytes> table;
    } rows[] = {
        {"palette", ProjectCliff::Palette, "", fromPalette.table},
        {"bitmap", ProjectCliff::Bitmap, "cliff.bmp", fromBitmap.table},
        {"table", ProjectCliff::Table, "cliff.dat", fromTable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Project project = Minimal();
        project.cliff = row.cliff;
        project.cliffFile = row.file;
        // Overwritten before each row, so that a row cannot pass on the table left by the one
        // before.
        g_Cliff.table.fill(1);
        ASSERT_EQ(RefusalText(ApplyProject(project, ProjectFile())), "");
        EXPECT_EQ(g_Cliff.table, row.table);
    }
}

// ApplyProject has to find every reason for refusal before it touches a global, otherwise a failed
// load would leave a mix of the old and new states.
TEST_F(ProjectTest, ARefusedProjectChangesNothing)
{
    const std::string project = NarrowPath(ProjectFile()) + ": ";
    const std::string folder = NarrowPath(dir_.path()) + PathSeparator();
    const struct {
        const char* name;
        // The rows fail at different points: while adding colours, importing a picture, reading a
        // BMP, asking for a reducer that was not passed, and converting the cliff.
        std::function<void(Project&)> change;
        std::string message; // or its start
    } rows[] = {
        {"too many colours to add", [](Project& p) { p.bigfade = ProjectPicture{"many.bmp"}; },
         project + "\"bigfade\": " + folder + "many.bmp: Bitmap contains too many colors!"},
        {"a picture of the wrong size", [](Project& p) { p.bigfade = ProjectPicture{"small.bmp"}; },
         project + "\"bigfade\": " + folder + "small.bmp: Invalid bitmap!"},
        {"a picture that is no BMP", [](Project& p) { p.sky = ProjectPicture{"broken.bmp"}; },
         project + "\"sky\": " + folder + "broken.bmp: "},
        {"a reduction without a reducer",
         [](Project& p) {
             p.sky = ProjectPicture{"sky.bmp", true};
         },
         project + "\"sky\": this build of Hueloom cannot reduce colours (\"reduce\": true)"},
        {"a cliff bitmap too small",
         [](Project& p) {
             p.cliff = ProjectCliff::Bitmap;
             p.cliffFile = "tiny.bmp";
         },
         project + "\"cliff.bitmap\": " + folder + "tiny.bmp: "},
    };
    // Three colours, unlike the 16 in sky.bmp, and markers in the palette and tables below: a part
    // written too early would show a different value.
    ASSERT_EQ(ImportSkyBitmap(StripedImage(512, 512, DistinctColours(3))).result, ImportResult::Accepted);
    g_Palette.entries.fill(RGB{1, 2, 3});
    g_Cliff.table.fill(4);
    g_Ghost.table.fill(5);
    alpha_table_colours.fill(6);
    // Kept to compare the pointers afterwards, so that even replacing the picture with an equal
    // one counts as a change.
    const std::shared_ptr<const Image> sky = g_SkyBitmap;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Project refused = Minimal();
        // This file is good, so each row also checks that valid effect colours are not applied
        // when something else is refused; they would show as 200 instead of 6.
        refused.colours = "preset.rgb";
        row.change(refused);
        const Outcome<> applied = ApplyProject(refused, ProjectFile());
        ASSERT_FALSE(applied);
        EXPECT_EQ(applied.Message().rfind(row.message, 0), 0u) << applied.Message();
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_EQ(g_Palette.entries[200], (RGB{1, 2, 3}));
        EXPECT_EQ(g_Cliff.table[10], 4);
        EXPECT_EQ(g_Ghost.table[10], 5);
        EXPECT_EQ(alpha_table_colours[10], 6);
        EXPECT_EQ(g_SkyBitmap, sky);
        EXPECT_FALSE(g_BigFadeBitmap);
    }
}

// The limit passed to the reducer depends on the picture's role: 112 for bigfade, 16 for sky. The
// dithering comes from the project.
TEST_F(ProjectTest, APictureToReduceGoesThroughTheReducerWithItsColoursAndDithering)
{
    std::vector<std::pair<int, double>> calls;
    // Stands in for a real reducer: it notes what it was asked for and returns a picture of the
    // same size with no more colours than allowed, which the import then accepts.
    const PictureReducer reducer = [&calls](const Image& picture, int maxColours, double dither) -> PictureOutcome {
        calls.emplace_back(maxColours, dither);
        return std::shared_ptr<const Image>(
            StripedImage(picture.Width(), picture.Height(), DistinctColours(std::min(maxColours, 112))));
    };
    Project project = Minimal();
    project.bigfade = ProjectPicture{"many.bmp", true, 0.5};
    project.sky = ProjectPicture{"sky.bmp", true, 0.0};

    ASSERT_EQ(RefusalText(ApplyProject(project, ProjectFile(), reducer)), "");

    // The order counts too: bigfade is reduced before sky.
    EXPECT_EQ(calls, (std::vector<std::pair<int, double>>{{112, 0.5}, {16, 0.0}}));
    // many.bmp itself has 113 colours and would be refused, so a filled list can only come from
    // the reducer's picture.
    EXPECT_EQ(g_BigFadeColors.size(), 111u) << "the reduced picture was imported";
}

// The reducer gives only its reason; ApplyProject puts the project, the key and the picture's path
// in front, as it does for its other refusals.
TEST_F(ProjectTest, AReducerThatFailsRefusesTheProjectWithItsMessage)
{
    const PictureReducer reducer = [](const Image&, int, double) -> PictureOutcome {
        return Refusal{"cannot reduce this"};
    };
    Project project = Minimal();
    project.sky = ProjectPicture{"sky.bmp", true};

    EXPECT_EQ(RefusalText(ApplyProject(project, ProjectFile(), reducer)),
              NarrowPath(ProjectFile()) + ": \"sky\": " + NarrowPath(dir_.path() / "sky.bmp") + ": cannot reduce this");
}

} // namespace
