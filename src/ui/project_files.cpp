/*
 * Saves the window's working state as a project file with binary files beside it, and brings that
 * state back. Saving gathers the keys first, with each table that needs a file queueing its bytes,
 * then writes the queued files and last the project. Opening reads the "window" key into a
 * WindowKey, lets ApplyProject do the project's other keys, then lays the saved tables, staged
 * colours and labels over the shared g_ globals. A bad window key is refused before any of those
 * globals change. Both directions take the table keys, suffixes and sizes from TableKeys.
 */
#include "ui/project_files.h"

#include "analysis/colour_reduction.h"
#include "app/generate_everything.h"
#include "app/globals.h"
#include "base/atomic_file.h"
#include "base/file_read.h"
#include "base/platform.h"
#include "imageio/image_file_decoder.h"
#include "ui/main_form.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_tab.h"
#include "ui/tabs/sky_tab.h"
#include "ui/undo_steps.h"
#include "ui/widgets/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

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
// not what the project's other keys make.
struct TableKey {
    const char* key;
    const char* suffix;
    std::span<std::uint8_t> table;
};

// The order is fixed: PutTables takes index 2 for the big fade and 3 for the sky, and
// WindowKey::tables uses the same positions. The spans refer to the global tables themselves, so
// writing through one changes the program's table.
std::array<TableKey, 4> TableKeys()
{
    return {{{"fade", "-fade.dat", g_Fade.table},
             {"ghost", "-ghost.dat", g_Ghost.table},
             {"bigfade_table", "-bigfade.dat", g_BigFade.table},
             {"sky_table", "-sky.dat", g_Sky.table}}};
}

// Gives a bare name without a folder: for maps/dune.json and the suffix -fade.dat it is
// dune-fade.dat. The project stores that name, and Beside adds the folder for writing.
std::string NameBeside(const fs::path& project, const char* suffix)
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
            // High digit first: a byte of 200 is 12 and 8, written c8.
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    return text;
}

// Takes the lower-case digits that Hex writes; a capital gives -1, which makes FromHex return
// nothing.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// An empty text gives an empty list, not a failure, so a caller that needs a certain number of
// colours checks the count itself, as MadeWith does.
std::optional<std::vector<RGB>> FromHex(const std::string& text)
{
    // Six digits make one colour, so ff8000 becomes 255, 128 and 0. The check also keeps text[i +
    // 1] and bytes[i + 2] below within bounds.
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

// A reduced picture is named by its source and made again from it.
std::optional<ProjectPicture> PictureOf(const std::shared_ptr<const Image>& bitmap, const std::string& file,
                                        std::optional<double> reduction, const fs::path& project)
{
    // A picture whose file is not known cannot be named in the project, so it is left out as if
    // there were none.
    if (!bitmap || file.empty())
        return std::nullopt;
    // No reduction is stored as false with 0.0; a reduction of 0.0 is still stored as true.
    return ProjectPicture{RelativeToProject(project, PathFromNarrow(file)), reduction.has_value(),
                          reduction.value_or(0.0)};
}

// A count label as its text and colour.
Json CountOf(const QLabel& label)
{
    // name() writes the colour as #rrggbb, which Count reads back.
    return Json::array({label.text().toStdString(), label.palette().color(QPalette::WindowText).name().toStdString()});
}

// A file waiting to be written beside the project. It owns its bytes, since the palette's come
// from a local variable of Keys.
struct SideFile {
    fs::path path;
    std::vector<std::uint8_t> bytes;
};

// Serves a single Write: sides_ grows while the keys are gathered and is not emptied afterwards.
// The window and the path are held by reference and must outlive the writer.
class ProjectWriter {
public:
    ProjectWriter(const MainForm& window, const fs::path& file) : window_(window), file_(file) { }

    std::optional<std::string> Write()
    {
        // An empty index passes whatever IndexRefusal says of it; any other refused index stops
        // the save before a file is written.
        if (const std::optional<std::string> refusal = IndexRefusal(Index()); refusal && !Index().empty())
            return *refusal;
        // Keys and WindowKeyOf just queue their side files, so both must run before the loop that
        // writes them.
        Project project = Keys();
        project.window = WindowKeyOf();
        // The project file comes after the loop, so it is not written unless each side file it
        // names has been.
        for (const SideFile& side : sides_)
            if (const FileResult written = WriteFileOrLog(NarrowPath(side.path), side.bytes); !written)
                return WriteFailureText(written);
        if (const FileResult written = WriteProject(project, file_); !written)
            return WriteFailureText(written);
        return std::nullopt;
    }

private:
    std::string Index() const { return window_.tabPage4->ctrlGenerateEverything->text().toStdString(); }

    // Queues a copy of the bytes and returns the name to store in the project; the disk is not
    // touched until Write's loop.
    std::string Beside(const char* suffix, std::span<const std::uint8_t> bytes)
    {
        const std::string name = NameBeside(file_, suffix);
        sides_.push_back({ProjectFolder(file_) / PathFromNarrow(name), {bytes.begin(), bytes.end()}});
        return name;
    }

    Project Keys()
    {
        Project project;
        const auto palette = PaletteFileBytes(g_Palette);
        project.palette = Beside("-palette.dat", palette);
        project.addColours = false;
        project.bigfade =
            PictureOf(g_BigFadeBitmap, window_.tabPage2->BitmapFile(), window_.tabPage2->BitmapReduction(), file_);
        project.sky =
            PictureOf(g_SkyBitmap, window_.tabPage3->BitmapFile(), window_.tabPage3->BitmapReduction(), file_);
        // A cliff table that the palette would make again needs no file of its own.
        if (!CliffIsThePalettes()) {
            project.cliff = ProjectCliff::Table;
            project.cliffFile = Beside("-cliff.dat", g_Cliff.table);
        }
        project.opacity = window_.tabPage5->Opacity();
        project.colours = Beside("-colours.rgb", alpha_table_colours);
        project.index = Index();
        return project;
    }

    // Makes a cliff table from the current palette and compares. A table noted as stale fails even
    // when the bytes are equal, so it is saved along with the palette it was made with, under
    // cliff_made_with.
    bool CliffIsThePalettes() const
    {
        CCliff cliff;
        cliff.Generate(g_Palette);
        return !window_.tabPage6->TableIsStale() && cliff.table == g_Cliff.table;
    }

    // Which tables the project's keys would not make again as they are.
    bool TableIsMade(const TableKey& table) const
    {
        const std::string key = table.key;
        if (key == "fade") {
            // Built into a local, so the comparison leaves g_Fade alone.
            CFade fade;
            fade.UpdateTable(g_Palette);
            return fade.table == g_Fade.table;
        }
        if (key == "ghost") {
            const auto ghost = std::make_unique<CGhost>();
            // Compared at the tab's opacity and not the table's own, because the tab's is what the
            // project's opacity key holds.
            ghost->UpdateTable(g_Palette, window_.tabPage5->Opacity());
            return ghost->table == g_Ghost.table;
        }
        // These two count as made unless they are marked loaded, so nothing is built to compare.
        // PutTables sets the same mark when their key is present.
        return key == "bigfade_table" ? !g_BigFade.loaded : !g_Sky.loaded;
    }

    // Leaves out a key where its absence reads back as the same state: without ghost_made_with,
    // for instance, opening takes the current palette.
    Json WindowKeyOf()
    {
        Json key = Json::object();
        key["tab"] = window_.tabControl1->currentIndex();
        key["alpha_selection"] = window_.tabPage1->ctrlAlphaRGBList->currentRow();
        // The opacity the table was made at, which can differ from the tab's. With the tab at 70
        // and a table made at 50, the project's opacity is 70 and this is 50; opening gives the
        // first to the slider and the second to the table's note.
        key["ghost_opacity"] = window_.tabPage5->TableOpacity();
        for (const TableKey& table : TableKeys())
            if (!TableIsMade(table))
                key[table.key] = Beside(table.suffix, table.table);
        if (window_.tabPage5->TableMadeWith() != g_Palette.entries)
            key["ghost_made_with"] = Hex(window_.tabPage5->TableMadeWith());
        if (window_.tabPage6->TableIsStale())
            key["cliff_made_with"] = Hex(window_.tabPage6->TableMadeWith());
        // Without a picture to import again, the staged colours and the
        // count of the last import are kept as they are.
        if (!g_BigFadeBitmap) {
            key["bigfade_staged"] = Hex(g_BigFadePalette.entries);
            key["bigfade_colours"] = Hex(g_BigFadeColors);
        }
        if (!g_SkyBitmap) {
            key["sky_staged"] = Hex(g_SkyPalette.entries);
            // No key stands for no colours: PutSkyStaging then clears g_SkyColors.
            if (g_SkyColors)
                key["sky_colours"] = *g_SkyColors;
        }
        const QSize preview = window_.tabPage2->ctrlBigFadeSrcBitmap->size();
        key["bigfade_preview"] = Json::array({preview.width(), preview.height()});
        key["bigfade_count"] = CountOf(*window_.tabPage2->ctrlColorsFoundText);
        key["sky_count"] = CountOf(*window_.tabPage3->ctrlColorsFoundSky);
        return key;
    }

    const MainForm& window_;
    const fs::path& file_;
    std::vector<SideFile> sides_;
};

// Thrown while the window's key is read, with the one message of a refusal.
struct KeyRefusal {
    std::string message;
};

// Throws, so the readers need no return value after a call. For the key tab the message begins
// with "window.tab": and ReadWindowKey puts the project's path in front.
[[noreturn]] void Refuse(const std::string& key, const std::string& what)
{
    throw KeyRefusal{"\"window." + key + "\": " + what};
}

int IntegerIn(const Json& value, const std::string& key, int low, int high)
{
    // The JSON library holds 3.0 as a floating-point number, so it is refused too.
    if (!value.is_number_integer())
        Refuse(key, "must be a whole number");
    // Wider than int, so 4294967296 fails the range check instead of being cut to 0 by the cast.
    const auto number = value.get<long long>();
    if (number < low || number > high)
        Refuse(key, "must be from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(number);
}

// The reference points into the JSON value and holds only as long as that value does.
const std::string& Text(const Json& value, const std::string& key)
{
    if (!value.is_string())
        Refuse(key, "must be a string");
    return value.get_ref<const std::string&>();
}

// What the key "window" holds, each part checked before anything is changed.
struct WindowKey {
    int tab = 0;
    // -1 is a list with no row chosen.
    int alphaSelection = -1;
    // When absent, the table is taken to be made at the project's opacity.
    std::optional<int> ghostOpacity;
    std::array<std::optional<std::vector<std::uint8_t>>, 4> tables; // as TableKeys()
    std::optional<PaletteEntries> ghostMadeWith, cliffMadeWith;
    std::optional<PaletteEntries> bigFadeStaged, skyStaged;
    std::optional<std::vector<RGB>> bigFadeColours;
    std::optional<std::vector<std::uint32_t>> skyColours;
    std::optional<QSize> bigFadePreview;
    std::optional<std::pair<QString, QColor>> bigFadeCount, skyCount;
};

std::vector<std::uint8_t> ReadTable(const std::string& key, const std::string& written, std::size_t size,
                                    const fs::path& project)
{
    const std::string path = NarrowPath(ProjectPath(project, written));
    std::vector<std::uint8_t> bytes(size);
    // Reads no more than size bytes, so a longer file shows in fileSize alone; the check on it
    // below refuses shorter and longer files alike.
    const FilePrefixRead read = ReadFilePrefix(path, bytes);
    if (!read.result)
        Refuse(key, CouldNotOpenLine(read.result));
    if (read.fileSize != size)
        Refuse(key, path + " is " + std::to_string(read.fileSize) + " bytes long, not " + std::to_string(size));
    return bytes;
}

// The reverse of CountOf: the text comes first, then the colour.
std::pair<QString, QColor> Count(const Json& value, const std::string& key)
{
    if (!value.is_array() || value.size() != 2)
        Refuse(key, "must be a label's text and colour");
    const QColor colour(QString::fromStdString(Text(value[1], key)));
    if (!colour.isValid())
        Refuse(key, "must name a colour as #rrggbb");
    return {QString::fromStdString(Text(value[0], key)), colour};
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
    // Checked before the copy, because entries has a fixed size. 256 colours are 1536 digits.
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
        // The JSON library marks parsed whole numbers without a minus sign as unsigned, so
        // negative numbers and fractions fail here. The comparison is made at 64 bits, before the
        // value is narrowed.
        if (!pixel.is_number_unsigned() || pixel.get<std::uint64_t>() > 0xffffffffu)
            Refuse(key, "must be a list of pixel values");
        values.push_back(pixel.get<std::uint32_t>());
    }
    return values;
}

// Each side is from 1 to 65536, so an empty preview is refused.
QSize PreviewSize(const Json& value, const std::string& key)
{
    if (!value.is_array() || value.size() != 2)
        Refuse(key, "must be a width and a height");
    return {IntegerIn(value[0], key, 1, 1 << 16), IntegerIn(value[1], key, 1, 1 << 16)};
}

// How each key of "window" but the tables' is read into its part.
using EntryReader = std::function<void(WindowKey& read, const Json& value, const std::string& key)>;

const std::map<std::string, EntryReader>& EntryReaders()
{
    // A key added to WindowKeyOf needs a reader here, or ReadEntry refuses the project that holds
    // it. Tabs 0 to 6 are accepted; the last one, index 7, just opens the About window.
    static const std::map<std::string, EntryReader> readers = {
        {"tab", [](WindowKey& r, const Json& v, const std::string& k) { r.tab = IntegerIn(v, k, 0, 6); }},
        {"alpha_selection",
         [](WindowKey& r, const Json& v, const std::string& k) {
             r.alphaSelection = IntegerIn(v, k, -1, kAlphaEffectColours - 1);
         }},
        {"ghost_opacity",
         [](WindowKey& r, const Json& v, const std::string& k) { r.ghostOpacity = IntegerIn(v, k, 0, 100); }},
        {"ghost_made_with",
         [](WindowKey& r, const Json& v, const std::string& k) { r.ghostMadeWith = MadeWith(v, k); }},
        {"cliff_made_with",
         [](WindowKey& r, const Json& v, const std::string& k) { r.cliffMadeWith = MadeWith(v, k); }},
        {"bigfade_staged", [](WindowKey& r, const Json& v, const std::string& k) { r.bigFadeStaged = MadeWith(v, k); }},
        {"sky_staged", [](WindowKey& r, const Json& v, const std::string& k) { r.skyStaged = MadeWith(v, k); }},
        {"bigfade_colours",
         [](WindowKey& r, const Json& v, const std::string& k) { r.bigFadeColours = Colours(v, k); }},
        {"sky_colours", [](WindowKey& r, const Json& v, const std::string& k) { r.skyColours = PixelValues(v, k); }},
        {"bigfade_preview",
         [](WindowKey& r, const Json& v, const std::string& k) { r.bigFadePreview = PreviewSize(v, k); }},
        {"bigfade_count", [](WindowKey& r, const Json& v, const std::string& k) { r.bigFadeCount = Count(v, k); }},
        {"sky_count", [](WindowKey& r, const Json& v, const std::string& k) { r.skyCount = Count(v, k); }},
    };
    return readers;
}

void ReadEntry(WindowKey& read, const std::string& key, const Json& value, const fs::path& project)
{
    const std::array<TableKey, 4> tables = TableKeys();
    // The tables are tried first because they need the project's path and their own size, which an
    // EntryReader is not given.
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (key == tables[i].key) {
            read.tables[i] = ReadTable(key, Text(value, key), tables[i].table.size(), project);
            return;
        }
    const auto reader = EntryReaders().find(key);
    // One unknown key refuses the whole project, so no saved state is dropped unnoticed.
    if (reader == EntryReaders().end())
        throw KeyRefusal{"\"window\": unknown key \"" + key + "\""};
    reader->second(read, value, key);
}

// A project without the key gives a WindowKey of defaults, not a refusal. An empty result means
// that refusal holds the message.
std::optional<WindowKey> ReadWindowKey(const std::optional<Json>& json, const fs::path& project, std::string& refusal)
{
    WindowKey read;
    if (!json)
        return read;
    try {
        if (!json->is_object())
            throw KeyRefusal{"\"window\": must be an object"};
        for (const auto& [key, value] : json->items())
            ReadEntry(read, key, value, project);
    } catch (const KeyRefusal& refused) {
        refusal = NarrowPath(project) + ": " + refused.message;
        return std::nullopt;
    }
    return read;
}

// Hands ApplyProject the decoder's picture and error in the type it expects.
ProjectPictureDecode DecodeAnyPicture(const std::string& path)
{
    ImageFileDecode decoded = DecodeImageFile(path);
    return {std::move(decoded.image), std::move(decoded.error)};
}

// The big fade and sky are cleared first, so an earlier table does not stay when this project
// names none. The fade and ghost keep what they hold unless the key brings their bytes.
void PutTables(const WindowKey& key)
{
    g_BigFade.table.fill(0);
    g_BigFade.loaded = key.tables[2].has_value();
    g_Sky.table.fill(0);
    g_Sky.loaded = key.tables[3].has_value();
    const std::array<TableKey, 4> tables = TableKeys();
    // ReadTable has refused any other length, so each copy fills its table exactly.
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (key.tables[i])
            std::copy(key.tables[i]->begin(), key.tables[i]->end(), tables[i].table.begin());
}

// Without a picture imported again, the staging stays as it was saved.
void PutBigFadeStaging(const WindowKey& key)
{
    if (g_BigFadeBitmap)
        return;
    // A missing key leaves the staged palette or colours as they are.
    if (key.bigFadeStaged)
        g_BigFadePalette.entries = *key.bigFadeStaged;
    if (key.bigFadeColours)
        g_BigFadeColors = *key.bigFadeColours;
}

void PutSkyStaging(const WindowKey& key)
{
    if (g_SkyBitmap)
        return;
    if (key.skyStaged)
        g_SkyPalette.entries = *key.skyStaged;
    // Assigned even when the key is missing, which clears the colours of an earlier import.
    g_SkyColors = key.skyColours;
}

// Without a saved count the label keeps what ShowImportCounts wrote.
void ShowCount(QLabel& label, const std::optional<std::pair<QString, QColor>>& count)
{
    if (!count)
        return;
    label.setText(count->first);
    SetTextColour(label, count->second);
}

// The count labels say what the imports found, as after the tabs' own
// imports, for a project that does not keep them.
void ShowImportCounts(MainForm& window)
{
    if (g_BigFadeBitmap) {
        // With g_BigFadeColors empty the picture's own colours are counted; otherwise the label
        // says 112. A count of 130 gives "Colors: 130" in red, and one of 112 or less is black.
        const std::size_t count = g_BigFadeColors.empty() ? DistinctColoursByColumn(*g_BigFadeBitmap).size() : 112;
        window.tabPage2->ctrlColorsFoundText->setText(QStringLiteral("Colors: %1").arg(count));
        SetTextColour(*window.tabPage2->ctrlColorsFoundText, count > 112 ? Qt::red : Qt::black);
    }
    if (g_SkyBitmap && g_SkyColors) {
        // Above kSkyColours the label just turns red and its text stays as it was.
        const bool accepted = g_SkyColors->size() <= std::size_t(kSkyColours);
        SetTextColour(*window.tabPage3->ctrlColorsFoundSky, accepted ? Qt::black : Qt::red);
        if (accepted)
            window.tabPage3->ctrlColorsFoundSky->setText(QStringLiteral("Colors: %1").arg(g_SkyColors->size()));
    }
}

// Needs the globals already in place: missing made-with palettes fall back on g_Palette, and the
// counts come from the imported bitmaps.
void ShowProject(MainForm& window, const Project& project, const WindowKey& key, const fs::path& file)
{
    window.tabPage4->NotePaletteFile(NarrowPath(ProjectPath(file, project.palette)));
    window.tabPage2->NoteBitmapFile(project.bigfade ? NarrowPath(ProjectPath(file, project.bigfade->file)) : "");
    window.tabPage3->NoteBitmapFile(project.sky ? NarrowPath(ProjectPath(file, project.sky->file)) : "");
    window.tabPage5->ctrlGhostOpacity->setValue(project.opacity);
    window.tabPage5->RestoreTableNote(static_cast<std::uint8_t>(key.ghostOpacity.value_or(project.opacity)),
                                      key.ghostMadeWith.value_or(g_Palette.entries));
    window.tabPage6->RestoreTableMadeWith(key.cliffMadeWith.value_or(g_Palette.entries));
    if (project.bigfade && project.bigfade->reduce)
        window.tabPage2->NoteReducedOnOpen(project.bigfade->dither);
    if (project.sky && project.sky->reduce)
        window.tabPage3->NoteReducedOnOpen(project.sky->dither);
    // The import counts go first, so that a label saved in the project replaces them.
    ShowImportCounts(window);
    ShowCount(*window.tabPage2->ctrlColorsFoundText, key.bigFadeCount);
    ShowCount(*window.tabPage3->ctrlColorsFoundSky, key.skyCount);
    if (key.bigFadePreview)
        window.tabPage2->ctrlBigFadeSrcBitmap->resize(*key.bigFadePreview);
    window.tabPage4->ctrlGenerateEverything->setText(QString::fromStdString(project.index));
    window.tabControl1->setCurrentIndex(key.tab);
    window.tabPage1->ctrlAlphaRGBList->setCurrentRow(key.alphaSelection);
    // Comes last, once the notes, labels and controls above hold the project's values.
    ShowProgramState(window);
}

} // namespace

// Returns nothing when the project was written, otherwise the message that says why not.
std::optional<std::string> WriteWindowProject(const MainForm& window, const fs::path& file)
{
    return ProjectWriter(window, file).Write();
}

// Returns nothing when the project was opened, otherwise the reason it was refused.
std::optional<std::string> ApplyWindowProject(MainForm& window, const Project& project, const fs::path& file)
{
    std::string refusal;
    // Read and checked first, table files included, so a bad key returns while the program's state
    // is untouched.
    const std::optional<WindowKey> key = ReadWindowKey(project.window, file, refusal);
    if (!key)
        return refusal;
    if (std::optional<std::string> refused = ApplyProject(project, file, ReducedPicture, DecodeAnyPicture))
        return refused;
    // These follow ApplyProject: saved tables must go over what it leaves in the globals, and the
    // staging steps depend on whether a picture has been imported.
    PutTables(*key);
    PutBigFadeStaging(*key);
    PutSkyStaging(*key);
    ShowProject(window, project, *key, file);
    return std::nullopt;
}
