/*
 * Lays out the palette page and answers its buttons by reading and writing the shared globals
 * g_Palette, g_Fade and g_State. The buttons that change the palette do so inside Step, which is
 * told the parts of the state the action touches. LoadPaletteFile opens no step itself: the load
 * button wraps it in one, and DropFile calls it directly. A change of the entries is followed by a
 * rebuild of the fade table and then by paletteChanged. Generating everything runs a chain of
 * checks and questions before the first write, and any one of them can end it.
 */
#include "ui/tabs/palette_tab.h"

#include "app/generate_everything.h"
#include "app/globals.h"
#include "base/log.h"
#include "base/work_folders.h"
#include "imageio/palette_pictures.h"
#include "palette/sample_palette.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/bitmap_import_steps.h"
#include "ui/tabs/palette_editor.h"
#include "ui/tabs/table_analysis.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/palette_grid.h"
#include "ui/widgets/sharp_drawing.h"
#include "ui/widgets/summary_label.h"
#include "ui/widgets/table_images.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// The generator buttons, top to bottom, 43 pixels apart.
QPushButton* PlaceButton(DesignPage* page, int row, const char* name, const QString& text)
{
    QPushButton* button = MakeButton(page, name, text);
    // Row 0 starts at y 12 and row 9 at 12 + 43 * 9 = 399; a height of 37 leaves 6 pixels between
    // neighbours.
    page->Place(button, QRect(8, 12 + 43 * row, 488, 37));
    return button;
}

// Every kind a palette is read from; written as the name's extension says,
// a bare name as .gpl.
QString PaletteFilter()
{
    return QCoreApplication::translate("PaletteTab", "Palette") +
           QStringLiteral("|*.dat *.pal *.act *.hex *.txt *.raw *.vga *.png *.bmp *.gif *.gpl");
}

// Names each extension once, in the order of the codecs, since several codecs can share one. The
// refusal in KindToExport and the text of Takes both come from here, so the two name the same
// kinds.
QString PaletteExtensions()
{
    QStringList extensions;
    // The strings are built from pointer and length, so nothing here relies on a terminating zero.
    for (const PaletteCodec* codec : AllPaletteCodecs())
        if (!extensions.contains(QString::fromUtf8(codec->extension.data(), qsizetype(codec->extension.size()))))
            extensions << QString::fromUtf8(codec->extension.data(), qsizetype(codec->extension.size()));
    return extensions.join(QStringLiteral(", "));
}

// Both conditions are needed: a black palette that came from a file is still a palette, and one
// without a file counts as soon as a single entry has a colour.
bool IsEmptyPalette()
{
    return g_State.paletteFile.empty() &&
           std::all_of(g_Palette.entries.begin(), g_Palette.entries.end(), [](RGB colour) { return colour == RGB{}; });
}

// A file of the wrong size still replaces what it holds; the box says how
// much, beside the log's line.
void WarnOfPaletteSize(Prompts& prompts, const std::string& path)
{
    const qint64 bytes = QFileInfo(QString::fromStdString(path)).size();
    const auto expected = static_cast<qint64>(kPaletteFileBytes);
    if (bytes == expected)
        return;
    // Four bytes make an entry, and a partial one at the end counts: 10 bytes give (10 + 3) / 4 =
    // 3 entries. A file that is too long is capped at the whole palette.
    const qint64 entries = std::min<qint64>(kPaletteEntries, (bytes + 3) / 4);
    prompts.Warning(QCoreApplication::translate(
                        "PaletteTab", "%1 is %2 bytes long, not %3: it replaced %4 of the %5 palette entries and is "
                                      "not a game palette.")
                        .arg(QString::fromStdString(path))
                        .arg(bytes)
                        .arg(expected)
                        .arg(entries)
                        .arg(kPaletteEntries));
}

} // namespace

// The order matters in places: the grid must exist before the editor that is handed it, and the
// editor before the tab order that lists its controls. The reference to prompts is kept, so it
// must outlive the page.
PaletteTab::PaletteTab(Prompts& prompts) : DesignPage("tabPage4"), prompts_(prompts)
{
    ctrlLoadPalette = PlaceButton(this, 0, "ctrlLoadPalette", tr("Load Palette"));
    // The function returns a reference to the live entries, so new colours need only an update()
    // of the grid, not a new source.
    ctrlPalettePic =
        new PaletteGrid("ctrlPalettePic", this, []() -> const PaletteEntries& { return g_Palette.entries; });
    Place(ctrlPalettePic, QRect(502, 12, 256, 256), Anchor::TopLeftRight);
    ctrlGeneratePalette = PlaceButton(this, 1, "ctrlGeneratePalette", tr("Generate Palette"));
    button1 = PlaceButton(this, 2, "button1", tr("Export Palette"));
    ctrlGenerateBigFade = PlaceButton(this, 3, "ctrlGenerateBigFade", tr("Generate BigFade"));
    ctrlGenerateFade = PlaceButton(this, 4, "ctrlGenerateFade", tr("Generate Fade"));
    ctrlGenerateSky = PlaceButton(this, 5, "ctrlGenerateSky", tr("Generate Sky"));
    ctrlGenerateAlphaGlobalPalette = PlaceButton(this, 6, "ctrlGenerateAlphaGlobalPalette", tr("Generate Alpha"));
    ctrlGenerateGhost = PlaceButton(this, 7, "ctrlGenerateGhost", tr("Generate Ghost"));
    ctrlGenerateCliff = PlaceButton(this, 8, "ctrlGenerateCliff", tr("Generate Cliff"));
    ctrlGenerateAll = PlaceButton(this, 9, "ctrlGenerateAll", tr("Generate everything"));
    QFont large = ctrlGenerateAll->font();
    large.setPointSizeF(12);
    ctrlGenerateAll->setFont(large);
    label3 = MakeLabel(this, "label3", tr("=> index (a-z, 0-9)"));
    Place(label3, QRect(QPoint(503, 408), label3->size()));
    // The label is sized to its text: in a wider font the box moves right
    // rather than cover it.
    ctrlGenerateEverything = new QLineEdit(this);
    ctrlGenerateEverything->setObjectName(QStringLiteral("ctrlGenerateEverything"));
    ctrlGenerateEverything->setAccessibleName(tr("Index (a-z, 0-9)"));
    // With a label 90 pixels wide, 503 + 90 + 3 = 596 and the box stays at 600; with one of 120 it
    // moves to 626.
    Place(ctrlGenerateEverything, QRect(std::max(600, 503 + label3->width() + 3), 405, 100, 20));
    // Under the grid, stretching with it.
    ctrlQualityReport = MakeButton(this, "ctrlQualityReport", tr("Quality Report"));
    Place(ctrlQualityReport, QRect(502, 277, 256, 37), Anchor::TopLeftRight);
    // GhostOpacity is asked when the line is worked out, not here, so ghostOpacity can be set
    // after the page is built.
    ctrlPaletteCheck =
        new SummaryLabel("ctrlPaletteCheck", this, [this] { return WindowPaletteCheckLine(GhostOpacity()); });
    Place(ctrlPaletteCheck, QRect(502, 320, 256, 80), Anchor::TopLeftRight);

    ctrlExportPaletteAs = MakeButton(this, "ctrlExportPaletteAs", tr("Export Palette As…"));
    Place(ctrlExportPaletteAs, QRect(146, 441, WidthFittingText(*ctrlExportPaletteAs, 146), 26));
    ctrlLoadAPalette = MakeButton(this, "ctrlLoadAPalette", tr("Load a palette…"));
    // This button and the next lie inside the grid's rectangle, which is why ShowWhetherEmpty must
    // never show them together with the grid.
    Place(ctrlLoadAPalette, QRect(530, 90, 200, 37), Anchor::TopLeftRight);
    ctrlStartFromSample = MakeButton(this, "ctrlStartFromSample", tr("Start from a sample palette"));
    Place(ctrlStartFromSample, QRect(530, 140, 200, 37), Anchor::TopLeftRight);
    // The editor gets this page's Step as a function, so its edits become undo steps just as the
    // page's own actions do.
    editor = new PaletteEditor(*this, prompts, *ctrlPalettePic,
                               [this](const QString& name, StateParts parts, const std::function<void()>& action) {
                                   Step(name, parts, action);
                               });
    // Generate everything and its index, the editor's rows below them, then
    // the column of the grid.
    const std::array<QWidget*, 12> order{
        ctrlGenerateEverything,  editor->ctrlEditEntries, ctrlExportPaletteAs,         editor->ctrlMarkUnused,
        editor->ctrlTintPercent, editor->ctrlHueShift,    editor->ctrlSaturationShift, editor->ctrlLightnessShift,
        ctrlPalettePic,          ctrlLoadAPalette,        ctrlStartFromSample,         ctrlQualityReport};
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back: twelve widgets, eleven links.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    ShowWhetherEmpty();
    // An edit is passed on as paletteChanged, so listeners need not tell it from a loaded palette.
    connect(editor, &PaletteEditor::paletteEdited, this, &PaletteTab::paletteChanged);
    connect(ctrlExportPaletteAs, &QPushButton::clicked, this, &PaletteTab::ctrlExportPaletteAs_Click);
    // The button in place of the grid and the one at the top share a handler, and so the same undo
    // step.
    connect(ctrlLoadAPalette, &QPushButton::clicked, this, &PaletteTab::ctrlLoadPalette_Click);
    connect(ctrlStartFromSample, &QPushButton::clicked, this, &PaletteTab::ctrlStartFromSample_Click);
    connect(ctrlLoadPalette, &QPushButton::clicked, this, &PaletteTab::ctrlLoadPalette_Click);
    connect(ctrlGeneratePalette, &QPushButton::clicked, this, &PaletteTab::ctrlGeneratePalette_Click);
    connect(button1, &QPushButton::clicked, this, &PaletteTab::ctrlExportPalette_Click);
    connect(ctrlGenerateAll, &QPushButton::clicked, this, &PaletteTab::ctrlGenerateAll_Click);
    connect(ctrlGenerateEverything, &QLineEdit::returnPressed, this, &PaletteTab::ctrlGenerateAll_Click);
    // The state follows the box at each change of its text, including one made by ShowState.
    connect(ctrlGenerateEverything, &QLineEdit::textChanged, this,
            [](const QString& index) { g_State.index = index.toStdString(); });
    connect(ctrlQualityReport, &QPushButton::clicked, this, &PaletteTab::ctrlQualityReport_Click);
}

void PaletteTab::ctrlLoadPalette_Click()
{
    // Fade is named beside Palette because loading rebuilds the fade table too; undoing only the
    // palette would leave the two out of accord. A cancelled dialog makes no step.
    if (auto path = AskOpenPath(prompts_, {tr("Open Palette"), PaletteFilter(), CurrentFolder(), {}}))
        Step(tr("Load Palette"), {StatePart::Palette, StatePart::Fade}, [&] { LoadPaletteFile(*path); });
}

// Reads the file, settles how 6-bit levels are scaled, takes over the entries, then reports. The
// present entries are handed to the reader because a short file replaces only some of them. The
// globals change only after a successful read, so a failure keeps both the palette and the file
// name it came from.
void PaletteTab::LoadPaletteFile(const std::string& path)
{
    PaletteFileRead read = ReadPaletteFile(path, AllPaletteCodecs(), g_Palette.entries);
    // 768 bytes of levels up to 63 are taken as 6-bit VGA scaled by 255 / 63;
    // the other scaling is one answer away.
    const bool sixBit = read && read.codec == CodecNamed(AllPaletteCodecs(), "vga");
    // Declining keeps the first reading. Accepting reads the file again with the codec named
    // outright, so that detection cannot pick the first scaling again. The top level 63 becomes
    // 255 one way and 252 the other.
    if (sixBit && prompts_.Ask(tr("Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each "
                                  "level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?")
                                   .arg(QString::fromStdString(path)),
                               tr("Read x 4")))
        read = ReadPaletteFile(path, AllPaletteCodecs(), g_Palette.entries, CodecNamed(AllPaletteCodecs(), "vga4"));
    if (read) {
        g_Palette.entries = read.entries;
        g_State.paletteFile = path;
    }
    // Codecs are told apart by address. Only a game palette has its length checked; the other
    // kinds report through their notes.
    const bool game = read.codec == &GamePaletteCodec();
    // A failure the reader has already logged gets no second line and no box from here.
    if (!read && !read.errorLogged) {
        LogFailure("%s\n", read.error.c_str());
        prompts_.Error(CoreText(read.error));
    } else if (read && game) {
        WarnOfPaletteSize(prompts_, path);
    }
    QStringList notes;
    // Each note has its own line on the log, but they are gathered for a single box, so a file
    // with three notes does not raise three boxes.
    for (const std::string& note : read.notes) {
        LogWarning("%s\n", note.c_str());
        notes << CoreText(note);
    }
    // A 6-bit palette's note was the question.
    if (!notes.isEmpty() && !sixBit)
        prompts_.Warning(notes.join(QLatin1Char('\n')));
    // Reached after a failed read as well, when the entries are still the old ones.
    ctrlPalettePic->update();
    // The fade table is made from the palette, so it is brought up to date before the signal: a
    // listener then finds both in accord.
    g_Fade.UpdateTable(g_Palette);
    emit paletteChanged();
}

// Asks for the name first, since its extension decides the kind, and then for the kind if that
// leaves a choice. Cancelling either question writes nothing. The state is only read, so no undo
// step is needed.
void PaletteTab::ctrlExportPaletteAs_Click()
{
    const std::optional<std::string> path = AskSavePath(
        prompts_, {tr("Export Palette As"), PaletteFilter(), OutputFolder(), QStringLiteral("palette.gpl")});
    if (!path)
        return;
    const PaletteCodec* codec = KindToExport(*path);
    if (!codec)
        return;
    const PaletteFileWrite written = WritePaletteAs(g_Palette.entries, *codec, *path);
    if (!written.result)
        return;
    if (!written.note.empty())
        LogWarning("%s\n", written.note.c_str());
    LogPrintf("Exported palette to %s as %s\n", path->c_str(), std::string(codec->description).c_str());
}

const PaletteCodec* PaletteTab::KindToExport(const std::string& path)
{
    // Lower case, so that a name ending in .PAL finds the same codecs as one ending in .pal.
    const std::string extension = LowerExtension(path);
    std::vector<const PaletteCodec*> kinds;
    QStringList names;
    for (const PaletteCodec* codec : AllPaletteCodecs()) {
        if (codec->extension != extension)
            continue;
        // The two lists grow together: the position chosen among the names is the position of the
        // codec.
        kinds.push_back(codec);
        names << QString::fromUtf8(codec->description.data(), qsizetype(codec->description.size()));
    }
    if (kinds.empty()) {
        prompts_.Error(tr("%1: its extension names no kind of palette; end the name in one of %2.")
                           .arg(QString::fromStdString(path), PaletteExtensions()));
        return nullptr;
    }
    // With one candidate there is nothing to ask.
    if (kinds.size() == 1)
        return kinds.front();
    // .pal, .act and .vga each name two kinds.
    const std::optional<int> chosen =
        prompts_.Choose(tr("Which kind of %1 file is %2 to be?")
                            .arg(QString::fromStdString(extension), QFileInfo(QString::fromStdString(path)).fileName()),
                        names);
    // A cancelled choice gives null without a message, which the caller takes as the end of the
    // export.
    return chosen ? kinds[std::size_t(*chosen)] : nullptr;
}

void PaletteTab::ctrlStartFromSample_Click()
{
    // Ghost and Cliff belong to the step because startedFromSample is emitted inside it: tables
    // made in answer are undone together with the palette.
    Step(tr("Start from a Sample Palette"), {StatePart::Palette, StatePart::Fade, StatePart::Ghost, StatePart::Cliff},
         [this] {
             g_Palette.entries = SamplePaletteOfRamps();
             // These colours come from no file, so a name left here would be shown as their source
             // in the quality report.
             g_State.paletteFile.clear();
             ctrlPalettePic->update();
             g_Fade.UpdateTable(g_Palette);
             // The general signal goes first, so the listeners of startedFromSample run after
             // those of the palette change.
             emit paletteChanged();
             emit startedFromSample();
         });
}

// Called on building, after a palette change and whenever the state is shown again, so that
// undoing back to an empty palette brings the offers back.
void PaletteTab::ShowWhetherEmpty()
{
    const bool empty = IsEmptyPalette();
    ctrlPalettePic->setVisible(!empty);
    ctrlLoadAPalette->setVisible(empty);
    ctrlStartFromSample->setVisible(empty);
}

void PaletteTab::ctrlGeneratePalette_Click()
{
    if (auto path = AskSavePath(prompts_, {tr("Save Palette"), tr("Data") + QStringLiteral("|*.dat"), OutputFolder(),
                                           QStringLiteral("pal0-")}))
        (void)GeneratePalette(g_Palette, *path);
}

void PaletteTab::ctrlExportPalette_Click()
{
    (void)g_Palette.Export();
}

void PaletteTab::ctrlGenerateAll_Click()
{
    // The opacity is read once and kept in the request; the checks, the writing and the signal at
    // the end all use that value.
    EverythingRequest request{NativePath(ctrlGenerateEverything->text()), WindowOutputFolder(), GhostOpacity()};
    if (const Outcome<> checked = CheckIndex(request.index); !checked) {
        prompts_.Error(CoreText(checked.Message()));
        return;
    }
    // Asked before anything is written, so that Cancel leaves every file as it was.
    const std::vector<EverythingProblem> problems = EverythingProblems(request, Facts());
    // The order counts: FollowAllowed may set followLinks in the request before
    // ExistingEverythingFiles reads it, and the first refusal spares the user the remaining
    // questions.
    if (!FollowAllowed(request) || !GenerateAnyway(problems, request.index) ||
        !ReplaceAllowed(ExistingEverythingFiles(request)))
        return;
    // A work folder removed since the start is made again, as the command
    // line makes the folder it writes into.
    CreateWorkFolders();
    const Outcome<EverythingWritten> outcome =
        GenerateEverything(request, [this](const std::string& warning) { prompts_.Warning(CoreText(warning)); });
    if (!outcome) {
        prompts_.Error(CoreText(outcome.Message()) + tr("; nothing was written."));
        return;
    }
    // Sent only after a success, so listeners never mark tables as generated when the run failed.
    emit everythingGenerated(request.opacity);
    LogPrintf("%s\n", WrittenFilesLine(WorkFolderShown(kOutputFolder), outcome.Value().files).c_str());
    // The problems the user accepted are logged after the files, leaving a record of what was
    // known to be amiss.
    for (const EverythingProblem& problem : problems)
        LogWarning("%s\n", ProblemLine(problem).c_str());
}

// Starts from what the other tabs report, or from defaults while tableFacts is not set, and adds
// the palette's file. The byte count is filled in only for an existing file with the game
// palette's extension; a palette from a .png, say, leaves it as it was.
EverythingFacts PaletteTab::Facts() const
{
    EverythingFacts facts = tableFacts ? tableFacts() : EverythingFacts{};
    const std::string& paletteFile = g_State.paletteFile;
    facts.paletteFile = paletteFile;
    // Only a game palette's length can be wrong.
    if (const QFileInfo file(QString::fromStdString(paletteFile));
        LowerExtension(paletteFile) == GamePaletteCodec().extension && file.isFile())
        facts.paletteFileBytes = static_cast<std::uint64_t>(file.size());
    return facts;
}

// An empty list passes without a question. Otherwise all the problems share one box, so a single
// answer covers the lot.
bool PaletteTab::GenerateAnyway(const std::vector<EverythingProblem>& problems, const std::string& index)
{
    if (problems.empty())
        return true;
    QStringList lines;
    for (const EverythingProblem& problem : problems)
        lines << CoreText(ProblemLine(problem));
    return prompts_.Ask(tr("These files of index %1 would not be what you want:\n\n%2\n\nGenerate them "
                           "anyway?")
                            .arg(QString::fromStdString(index), lines.join(QLatin1Char('\n'))),
                        tr("Generate anyway"));
}

// One obstacle that cannot be followed ends the run at once, even when others before it could be.
// The followable ones are collected into one question, whose answer is stored in the request
// because the writing needs it as well.
bool PaletteTab::FollowAllowed(EverythingRequest& request)
{
    const std::vector<OutputObstacle> obstacles = OutputObstacles(request);
    QStringList lines;
    for (const OutputObstacle& obstacle : obstacles) {
        if (!obstacle.followable) {
            prompts_.Error(CoreText(ObstacleRefusal(obstacle)) + tr("; nothing was written."));
            return false;
        }
        lines << CoreText(ObstacleRefusal(obstacle));
    }
    if (lines.isEmpty())
        return true;
    request.followLinks =
        prompts_.Ask(tr("Generate everything writes only files of their own inside %1, "
                        "but here:\n\n%2\n\nWrite through them, replacing what they "
                        "lead to?")
                         .arg(QString::fromStdString(WorkFolderShown(kOutputFolder)), lines.join(QLatin1Char('\n'))),
                     tr("Follow links"));
    return request.followLinks;
}

// Files that do not exist yet raise no question; the others are named together, with their count.
bool PaletteTab::ReplaceAllowed(const std::vector<std::string>& existing)
{
    if (existing.empty())
        return true;
    QStringList names;
    for (const std::string& name : existing)
        names << QString::fromStdString(name);
    return prompts_.Ask(
        tr("%1 of these files are in %2 already: %3. Replace them?")
            .arg(existing.size())
            .arg(QString::fromStdString(WorkFolderShown(kOutputFolder)), names.join(QStringLiteral(", "))),
        tr("Replace"));
}

void PaletteTab::ctrlQualityReport_Click()
{
    // A sample palette has no file, so the report then names only the window as its source.
    const std::string name = g_State.paletteFile.empty() ? "the window's palette"
                                                         : "the window's palette, loaded from " + g_State.paletteFile;
    prompts_.ShowText(tr("Quality Report"), WindowQualityReport(GhostOpacity(), name));
}

// Until ghostOpacity is set, the default stands in, so the report, the check line and the
// generator can ask at any time.
std::uint8_t PaletteTab::GhostOpacity() const
{
    return ghostOpacity ? ghostOpacity() : kDefaultGhostOpacity;
}

QString PaletteTab::Takes() const
{
    return tr("a palette file (%1)").arg(PaletteExtensions());
}

// Any file: what it holds decides, and a refusal names it.
QString PaletteTab::DropFile(const QString& path)
{
    // LoadPaletteFile shows its own errors and warnings, which leaves no text to hand back.
    LoadPaletteFile(NativePath(path));
    return {};
}

// A change can turn an empty palette into a filled one or back, so the offers are judged again
// here, along with the editor's marks and usage line.
void PaletteTab::AfterPaletteChange()
{
    ctrlPaletteCheck->RefreshLater();
    ShowWhetherEmpty();
    editor->ShowState();
}

void PaletteTab::ShowState()
{
    ShowWhetherEmpty();
    editor->ShowState();
    const QString index = QString::fromStdString(g_State.index);
    // Setting the text moves the cursor to its end, which would disturb someone typing in the
    // middle, so equal text is left alone.
    if (ctrlGenerateEverything->text() != index)
        ctrlGenerateEverything->setText(index);
}
