/*
 * Turns the window's state into a project file and back. Saving has two stages: PlanWindowProject
 * gathers the project's keys, the files to lie beside it and the notes, and WriteWindowProject
 * then writes them. Loading reads and checks the whole "window" key into a list of deferred
 * changes, applies the rest of the project, and runs those changes on top. WindowEntries pairs the
 * writer and the reader of each window key, so both directions work from one list. The state
 * itself lives in globals such as g_State, g_Palette and g_BigFadeImport.
 */
#include "ui/document/project_files.h"

#include "analysis/colour_reduction.h"
#include "app/generate_everything.h"
#include "app/globals.h"
#include "app/state_snapshot.h"
#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/log.h"
#include "base/platform.h"
#include "bmp/bmp_writer.h"
#include "imageio/image_file_decoder.h"
#include "palette/colour_search.h"
#include "ui/document/window_view.h"

#include <QColor>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The window's key names a table file beside the project when the table is
// not what the project's other keys make: every kind but the cliff, which
// has a key of its own, and the alpha, which the colours make.
struct TableKey {
    TableKind kind;
    std::string key;    // "fade", "bigfade_table"
    std::string suffix; // "-fade.dat"
};

std::vector<TableKey> TableKeys()
{
    std::vector<TableKey> keys;
    // Fade gives the key "fade" and the suffix "-fade.dat". BigFade, made from a bitmap, gives
    // "bigfade_table" and "-bigfade.dat".
    for (const TableDescriptor& table : TableKinds())
        if (table.kind != TableKind::Cliff && table.kind != TableKind::Alpha)
            keys.push_back({table.kind, std::string(table.name).append(table.MadeFromPalette() ? "" : "_table"),
                            std::string("-").append(table.name).append(".dat")});
    return keys;
}

// Gives a bare name without a folder: for a project "maps/desert.json" and the suffix "-fade.dat"
// it is "desert-fade.dat".
std::string NameBeside(const fs::path& project, const std::string& suffix)
{
    return NarrowPath(project.stem()) + suffix;
}

// Colours as the hexadecimal digits of their red, green and blue.
std::string Hex(std::span<const RGB> colours)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const RGB& colour : colours)
        for (std::uint8_t byte : {colour.r, colour.g, colour.b}) {
            // The high four bits come first: 165 is 10 * 16 + 5 and becomes "a5".
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    return text;
}

// Takes lower-case digits only, as Hex writes them. Anything else, "A" to "F" included, gives -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The inverse of Hex: "ff8000" gives one colour, 255, 128, 0. An empty text gives an empty list,
// which is not a failure.
std::optional<std::vector<RGB>> FromHex(const std::string& text)
{
    // Six digits make a colour. The check also keeps text[i + 1] and bytes[i + 2] below within
    // bounds.
    if (text.size() % 6 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(16 * high + low));
    }
    std::vector<RGB> colours;
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        colours.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    return colours;
}

bool AllZero(std::span<const RGB> colours)
{
    return std::all_of(colours.begin(), colours.end(), [](const RGB& c) { return c == RGB{0, 0, 0}; });
}

// Whether the file at path still holds picture, as an import would read it.
bool FileHolds(const std::string& path, const Image& picture)
{
    const ImageFileOutcome decoded = DecodeImageFile(path);
    // A file that cannot be decoded does not hold the picture. Width and height are compared as
    // well as pixels, since a 2 x 8 and a 4 x 4 picture have equally many.
    return decoded && decoded.Value()->Width() == picture.Width() && decoded.Value()->Height() == picture.Height() &&
           decoded.Value()->Pixels() == picture.Pixels();
}

// The key of an import's note without a picture to count again.
Json CountKey(const ImportNote& note)
{
    // The caller must make sure that note.colourCount has a value, as it is read here unchecked.
    Json count = Json::object();
    count["colours"] = *note.colourCount;
    if (note.refused)
        count["refused"] = true;
    return count;
}

// Collects what a save will write without writing any of it. ProjectKeysOf calls back into Beside
// and Picture, which add side files and notes as they hand out names. A writer is good for one
// Plan, which moves the collected lists out, and it keeps references to the view and the path, so
// both must outlive it.
class ProjectWriter final : public ProjectSaving {
public:
    ProjectWriter(const WindowView& view, const fs::path& file) : view_(view), file_(file) { }

    Outcome<ProjectPlan> Plan()
    {
        // An empty index may be saved; any other has to pass the check.
        if (const Outcome<> checked = CheckIndex(g_State.index); !checked && !g_State.index.empty())
            return Refusal{checked.Message()};
        Project project = ProjectKeysOf(g_State, *this);
        project.window = WindowKeyOf();
        // The lists are moved out only now, because both calls above may still add to them.
        return ProjectPlan{std::move(project), std::move(sides_), std::move(notes_)};
    }

    // What the entries of the key "window" write with.
    ViewChoices Choices() const { return view_.Choices(); }
    // Built once from the palette as it stood when the writer was made, and shared by the tables
    // that are regenerated for comparison. The palette must not change while the writer is in use.
    const NearestColourSearch& Search() const { return search_; }
    std::string Beside(const std::string& suffix, std::span<const std::uint8_t> bytes) override
    {
        std::string name = NameBeside(file_, suffix);
        // The bytes are copied, so the plan does not depend on the table staying as it is. A null
        // picture marks a side file made of plain bytes.
        sides_.push_back({ProjectFolder(file_) / PathFromNarrow(name), {bytes.begin(), bytes.end()}, nullptr});
        return name;
    }

    // A reduced picture is named by its source and made again from it. A
    // file that is gone or holds another picture now is no source: the
    // picture held is written beside the project instead.
    std::optional<ProjectPicture> Picture(const std::shared_ptr<const Image>& bitmap, const ImportNote& note,
                                          TableKind kind) override
    {
        if (!bitmap)
            return std::nullopt;
        const std::optional<double> reduction = note.ReductionOf(bitmap);
        // With a known reduction and its source, the unreduced picture is what gets compared or
        // written, and the project records the reduction to repeat. Otherwise the bitmap stands
        // for itself.
        const std::shared_ptr<const Image>& source = reduction && note.reductionSource ? note.reductionSource : bitmap;
        const bool reduce = reduction && note.reductionSource;
        // An empty file name means there is nothing to compare with, so the picture goes beside
        // the project.
        if (!note.file.empty() && FileHolds(note.file, *source))
            return ProjectPicture{RelativeToProject(file_, PathFromNarrow(note.file)), reduce,
                                  reduce ? *reduction : 0.0};
        const TableDescriptor& picture = Describe(kind);
        const std::string name = NameBeside(file_, std::string("-").append(picture.name).append(".bmp"));
        // The source is written and not the reduced bitmap, so the reduction named in the key
        // still applies when the project is loaded.
        sides_.push_back({ProjectFolder(file_) / PathFromNarrow(name), {}, source});
        std::string line = std::string("The ").append(picture.title).append(" picture");
        if (!note.file.empty())
            line.append(" of ").append(note.file).append(" is no longer in its file; it");
        notes_.push_back(line.append(" is kept beside the project as ").append(name));
        return ProjectPicture{name, reduce, reduce ? *reduction : 0.0};
    }

    // Whether the project's keys make the table again as it is.
    static bool TableIsMade(TableKind kind, const NearestColourSearch& search)
    {
        const std::span<const std::uint8_t> table = TableBytes(g_State, kind);
        const TableDescriptor& descriptor = Describe(kind);
        // A table from a bitmap cannot be regenerated from the palette. It counts as made unless
        // it was loaded from a table file, which the loaded flag records.
        if (!descriptor.MadeFromPalette())
            return !(kind == TableKind::BigFade ? g_BigFade.loaded : g_Sky.loaded);
        // The table is generated afresh with the current palette, opacity and effect colours and
        // compared byte for byte. A table loaded from a file that happens to match therefore needs
        // no side file.
        const std::vector<std::uint8_t> made =
            descriptor.Regenerate(g_Palette, TableSettings{g_State.ghostOpacity, alpha_table_colours}, search);
        return std::equal(made.begin(), made.end(), table.begin(), table.end());
    }

private:
    Json WindowKeyOf();

    const WindowView& view_;
    const fs::path& file_;
    const NearestColourSearch search_{g_Palette.Bytes()};
    std::vector<SideFile> sides_;
    std::vector<std::string> notes_;
};

// Reports a bad value by throwing, so the readers below need no error path of their own.
// RefusalsCaught in ReadWindowKey turns it into a failed Outcome. The key "tab" is shown as
// "window.tab".
[[noreturn]] void Refuse(const std::string& key, const std::string& what)
{
    throw Refusal{"\"window." + key + "\": " + what};
}

int IntegerIn(const Json& value, const std::string& key, int low, int high)
{
    if (!value.is_number_integer())
        Refuse(key, "must be a whole number");
    // Compared as long long before it is narrowed: 4294967296 is refused here, where a direct
    // conversion to a 32-bit int could make it 0.
    const auto number = value.get<long long>();
    if (number < low || number > high)
        Refuse(key, "must be from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(number);
}

// The reference points into value and is good only as long as that JSON is.
const std::string& Text(const Json& value, const std::string& key)
{
    if (!value.is_string())
        Refuse(key, "must be a string");
    return value.get_ref<const std::string&>();
}

std::vector<std::uint8_t> ReadTable(const std::string& key, const std::string& written, std::size_t size,
                                    const fs::path& project)
{
    // The name is checked before a path is made from it. The refusal is thrown directly, not
    // through Refuse, because the message follows the quoted key without a colon.
    if (const Outcome<> name = CheckProjectName(written); !name)
        throw Refusal{"\"window." + key + "\"" + name.Message()};
    const std::string path = NarrowPath(ProjectPath(project, written));
    std::vector<std::uint8_t> bytes(size);
    const FilePrefixRead read = ReadFilePrefix(path, bytes);
    if (!read.result)
        Refuse(key, CouldNotOpenLine(read.result));
    // The buffer holds just the expected size, so the file's full length is compared too; a longer
    // file is refused like a shorter one.
    if (read.fileSize != size)
        Refuse(key, path + " is " + std::to_string(read.fileSize) + " bytes long, not " + std::to_string(size));
    return bytes;
}

bool Flag(const Json& value, const std::string& key)
{
    // Numbers do not pass for flags: 0 and 1 are refused.
    if (!value.is_boolean())
        Refuse(key, "must be true or false");
    return value.get<bool>();
}

// A count as {"colours": N, "refused": true}; older projects keep the
// label's text and colour, read for the same count.
ImportNote Count(const Json& value, const std::string& key)
{
    ImportNote note;
    if (value.is_object()) {
        for (const auto& [name, part] : value.items()) {
            // The count may be at most one colour for each pixel of a BigFade picture.
            if (name == "colours")
                note.colourCount = IntegerIn(part, key + ".colours", 0, kBigFadeWidth * kBigFadeHeight);
            else if (name == "refused")
                note.refused = Flag(part, key + ".refused");
            else
                Refuse(key, "unknown key \"" + MessageExcerpt(name) + "\"");
        }
        return note;
    }
    // The older form is a pair: the label's text first, then its colour.
    if (!value.is_array() || value.size() != 2)
        Refuse(key, "must be a count of colours");
    const QColor colour(QString::fromStdString(Text(value[1], key)));
    if (!colour.isValid())
        Refuse(key, "must name a colour as #rrggbb");
    // Seven digits at most, so toInt cannot overflow: "Colors: 312" gives 312. A text of another
    // form is not refused; it leaves the count unset.
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("^Colors: (\\d{1,7})$")).match(QString::fromStdString(Text(value[0], key)));
    if (shown.hasMatch())
        note.colourCount = shown.captured(1).toInt();
    // The older form has no flag, so a red label is read as a refused import.
    note.refused = colour == QColor(Qt::red);
    return note;
}

std::vector<RGB> Colours(const Json& value, const std::string& key)
{
    const std::optional<std::vector<RGB>> colours = FromHex(Text(value, key));
    if (!colours)
        Refuse(key, "must be six hexadecimal digits for each colour");
    return *colours;
}

PaletteEntries MadeWith(const Json& value, const std::string& key)
{
    const std::vector<RGB> colours = Colours(value, key);
    // The array has exactly this many places, so the copy below fills it and does not run past its
    // end.
    if (colours.size() != kPaletteEntries)
        Refuse(key, "must be 256 colours");
    PaletteEntries entries;
    std::copy(colours.begin(), colours.end(), entries.begin());
    return entries;
}

std::vector<std::uint32_t> PixelValues(const Json& value, const std::string& key)
{
    if (!value.is_array())
        Refuse(key, "must be a list of pixel values");
    std::vector<std::uint32_t> values;
    for (const Json& pixel : value) {
        // The type is tested first, so a negative number or a fraction is refused before it is
        // converted. The limit is the largest 32-bit value, compared in 64 bits so that a larger
        // one is not cut down to fit.
        if (!pixel.is_number_unsigned() || pixel.get<std::uint64_t>() > 0xffffffffu)
            Refuse(key, "must be a list of pixel values");
        values.push_back(pixel.get<std::uint32_t>());
    }
    return values;
}

QSize PreviewSize(const Json& value, const std::string& key)
{
    if (!value.is_array() || value.size() != 2)
        Refuse(key, "must be a width and a height");
    // Each side may be from 1 to 65536.
    return {IntegerIn(value[0], key, 1, 1 << 16), IntegerIn(value[1], key, 1, 1 << 16)};
}

// One entry of the key "window": what it keeps of the state or the view
// (nothing when the rest of the project makes it again; no writer for an
// entry only older projects hold), and how it is read: checked at once, and
// put into the state only once the whole key was read.
using PutEntry = std::function<void(ViewChoices& view)>;
struct WindowEntry {
    std::string key;
    std::function<std::optional<Json>(ProjectWriter& writer)> write;
    std::function<PutEntry(const Json& value, const std::string& key, const fs::path& project)> read;
};

// The value is an ordinary argument, so it is worked out even when kept is false. Callers must
// pass an expression that is valid in both cases.
std::optional<Json> KeptIf(bool kept, Json value)
{
    return kept ? std::optional<Json>(std::move(value)) : std::nullopt;
}

// A table made for another palette is marked so; the palette it was made
// for is not kept. Older projects keep that palette, which is read.
void AddStaleEntries(std::vector<WindowEntry>& entries, const std::string& table, TableNote& note)
{
    // The lambdas hold note by reference and live in the static list of WindowEntries, so note
    // must be part of the global state and not a local.
    entries.push_back({table + "_stale",
                       [&note](ProjectWriter&) { return KeptIf(note.StaleFor(g_Palette.entries), true); },
                       [&note](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                           const bool stale = Flag(value, key);
                           return [&note, stale](ViewChoices&) {
                               // The older palette is not in the project, so the mark is made by
                               // leaving the note without one. A value of false changes nothing.
                               if (stale)
                                   note.madeWith.reset();
                           };
                       }});
    // Having no writer, this entry is read but not saved again. The JSON object hands out its keys
    // in sorted order, so "ghost_made_with" is put before "ghost_stale", and a true stale flag has
    // the last word.
    entries.push_back({table + "_made_with", nullptr,
                       [&note](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                           const PaletteEntries madeWith = MadeWith(value, key);
                           return [&note, madeWith](ViewChoices&) { note.madeWith = madeWith; };
                       }});
}

// Without a picture to import again, the staged colours and the count of
// the last import are kept as they are; with one, they are the picture's as
// it is read now.
template <class Import, class Colours>
void AddStagingEntries(std::vector<WindowEntry>& entries, const std::string& picture, Import& import, ImportNote& note,
                       std::function<Json(const Colours&)> writeColours,
                       std::function<Colours(const Json&, const std::string&)> readColours,
                       std::function<bool(const Colours&)> hasColours)
{
    // Wraps a change so that it looks for the picture when it runs, not when the key is read. By
    // then ApplyProject has brought in the project's picture, if it names one, and the kept values
    // give way to it.
    const auto withoutPicture = [&import](auto put) {
        return [&import, put](ViewChoices&) {
            if (!import.bitmap)
                put();
        };
    };
    entries.push_back(
        {picture + "_staged",
         [&import](ProjectWriter&) {
             // An all-black staging palette is treated as nothing staged and left out.
             return KeptIf(!import.bitmap && !AllZero(import.palette.entries), Hex(import.palette.entries));
         },
         [&import, withoutPicture](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
             const PaletteEntries staged = MadeWith(value, key);
             return withoutPicture([&import, staged] { import.palette.entries = staged; });
         }});
    entries.push_back({picture + "_colours",
                       [&import, writeColours, hasColours](ProjectWriter&) {
                           // writeColours runs even when there are no colours to keep, so it has
                           // to cope with an empty value.
                           return KeptIf(!import.bitmap && hasColours(import.colours), writeColours(import.colours));
                       },
                       [&import, withoutPicture, readColours](const Json& value, const std::string& key,
                                                              const fs::path&) -> PutEntry {
                           const Colours colours = readColours(value, key);
                           return withoutPicture([&import, colours] { import.colours = colours; });
                       }});
    entries.push_back({picture + "_count",
                       [&import, &note](ProjectWriter&) {
                           // CountKey reads the count unchecked, and arguments are worked out
                           // before KeptIf can turn them down, so the condition is needed again
                           // here.
                           return KeptIf(!import.bitmap && note.colourCount.has_value(),
                                         note.colourCount ? CountKey(note) : Json());
                       },
                       [&note, withoutPicture](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                           const ImportNote count = Count(value, key);
                           // Just these two fields are copied; the rest of the live note, such as
                           // its file, stays as it is.
                           return withoutPicture([&note, count] {
                               note.colourCount = count.colourCount;
                               note.refused = count.refused;
                           });
                       }});
}

// A table the project's other keys would not make as it is is named beside
// the project.
void AddTableEntries(std::vector<WindowEntry>& entries)
{
    for (const TableKey& table : TableKeys())
        entries.push_back({table.key,
                           [table](ProjectWriter& writer) -> std::optional<Json> {
                               // KeptIf would not do here: Beside adds a side file to the plan as
                               // soon as it is called, so it must not run for a table that needs
                               // none.
                               if (ProjectWriter::TableIsMade(table.kind, writer.Search()))
                                   return std::nullopt;
                               return writer.Beside(table.suffix, TableBytes(g_State, table.kind));
                           },
                           [table](const Json& value, const std::string& key, const fs::path& project) -> PutEntry {
                               // ReadTable returns exactly as many bytes as the table holds, which
                               // is what the unchecked copy below relies on.
                               const std::vector<std::uint8_t> bytes =
                                   ReadTable(key, Text(value, key), Describe(table.kind).Bytes(), project);
                               return [table, bytes](ViewChoices&) {
                                   std::copy(bytes.begin(), bytes.end(), TableBytes(g_State, table.kind).begin());
                                   // Without this flag the next save would take the table for one
                                   // made from its bitmap and leave it out, as TableIsMade goes by
                                   // it.
                                   if (table.kind == TableKind::BigFade)
                                       g_BigFade.loaded = 1;
                                   if (table.kind == TableKind::Sky)
                                       g_Sky.loaded = 1;
                               };
                           }});
}

// The one list of the key "window".
const std::vector<WindowEntry>& WindowEntries()
{
    // Built on first use and then shared by saving and loading. Reading finds an entry by its key,
    // so the order here decides just the order in which the writers run.
    static const std::vector<WindowEntry> entries = [] {
        std::vector<WindowEntry> made = {
            {"tab", [](ProjectWriter& writer) { return KeptIf(true, writer.Choices().tab); },
             [](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                 const int tab = IntegerIn(value, key, 0, 6);
                 return [tab](ViewChoices& view) { view.tab = tab; };
             }},
            {"alpha_selection", [](ProjectWriter& writer) { return KeptIf(true, writer.Choices().alphaSelection); },
             [](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                 // -1 is accepted besides the rows, which count from 0.
                 const int row = IntegerIn(value, key, -1, kAlphaEffectColours - 1);
                 return [row](ViewChoices& view) { view.alphaSelection = row; };
             }},
            // Without a source the BigFade preview keeps its size.
            {"bigfade_preview",
             [](ProjectWriter& writer) {
                 const QSize size = writer.Choices().bigFadePreview;
                 return KeptIf(!g_BigFadeBitmap && !g_BigFade.loaded, Json::array({size.width(), size.height()}));
             },
             [](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                 const QSize size = PreviewSize(value, key);
                 return [size](ViewChoices& view) { view.bigFadePreview = size; };
             }},
            // The opacity the ghost table was made at, when the track bar
            // says another.
            {"ghost_opacity",
             [](ProjectWriter&) {
                 // Left out when both opacities agree.
                 return KeptIf(g_State.ghostNote.opacity != g_State.ghostOpacity, g_State.ghostNote.opacity);
             },
             [](const Json& value, const std::string& key, const fs::path&) -> PutEntry {
                 // The range is checked before the cast, and 0 to 100 fits in a byte.
                 const auto opacity = static_cast<std::uint8_t>(IntegerIn(value, key, 0, 100));
                 return [opacity](ViewChoices&) { g_State.ghostNote.opacity = opacity; };
             }},
        };
        AddStaleEntries(made, "ghost", g_State.ghostNote);
        AddStaleEntries(made, "cliff", g_State.cliffNote);
        // The template arguments are spelled out because the compiler cannot deduce them from
        // lambdas passed as std::function.
        AddStagingEntries<BigFadeImport, std::vector<RGB>>(
            made, "bigfade", g_BigFadeImport, g_State.bigFadeNote,
            [](const std::vector<RGB>& colours) { return Json(Hex(colours)); }, Colours,
            [](const std::vector<RGB>& colours) { return !colours.empty(); });
        // The sky's colours are optional, so a list that is present but empty is kept as an empty
        // array and read back as present. For BigFade an empty list counts as no colours.
        AddStagingEntries<SkyImport, std::optional<std::vector<std::uint32_t>>>(
            made, "sky", g_SkyImport, g_State.skyNote,
            [](const std::optional<std::vector<std::uint32_t>>& colours) { return colours ? Json(*colours) : Json(); },
            [](const Json& value, const std::string& key) {
                return std::optional<std::vector<std::uint32_t>>(PixelValues(value, key));
            },
            [](const std::optional<std::vector<std::uint32_t>>& colours) { return colours.has_value(); });
        AddTableEntries(made);
        return made;
    }();
    return entries;
}

// Checks every entry and reads the files they name, but changes no state: the result is the list
// of changes to run later. One bad entry refuses the whole key. A project without the key gives an
// empty list.
Outcome<std::vector<PutEntry>> ReadWindowKey(const std::optional<Json>& json, const fs::path& project)
{
    Outcome<std::vector<PutEntry>> read = RefusalsCaught([&]() -> Outcome<std::vector<PutEntry>> {
        std::vector<PutEntry> puts;
        if (!json)
            return puts;
        if (!json->is_object())
            throw Refusal{"\"window\": must be an object"};
        for (const auto& item : json->items()) {
            // Named, not bound: a lambda may not capture a structured binding in every compiler.
            const std::string& key = item.key();
            const Json& value = item.value();
            const auto& entries = WindowEntries();
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&key](const WindowEntry& known) { return known.key == key; });
            if (entry == entries.end())
                throw Refusal{"\"window\": unknown key \"" + MessageExcerpt(key) + "\""};
            // Table files are read here too, so a missing or wrongly sized one is found before
            // anything is applied.
            puts.push_back(entry->read(value, key, project));
        }
        return puts;
    });
    // The messages so far name the key alone; the project's path is put in front here.
    if (!read)
        return Refusal{NarrowPath(project) + ": " + read.Message()};
    return read;
}

Json ProjectWriter::WindowKeyOf()
{
    Json key = Json::object();
    for (const WindowEntry& entry : WindowEntries())
        if (entry.write)
            if (std::optional<Json> kept = entry.write(*this))
                key[entry.key] = std::move(*kept);
    return key;
}

PictureOutcome DecodeAnyPicture(const std::string& path)
{
    return DecodeImageFile(path);
}

// The window's reduction of a project's picture: as the tab's own, its
// figures line is noted for the picture it made.
class FigureKeepingReducer {
public:
    PictureOutcome operator()(const Image& picture, int maxColours, double dither)
    {
        Outcome<ColourReduction> reduced = ReduceColours(picture, maxColours, dither);
        if (!reduced)
            return Refusal{reduced.Message()};
        ColourReduction& reduction = reduced.Value();
        // The figures are filed under the address of the reduced image. This must come before the
        // move below, which would leave image null.
        figures_[reduction.image.get()] = ReductionSummary(reduction);
        return std::move(reduction.image);
    }

    void PutFigures(ImportNote& note) const
    {
        // Matches by identity: the note has to hold the very image this reducer returned. A note
        // without a reduced picture keeps the figures it has.
        if (const auto found = figures_.find(note.reduced.get()); note.reduced && found != figures_.end())
            note.figures = found->second;
    }

private:
    std::map<const Image*, std::string> figures_;
};

} // namespace

// Writes nothing to disk, so a caller can look at the plan's side files and notes before going on
// to WriteWindowProject.
Outcome<ProjectPlan> PlanWindowProject(const WindowView& view, const fs::path& file)
{
    return ProjectWriter(view, file).Plan();
}

Outcome<> WriteWindowProject(const ProjectPlan& plan, const fs::path& file)
{
    // The side files go first and the project last. If one of them fails, the project file is left
    // as it was and does not come to name a file that could not be written; side files written
    // before the failure stay.
    for (const SideFile& side : plan.sides) {
        const std::string path = NarrowPath(side.path);
        // A side file carries either a picture, written as a bitmap, or plain bytes.
        const FileResult written =
            side.picture ? WriteImageAsBmp(*side.picture, path) : WriteFileOrLog(path, side.bytes);
        if (!written)
            return Refusal{WriteFailureText(written)};
        LogPrintf("Wrote %s\n", path.c_str());
    }
    for (const std::string& note : plan.notes)
        LogWarning("%s\n", note.c_str());
    if (const FileResult written = WriteProject(plan.project, file); !written)
        return Refusal{WriteFailureText(written)};
    LogPrintf("Wrote %s\n", NarrowPath(file).c_str());
    return {};
}

// Lists the palette first, then whatever else the project names, each resolved against the project
// file. The files need not exist, and one named twice is listed twice.
std::vector<fs::path> FilesNamedBy(const Project& project, const fs::path& file)
{
    std::vector<fs::path> named = {ProjectPath(file, project.palette)};
    if (project.colours)
        named.push_back(ProjectPath(file, *project.colours));
    // A cliff made from the palette has no file to name.
    if (project.cliff != ProjectCliff::Palette)
        named.push_back(ProjectPath(file, project.cliffFile));
    for (const std::optional<ProjectPicture>& picture : {project.bigfade, project.sky})
        if (picture)
            named.push_back(ProjectPath(file, picture->file));
    // The window key has not been checked at this point, so anything of the wrong type is passed
    // over here; ReadWindowKey is what refuses it.
    if (project.window && project.window->is_object())
        for (const TableKey& table : TableKeys())
            if (const auto found = project.window->find(table.key);
                found != project.window->end() && found->is_string())
                named.push_back(ProjectPath(file, found->get<std::string>()));
    return named;
}

Outcome<> ApplyWindowProject(WindowView& view, const Project& project, const fs::path& file)
{
    // Read before anything is applied, so a bad window key is refused while the state is still
    // untouched.
    const Outcome<std::vector<PutEntry>> key = ReadWindowKey(project.window, file);
    if (!key)
        return Refusal{key.Message()};
    FigureKeepingReducer reducer;
    // The reducer is held by reference, so the figures gather in this one object and can be put
    // into the notes afterwards.
    const PictureReducer reduce = [&reducer](const Image& picture, int colours, double dither) {
        return reducer(picture, colours, dither);
    };
    if (Outcome<> applied = ApplyProject(project, file, reduce, DecodeAnyPicture); !applied)
        return applied;
    // The notes can be matched only after ApplyProject, when they hold the pictures the reducer
    // made.
    reducer.PutFigures(g_State.bigFadeNote);
    reducer.PutFigures(g_State.skyNote);
    ViewChoices choices;
    choices.bigFadePreview = view.Choices().bigFadePreview; // kept unless the project names a size
    // These run after ApplyProject because they override what it made: a kept table replaces the
    // generated one, and a stale mark or opacity replaces the one just noted.
    for (const PutEntry& put : key.Value())
        put(choices);
    // The view gets its choices in one go, and is asked to show the state after the last change to
    // it.
    view.Choose(choices);
    view.ShowProgramState();
    return {};
}
