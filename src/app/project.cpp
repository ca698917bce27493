#include "app/project.h"

#include "app/generate_everything.h"
#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/platform.h"
#include "palette/palette.h"
#include "tables/alpha.h"
#include "tables/cliff.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// A project file is a few hundred bytes; anything far larger is no project
// and is not read into memory.
constexpr std::uint64_t kMaxProjectBytes = 16 * 1024 * 1024;

// The keys accepted at the top level, in the order ProjectJson writes them. A new key has to be
// added here as well as to the reader and the writer, or ReadProject refuses files that
// WriteProject made.
constexpr const char* kKeys[] = {"format", "palette", "bigfade", "sky",   "add_colours",
                                 "cliff",  "opacity", "colours", "index", "window"};
constexpr const char* kPictureKeys[] = {"file", "reduce", "dither"};

// Far deeper than any project nests (the window's state is a few levels):
// a deeper file is refused while it is parsed, before any value is built,
// copied or printed by steps that go as deep as the value.
constexpr int kMaxNesting = 64;

// As much of a value or a name as a message quotes (MessageExcerpt).
constexpr std::size_t kMaxQuotedBytes = 200;

// A value as JSON, as a message quotes it.
std::string Quoted(const nlohmann::json& value)
{
    return MessageExcerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Most projects fit the first read; a larger one is read again whole.
constexpr std::size_t kFirstReadBytes = 64 * 1024;

std::string ReadProjectText(const fs::path& file)
{
    const std::string path = NarrowPath(file);
    std::vector<std::uint8_t> bytes(kFirstReadBytes);
    FilePrefixRead read = ReadFilePrefix(path, bytes);
    if (read.result && read.fileSize > bytes.size() && read.fileSize <= kMaxProjectBytes) {
        bytes.resize(read.fileSize);
        read = ReadFilePrefix(path, bytes);
    }
    if (!read.result)
        throw Refusal{ReadFailureText("project", read.result)};
    if (read.fileSize > kMaxProjectBytes)
        throw Refusal{path + ": not a project: " + std::to_string(read.fileSize) + " bytes is far too large"};
    bytes.resize(std::min<std::uint64_t>(read.fileSize, bytes.size()));
    // The parser takes a NUL for the end of the text and would leave
    // whatever follows it unread: a NUL byte is no part of any JSON text.
    if (const auto nul = std::find(bytes.begin(), bytes.end(), 0); nul != bytes.end())
        throw Refusal{path + ": not a JSON file: a NUL byte at byte " + std::to_string(nul - bytes.begin() + 1)};
    return std::string(bytes.begin(), bytes.end());
}

// The part of a library message after its "[json.exception...] " tag.
std::string WithoutTag(const std::string& what)
{
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// Parses text, refusing a nesting deeper than kMaxNesting and a key given
// twice in one object (which would silently take its last value).
nlohmann::json ParseProjectText(const std::string& text, const std::string& shown)
{
    std::vector<std::vector<std::string>> keysOfOpenValues;
    const auto check = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= kMaxNesting)
                throw Refusal{shown + ": not a project: nested deeper than " + std::to_string(kMaxNesting) + " levels"};
            keysOfOpenValues.emplace_back();
            break;
        case Event::object_end:
        case Event::array_end:
            keysOfOpenValues.pop_back();
            break;
        case Event::key: {
            std::vector<std::string>& keys = keysOfOpenValues.back();
            const std::string& key = parsed.get_ref<const std::string&>();
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                throw Refusal{shown + ": the key " + Quoted(nlohmann::json(key)) + " is given twice in one object"};
            keys.push_back(key);
            break;
        }
        case Event::value:
            break;
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, check);
    } catch (const nlohmann::json::exception& error) {
        // A syntax fault, or a number too large for a double: both mean the
        // text is no JSON we can read. The library quotes the whole token it
        // stopped at, which can be as long as the file.
        throw Refusal{shown + ": not a JSON file: " + MessageExcerpt(WithoutTag(error.what()))};
    }
}

template <std::size_t N> bool IsOneOf(const std::string& key, const char* const (&keys)[N])
{
    for (const char* known : keys)
        if (key == known)
            return true;
    return false;
}

// Reads the keys of one project file; each refusal names the file and the key.
class ProjectReader {
public:
    // Keeps a reference to the path, so the path must outlive the reader. The narrow form is made
    // once, for the messages.
    explicit ProjectReader(const fs::path& file) : file_(file), shown_(NarrowPath(file)) { }

    Project Read(const Json& root) const
    {
        if (!root.is_object())
            Refuse("not a project: the file holds no JSON object");
        // A later format may have keys of its own: its number is the news.
        CheckFormat(root);
        // Comes before the values are read, because a misspelt optional key would otherwise pass
        // unnoticed and leave its setting at the default.
        RejectUnknownKeys(root, kKeys, "");
        Project project;
        project.palette = RequiredText(root, "palette", "palette");
        RequireFile("palette", project.palette, kPaletteFileBytes);
        project.bigfade = Picture(root, "bigfade");
        project.sky = Picture(root, "sky");
        if (const Json* value = Find(root, "add_colours"))
            project.addColours = Boolean(*value, "add_colours");
        ReadCliff(root, project);
        if (const Json* value = Find(root, "opacity"))
            project.opacity = WholeNumberIn(*value, "opacity", 0, 100);
        if (const Json* value = Find(root, "colours")) {
            project.colours = Text(*value, "colours");
            RequireFile("colours", *project.colours, kAlphaColourBytes);
        }
        if (const Json* value = Find(root, "index"))
            project.index = Index(*value);
        // Checked for being an object and no further: whatever is inside it is carried through to
        // the next write.
        if (const Json* value = Find(root, "window")) {
            if (!value->is_object())
                Refuse("\"window\" must be an object");
            project.window = *value;
        }
        return project;
    }

private:
    [[noreturn]] void Refuse(const std::string& what) const { throw Refusal{shown_ + ": " + what}; }

    // Null means the key is absent. A key present with the JSON value null is still found, and
    // then fails the type check of its reader.
    static const Json* Find(const Json& object, const char* key)
    {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    template <std::size_t N>
    void RejectUnknownKeys(const Json& object, const char* const (&keys)[N], const std::string& within) const
    {
        for (const auto& [key, value] : object.items())
            if (!IsOneOf(key, keys))
                Refuse("unknown key " + Quoted(Json(within + key)));
    }

    void CheckFormat(const Json& root) const
    {
        const Json* format = Find(root, "format");
        if (!format)
            Refuse("\"format\" is missing");
        if (!format->is_number_integer())
            Refuse("\"format\" must be the whole number " + std::to_string(kProjectFormat));
        if (*format != kProjectFormat)
            Refuse("\"format\" is " + Quoted(*format) + "; this version of Hueloom reads format " +
                   std::to_string(kProjectFormat));
    }

    std::string Text(const Json& value, const std::string& key) const
    {
        if (!value.is_string())
            Refuse("\"" + key + "\" must be a text");
        return value.get<std::string>();
    }

    // shownKey: the key as a message names it, "bigfade.file" within a picture.
    std::string RequiredText(const Json& object, const char* key, const std::string& shownKey) const
    {
        const Json* value = Find(object, key);
        if (!value)
            Refuse("\"" + shownKey + "\" is missing");
        return Text(*value, shownKey);
    }

    bool Boolean(const Json& value, const std::string& key) const
    {
        if (!value.is_boolean())
            Refuse("\"" + key + "\" must be true or false");
        return value.get<bool>();
    }

    int WholeNumberIn(const Json& value, const std::string& key, int low, int high) const
    {
        if (!value.is_number_integer() || value < low || value > high)
            Refuse("\"" + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", not " + Quoted(value));
        return value.get<int>();
    }

    double NumberIn(const Json& value, const std::string& key, double low, double high) const
    {
        if (!value.is_number() || value.get<double>() < low || value.get<double>() > high)
            Refuse("\"" + key + "\" must be a number from " + Json(low).dump() + " to " + Json(high).dump() + ", not " +
                   Quoted(value));
        return value.get<double>();
    }

    void CheckName(const std::string& key, const std::string& written) const
    {
        if (const Outcome<> name = CheckProjectName(written); !name)
            Refuse("\"" + key + "\"" + name.Message());
    }

    // The file a key names must be there, and of its size when that is fixed.
    void RequireFile(const std::string& key, const std::string& written,
                     std::optional<std::uint64_t> size = std::nullopt) const
    {
        CheckName(key, written);
        const fs::path path = ProjectPath(file_, written);
        const std::string shown = MessageExcerpt(NarrowPath(path));
        if (IsDeviceName(NarrowPath(path)))
            Refuse("\"" + key + "\": " + shown + " is a device, not a file");
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        // Only a name that leads nowhere does not exist; one the system
        // cannot take (too long, a file used as a folder) says why.
        if (error && error != std::errc::no_such_file_or_directory)
            Refuse("\"" + key + "\": " + shown + ": " + error.message());
        if (!fs::exists(status))
            Refuse("\"" + key + "\": " + shown + " does not exist");
        if (fs::is_directory(status))
            Refuse("\"" + key + "\": " + shown + " is a folder, not a file");
        if (fs::is_character_file(status) || fs::is_block_file(status))
            Refuse("\"" + key + "\": " + shown + " is a device, not a file");
        if (!size)
            return;
        if (!fs::is_regular_file(status))
            Refuse("\"" + key + "\": " + shown + " is not a regular file, so its size cannot be checked");
        const std::uintmax_t actual = fs::file_size(path, error);
        if (error)
            Refuse("\"" + key + "\": " + shown + ": " + error.message());
        if (actual != *size)
            Refuse("\"" + key + "\": " + shown + " is " + std::to_string(actual) + " bytes, not " +
                   std::to_string(*size));
    }

    // Accepts two forms, "sky.bmp" and {"file": "sky.bmp", "reduce": true, "dither": 0.5}. The
    // plain name leaves reduce false and dither 0. An absent key is no error and gives no picture.
    std::optional<ProjectPicture> Picture(const Json& root, const char* key) const
    {
        const Json* value = Find(root, key);
        if (!value)
            return std::nullopt;
        ProjectPicture picture;
        if (value->is_object()) {
            const std::string within = std::string(key) + ".";
            RejectUnknownKeys(*value, kPictureKeys, within);
            picture.file = RequiredText(*value, "file", within + "file");
            if (const Json* reduce = Find(*value, "reduce"))
                picture.reduce = Boolean(*reduce, within + "reduce");
            if (const Json* dither = Find(*value, "dither"))
                picture.dither = NumberIn(*dither, within + "dither", 0.0, 1.0);
        } else if (value->is_string()) {
            picture.file = value->get<std::string>();
        } else {
            Refuse("\"" + std::string(key) + "\" must be a file name or {\"file\": FILE, \"reduce\": true}");
        }
        RequireFile(key, picture.file);
        return picture;
    }

    void ReadCliff(const Json& root, Project& project) const
    {
        const Json* value = Find(root, "cliff");
        // A missing key and the text "palette" both leave the Project's default source. A value of
        // another type compares unequal and goes on to the refusal below.
        if (!value || *value == "palette")
            return;
        // Exactly one key is required, so an object naming both a bitmap and a table is refused
        // instead of one being preferred silently.
        const bool oneKey = value->is_object() && value->size() == 1;
        const Json* bitmap = oneKey ? Find(*value, "bitmap") : nullptr;
        const Json* table = oneKey ? Find(*value, "table") : nullptr;
        if (!bitmap && !table)
            Refuse("\"cliff\" must be \"palette\", {\"bitmap\": FILE} or {\"table\": FILE}");
        project.cliff = bitmap ? ProjectCliff::Bitmap : ProjectCliff::Table;
        const std::string key = bitmap ? "cliff.bitmap" : "cliff.table";
        project.cliffFile = Text(bitmap ? *bitmap : *table, key);
        // A bitmap's size varies with its contents and is not checked; a table must have exactly
        // kCliffBytes.
        RequireFile(key, project.cliffFile, bitmap ? std::nullopt : std::optional<std::uint64_t>(kCliffBytes));
    }

    std::string Index(const Json& value) const
    {
        std::string index = Text(value, "index");
        if (const Outcome<> checked = CheckIndex(index); !checked && !index.empty())
            Refuse("\"index\": " + checked.Message());
        return index;
    }

    const fs::path& file_;
    std::string shown_;
};

// Writes the short form when it loses nothing. A dither other than 0 forces the object even with
// reduce false, so that the setting survives a write and a read.
nlohmann::ordered_json PictureJson(const ProjectPicture& picture)
{
    if (!picture.reduce && picture.dither == 0.0)
        return picture.file;
    return {{"file", picture.file}, {"reduce", picture.reduce}, {"dither", picture.dither}};
}

nlohmann::ordered_json CliffJson(const Project& project)
{
    if (project.cliff == ProjectCliff::Palette)
        return "palette";
    // The double braces matter: the library takes a list of pairs that start with a string as an
    // object, here {"bitmap": FILE} or {"table": FILE}.
    return {{project.cliff == ProjectCliff::Bitmap ? "bitmap" : "table", project.cliffFile}};
}

// The ordered type keeps the keys as inserted, where the plain one sorts them by name. Optional
// entries are left out when unset; the others are written even at their defaults.
nlohmann::ordered_json ProjectJson(const Project& project)
{
    nlohmann::ordered_json root;
    root["format"] = kProjectFormat;
    root["palette"] = project.palette;
    if (project.bigfade)
        root["bigfade"] = PictureJson(*project.bigfade);
    if (project.sky)
        root["sky"] = PictureJson(*project.sky);
    root["add_colours"] = project.addColours;
    root["cliff"] = CliffJson(project);
    root["opacity"] = project.opacity;
    if (project.colours)
        root["colours"] = *project.colours;
    root["index"] = project.index;
    if (project.window)
        root["window"] = nlohmann::ordered_json(*project.window);
    return root;
}

} // namespace

// A name as the project may write it: a path with "/" between its parts,
// the same on every system.
Outcome<> CheckProjectName(const std::string& written)
{
    if (written.empty())
        return Refusal{" names no file"};
    if (written.find('\0') != std::string::npos)
        return Refusal{" holds a NUL character, which no file name can"};
    if (written.find('\\') != std::string::npos)
        return Refusal{": " + MessageExcerpt(written) + " holds a \\; use / between folders, on every system"};
    return {};
}

// The first kMaxQuotedBytes bytes, never cutting a UTF-8 sequence.
std::string MessageExcerpt(const std::string& text)
{
    if (text.size() <= kMaxQuotedBytes)
        return text;
    std::size_t end = kMaxQuotedBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "... (" + std::to_string(text.size()) + " bytes)";
}

fs::path ProjectFolder(const fs::path& file)
{
    return file.parent_path();
}

fs::path ProjectPath(const fs::path& projectFile, const std::string& written)
{
    // The path operator drops the folder when the written path is absolute, so absolute names work
    // as well.
    return ProjectFolder(projectFile) / PathFromNarrow(written);
}

// Works on the text of the paths alone, so neither file need exist and links are not followed.
// With the project at /mods/a/x.hueloom, /mods/pics/sky.bmp becomes "../pics/sky.bmp".
std::string RelativeToProject(const fs::path& projectFile, const fs::path& file)
{
    std::error_code error;
    const fs::path target = fs::absolute(file, error).lexically_normal();
    const fs::path folder = fs::absolute(projectFile, error).lexically_normal().parent_path();
    const fs::path relative = target.lexically_relative(folder);
    std::string text = NarrowPath(relative.empty() ? target : relative);
    // Elsewhere a backslash can be part of a file name, so it is replaced just where it is the
    // separator.
    if constexpr (fs::path::preferred_separator == '\\')
        std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

Outcome<Project> ReadProject(const fs::path& file)
{
    return RefusalsCaught([&file]() -> Outcome<Project> {
        const Json root = ParseProjectText(ReadProjectText(file), NarrowPath(file));
        return ProjectReader(file).Read(root);
    });
}

FileResult WriteProject(const Project& project, const fs::path& file)
{
    std::string text;
    try {
        // dump throws a type_error on text that is not valid UTF-8, which a file name can bring
        // in. That happens before the writer is called, so an existing project file is left as it
        // was.
        text = ProjectJson(project).dump(2) + "\n";
    } catch (const nlohmann::ordered_json::type_error&) {
        return FileResult::Failed(NarrowPath(file), FileStep::Write, "a name in the project is not valid UTF-8");
    }
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WriteFileOrLog(NarrowPath(file), bytes);
}
