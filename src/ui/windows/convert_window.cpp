/*
 * Converts a list of pictures into the current palette, or remaps indexed ones to it, and previews
 * the first of them. ShowPreview and the run both go through MakeMatch and Make, so the preview
 * shows what a run would produce with the same settings. A run lives in batch_:
 * ctrlConvertRun_Click fills it, a timer calls Step for one picture at a time, and EndBatch drops
 * it. While batch_ is set, ShowEnabled locks the settings, which Step reads anew from the controls
 * for each picture.
 */
#include "ui/windows/convert_window.h"

#include "analysis/lab_match.h"
#include "app/globals.h"
#include "base/log.h"
#include "base/platform.h"
#include "imageio/image_file_decoder.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <set>

namespace {

// Bounds the scaled pixmap and sizes the two labels alike, so a preview fits its label exactly on
// the longer side.
constexpr int kPreviewSide = 256;

const char* const kFormatTexts[] = {QT_TRANSLATE_NOOP("ConvertWindow", "8-bit BMP"),
                                    QT_TRANSLATE_NOOP("ConvertWindow", "8-bit PNG"),
                                    QT_TRANSLATE_NOOP("ConvertWindow", "Raw indices")};
// Runs parallel to kFormatTexts: the index chosen in the box picks the value here, so both lists
// must keep one order.
constexpr PictureFormat kFormats[] = {PictureFormat::Bmp, PictureFormat::Png, PictureFormat::Raw};
const char* const kDitherTexts[] = {
    QT_TRANSLATE_NOOP("ConvertWindow", "None"), QT_TRANSLATE_NOOP("ConvertWindow", "Floyd-Steinberg"),
    QT_TRANSLATE_NOOP("ConvertWindow", "Bayer 4 x 4"), QT_TRANSLATE_NOOP("ConvertWindow", "Bayer 8 x 8")};
// Parallel to kDitherTexts in the same way: row 2, "Bayer 4 x 4", gives Dither::Bayer4.
constexpr Dither kDithers[] = {Dither::None, Dither::FloydSteinberg, Dither::Bayer4, Dither::Bayer8};

QComboBox* MakeChoice(QWidget* parent, const char* name, std::initializer_list<const char*> texts)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char* text : texts)
        box->addItem(QCoreApplication::translate("ConvertWindow", text));
    return box;
}

QPixmap PreviewOf(const QImage& image)
{
    if (image.isNull())
        return {};
    // Fast scaling repeats or drops pixels and blends none, so the preview shows no colour the
    // picture lacks. A picture of 512 x 128 becomes 256 x 64, and one of 16 x 16 grows to 256 x
    // 256.
    return QPixmap::fromImage(image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::FastTransformation));
}

QImage QImageOf(const IndexedPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const RGB& colour : picture.colours)
        table.push_back(qRgb(colour.r, colour.g, colour.b));
    // Fills the table up to 256 colours, so that any index byte has one even if the picture brings
    // fewer.
    while (table.size() < 256)
        table.push_back(qRgb(0, 0, 0));
    image.setColorTable(table);
    // Copied row by row because QImage pads its lines to four bytes: a row 5 pixels wide takes 8.
    // The cast makes the offset wide enough for large pictures, where int could overflow.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.indices.begin() + std::ptrdiff_t(y) * picture.width, picture.width, image.scanLine(y));
    return image;
}

QImage QImageOf(const Image& picture)
{
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    // The pixels go over unchanged, so they have to be laid out as QRgb is, with alpha in the top
    // byte.
    for (int y = 0; y < picture.Height(); ++y)
        std::copy_n(picture.Pixels().begin() + std::ptrdiff_t(y) * picture.Width(), picture.Width(),
                    reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // Compares the files themselves, so two spellings of one path or a link to it match. An output
    // that does not exist yet gives false, and the error code keeps that from throwing.
    return std::filesystem::equivalent(PathFromNarrow(a), PathFromNarrow(b), error);
}

} // namespace

// The pictures of a run, where it stands and what it came to.
struct ConvertWindow::Batch {
    // A copy of the list taken at the start, in the order of its rows.
    std::vector<std::string> inputs;
    // Built once for the whole run, so the pictures are matched by the same rule and the same
    // allowed entries.
    std::unique_ptr<ColourMatch> match;
    // Index of the picture to take next, and so also the number already taken. Between two steps
    // it equals written plus failed.
    std::size_t next = 0;
    std::size_t written = 0;
    std::size_t failed = 0;
    bool cancelled = false;
    // The output paths this run has dealt with, by which Step notices two pictures that lead to
    // one file.
    std::set<std::string> outputs;
};

ConvertWindow::ConvertWindow(Prompts& prompts, QWidget* parent) : QWidget(parent, Qt::Window), prompts_(prompts)
{
    setObjectName(QStringLiteral("ConvertWindow"));
    setWindowTitle(tr("Convert Pictures"));
    auto* columns = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    // The order matters: SetTask and CurrentTask take row 0 for Convert and row 1 for Remap.
    ctrlConvertTask = MakeChoice(this, "ctrlConvertTask",
                                 {QT_TRANSLATE_NOOP("ConvertWindow", "Convert pictures into the palette"),
                                  QT_TRANSLATE_NOOP("ConvertWindow", "Remap indexed pictures to the palette")});
    left->addWidget(ctrlConvertTask);
    auto* listButtons = new QHBoxLayout;
    ctrlConvertAdd = MakeButton(this, "ctrlConvertAdd", tr("Add Pictures…"));
    ctrlConvertClear = MakeButton(this, "ctrlConvertClear", tr("Clear List"));
    listButtons->addWidget(ctrlConvertAdd);
    listButtons->addWidget(ctrlConvertClear);
    left->addLayout(listButtons);
    ctrlConvertList = new QListWidget(this);
    ctrlConvertList->setObjectName(QStringLiteral("ctrlConvertList"));
    left->addWidget(ctrlConvertList, 1);
    auto* form = new QFormLayout;
    ctrlConvertFormat = MakeChoice(this, "ctrlConvertFormat", {kFormatTexts[0], kFormatTexts[1], kFormatTexts[2]});
    form->addRow(tr("Format:"), ctrlConvertFormat);
    // MakeMatch takes row 1 for CIEDE2000 and anything else for RGB distance.
    ctrlConvertMatch = MakeChoice(this, "ctrlConvertMatch",
                                  {QT_TRANSLATE_NOOP("ConvertWindow", "Nearest by RGB distance"),
                                   QT_TRANSLATE_NOOP("ConvertWindow", "Nearest by CIEDE2000")});
    form->addRow(tr("Match:"), ctrlConvertMatch);
    ctrlConvertDither =
        MakeChoice(this, "ctrlConvertDither", {kDitherTexts[0], kDitherTexts[1], kDitherTexts[2], kDitherTexts[3]});
    form->addRow(tr("Dither:"), ctrlConvertDither);
    ctrlConvertStrength = new QSpinBox(this);
    ctrlConvertStrength->setObjectName(QStringLiteral("ctrlConvertStrength"));
    ctrlConvertStrength->setRange(0, 100);
    ctrlConvertStrength->setValue(100);
    ctrlConvertStrength->setSuffix(QStringLiteral(" %"));
    form->addRow(tr("Strength:"), ctrlConvertStrength);
    ctrlConvertExclude = new QLineEdit(this);
    ctrlConvertExclude->setObjectName(QStringLiteral("ctrlConvertExclude"));
    ctrlConvertExclude->setPlaceholderText(QStringLiteral("224-239,255"));
    form->addRow(tr("Keep out entries:"), ctrlConvertExclude);
    auto* transparent = new QHBoxLayout;
    ctrlConvertTransparent = MakeCheckBox(this, "ctrlConvertTransparent", tr("Transparent pixels become entry"));
    ctrlConvertTransparentIndex = new QSpinBox(this);
    ctrlConvertTransparentIndex->setObjectName(QStringLiteral("ctrlConvertTransparentIndex"));
    // Keeps the value within a byte, which Choices casts it to.
    ctrlConvertTransparentIndex->setRange(0, 255);
    transparent->addWidget(ctrlConvertTransparent);
    transparent->addWidget(ctrlConvertTransparentIndex);
    form->addRow(transparent);
    left->addLayout(form);
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* views = new QHBoxLayout;
    ctrlConvertBefore = MakeLabel(this, "ctrlConvertBefore", {});
    ctrlConvertAfter = MakeLabel(this, "ctrlConvertAfter", {});
    for (QLabel* view : {ctrlConvertBefore, ctrlConvertAfter}) {
        view->setFixedSize(kPreviewSide, kPreviewSide);
        view->setAlignment(Qt::AlignCenter);
        views->addWidget(view);
    }
    right->addLayout(views);
    ctrlConvertStatus = MakeLabel(this, "ctrlConvertStatus", {});
    ctrlConvertStatus->setWordWrap(true);
    right->addWidget(ctrlConvertStatus);
    right->addStretch(1);
    ctrlConvertProgress = new QProgressBar(this);
    ctrlConvertProgress->setObjectName(QStringLiteral("ctrlConvertProgress"));
    right->addWidget(ctrlConvertProgress);
    auto* runButtons = new QHBoxLayout;
    ctrlConvertRun = MakeButton(this, "ctrlConvertRun", tr("Convert"));
    ctrlConvertCancel = MakeButton(this, "ctrlConvertCancel", tr("Cancel"));
    runButtons->addStretch(1);
    runButtons->addWidget(ctrlConvertRun);
    runButtons->addWidget(ctrlConvertCancel);
    right->addLayout(runButtons);
    columns->addLayout(right);

    stepper_ = new QTimer(this);
    // Single shot with no delay: a step runs when the event loop comes round, and Step starts the
    // timer again for the next picture. Between two pictures the window can repaint and take a
    // click on Cancel.
    stepper_->setSingleShot(true);
    stepper_->setInterval(0);
    connect(stepper_, &QTimer::timeout, this, &ConvertWindow::Step);
    connect(ctrlConvertAdd, &QPushButton::clicked, this, &ConvertWindow::ctrlConvertAdd_Click);
    connect(ctrlConvertClear, &QPushButton::clicked, this, [this] {
        ctrlConvertList->clear();
        ShowPreview();
    });
    connect(ctrlConvertRun, &QPushButton::clicked, this, &ConvertWindow::ctrlConvertRun_Click);
    connect(ctrlConvertCancel, &QPushButton::clicked, this, &ConvertWindow::ctrlConvertCancel_Click);
    // Connected after the boxes are filled, since adding the first item already changes the
    // current index and would call these handlers too early.
    connect(ctrlConvertTask, &QComboBox::currentIndexChanged, this, [this] {
        ctrlConvertRun->setText(CurrentTask() == Task::Convert ? tr("Convert") : tr("Remap"));
        ShowPreview();
        ShowEnabled(); // a remapped picture keeps its own format
    });
    for (QComboBox* box : {ctrlConvertFormat, ctrlConvertMatch, ctrlConvertDither})
        connect(box, &QComboBox::currentIndexChanged, this, &ConvertWindow::ShowPreview);
    for (QSpinBox* box : {ctrlConvertStrength, ctrlConvertTransparentIndex})
        connect(box, &QSpinBox::valueChanged, this, &ConvertWindow::ShowPreview);
    connect(ctrlConvertTransparent, &QCheckBox::toggled, this, &ConvertWindow::ShowPreview);
    // Waits for Enter or the loss of focus; on each keystroke a half-typed "224-" would be judged
    // as it stands.
    connect(ctrlConvertExclude, &QLineEdit::editingFinished, this, &ConvertWindow::ShowPreview);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        // During a run Escape cancels and leaves the window open; a second press after the run has
        // ended closes it.
        if (Running())
            ctrlConvertCancel_Click();
        else
            close();
    });
    GiveAccessKeys(this);
    ShowEnabled();
}

// Defined here because destroying batch_ needs the full Batch, which is declared in this file.
ConvertWindow::~ConvertWindow() = default;

bool ConvertWindow::Running() const
{
    return batch_ != nullptr;
}

void ConvertWindow::SetTask(Task task)
{
    // A change of row sets off the handler connected in the constructor, which renews the caption,
    // the preview and the enabled controls. Setting the row already chosen does nothing.
    ctrlConvertTask->setCurrentIndex(task == Task::Convert ? 0 : 1);
}

ConvertWindow::Task ConvertWindow::CurrentTask() const
{
    return ctrlConvertTask->currentIndex() == 0 ? Task::Convert : Task::Remap;
}

void ConvertWindow::ctrlConvertAdd_Click()
{
    const std::optional<QStringList> chosen = prompts_.OpenFiles(
        {tr("Add Pictures"), tr("Pictures") + QStringLiteral("|*.bmp *.png *.gif *.jpg *.tga"), CurrentFolder(), {}});
    if (!chosen)
        return;
    // A file already listed under the same text is skipped, so adding the same selection twice
    // leaves one row for each file.
    for (const QString& file : *chosen)
        if (!file.isEmpty() && ctrlConvertList->findItems(file, Qt::MatchExactly).isEmpty())
            ctrlConvertList->addItem(file);
    ShowPreview();
    ShowEnabled();
}

std::vector<std::string> ConvertWindow::Inputs() const
{
    std::vector<std::string> inputs;
    inputs.reserve(static_cast<std::size_t>(ctrlConvertList->count()));
    for (int row = 0; row < ctrlConvertList->count(); ++row)
        inputs.push_back(NativePath(ctrlConvertList->item(row)->text()));
    return inputs;
}

// Starts from the full palette and takes entries away: those the user keeps out, then the
// transparent one. With entry 0 for transparency, an opaque black pixel goes to another dark
// entry, and so entry 0 in the result stands for transparent pixels alone. Text that cannot be
// read and an empty remainder come back as refusals for the caller to show.
Outcome<std::unique_ptr<ColourMatch>> ConvertWindow::MakeMatch() const
{
    EntrySet allowed = EveryEntry();
    const std::string excluded = ctrlConvertExclude->text().trimmed().toStdString();
    if (!excluded.empty()) {
        const std::optional<EntrySet> entries = EntriesOfRanges(excluded);
        if (!entries)
            return Refusal{tr("\"%1\" names no entries: give indices and ranges such as 224-239,255.")
                               .arg(QString::fromStdString(excluded))
                               .toStdString()};
        allowed &= ~*entries;
    }
    // Only a conversion meets transparent pixels; remapped art keeps its own.
    if (const std::optional<std::uint8_t> transparent = Choices().transparent;
        CurrentTask() == Task::Convert && transparent)
        allowed.reset(*transparent);
    // Can also happen without excluding the whole palette: if the ranges leave just entry 7 and 7
    // is the transparent one, nothing remains.
    if (allowed.none())
        return Refusal{tr("Every entry is kept out: nothing is left to put the pictures into.").toStdString()};
    if (ctrlConvertMatch->currentIndex() == 1)
        return std::unique_ptr<ColourMatch>(std::make_unique<NearestLabMatch>(g_Palette.entries, allowed));
    return std::unique_ptr<ColourMatch>(std::make_unique<NearestRgbMatch>(g_Palette.entries, allowed));
}

ConversionChoices ConvertWindow::Choices() const
{
    ConversionChoices choices;
    // A box without a selection reports -1, which max turns into the first row.
    choices.dither = kDithers[std::max(0, ctrlConvertDither->currentIndex())];
    // The box counts in percent and the conversion in fractions: 75 % becomes 0.75.
    choices.strength = ctrlConvertStrength->value() / 100.0;
    if (ctrlConvertTransparent->isChecked())
        choices.transparent = static_cast<std::uint8_t>(ctrlConvertTransparentIndex->value());
    return choices;
}

PictureFormat ConvertWindow::OutputFormat(const std::string& input) const
{
    // A remapped picture keeps the format of its input, whatever the greyed format box shows.
    if (CurrentTask() == Task::Remap)
        return RemappedFormat(input);
    return kFormats[std::max(0, ctrlConvertFormat->currentIndex())];
}

std::string ConvertWindow::OutputOf(const std::string& input) const
{
    // Joined without a separator, so the folder has to come with one at its end. The name depends
    // on the task and format chosen now, which stay put during a run because the controls are
    // locked.
    return NativePath(OutputFolder()) + ConvertedName(input, OutputFormat(input));
}

PictureConversion ConvertWindow::Make(const std::string& input, const ColourMatch& match) const
{
    if (CurrentTask() == Task::Convert)
        return ConvertPictureFile(input, match, Choices(), "tick \"Transparent pixels become entry\" to give them one");
    PictureConversion read = ReadIndexedPicture(input);
    // A picture that could not be read is handed back as it is, and its message reaches the status
    // line or the log.
    if (!read)
        return read;
    // Works on the palette, not on pixels: one index of the picture gets one new entry wherever it
    // appears. The picture is moved from only in the next statement, after its colours have been
    // read here.
    const PaletteTranslation translation = TranslatePalette(PaletteOfPicture(read.Value()), match);
    return MovedToPalette(std::move(read).Value(), translation, g_Palette.entries);
}

void ConvertWindow::ShowPreview()
{
    ctrlConvertBefore->clear();
    ctrlConvertAfter->clear();
    const std::vector<std::string> inputs = Inputs();
    // A run leaves the previews empty; it would otherwise compete with Step for the same work.
    if (inputs.empty() || Running())
        return;
    // Made first but checked after the left view is drawn, so a mistyped range still shows the
    // picture beside its message.
    const Outcome<std::unique_ptr<ColourMatch>> match = MakeMatch();
    if (CurrentTask() == Task::Convert) {
        const ImageFileOutcome decoded = DecodeImageFile(inputs.front());
        if (decoded)
            ctrlConvertBefore->setPixmap(PreviewOf(QImageOf(*decoded.Value())));
    } else if (const PictureConversion read = ReadIndexedPicture(inputs.front()); read) {
        ctrlConvertBefore->setPixmap(PreviewOf(QImageOf(read.Value())));
    }
    if (!match) {
        ctrlConvertStatus->setText(QString::fromStdString(match.Message()));
        return;
    }
    const PictureConversion made = Make(inputs.front(), *match.Value());
    // Success clears the line, so an earlier complaint does not outlive its cause.
    ctrlConvertStatus->setText(made ? QString() : CoreText(made.Message()));
    if (made)
        ctrlConvertAfter->setPixmap(PreviewOf(QImageOf(made.Value())));
}

void ConvertWindow::ShowEnabled()
{
    const bool running = Running();
    ctrlConvertCancel->setEnabled(running);
    ctrlConvertRun->setEnabled(!running && ctrlConvertList->count() > 0);
    // The loop after this one narrows what this one enables, so their order counts. With Remap
    // chosen and no run going, the match and the kept out entries stay usable while the format and
    // dithering are grey.
    for (QWidget* control : std::initializer_list<QWidget*>{
             ctrlConvertTask, ctrlConvertAdd, ctrlConvertClear, ctrlConvertFormat, ctrlConvertMatch, ctrlConvertDither,
             ctrlConvertStrength, ctrlConvertExclude, ctrlConvertTransparent, ctrlConvertTransparentIndex})
        control->setEnabled(!running);
    // A remap moves indices: it neither dithers nor meets transparent pixels,
    // and each picture keeps its format.
    for (QWidget* control : std::initializer_list<QWidget*>{ctrlConvertFormat, ctrlConvertDither, ctrlConvertStrength,
                                                            ctrlConvertTransparent, ctrlConvertTransparentIndex})
        control->setEnabled(!running && CurrentTask() == Task::Convert);
}

void ConvertWindow::ctrlConvertRun_Click()
{
    if (Running() || ctrlConvertList->count() == 0)
        return;
    Outcome<std::unique_ptr<ColourMatch>> match = MakeMatch();
    if (!match) {
        prompts_.Error(QString::fromStdString(match.Message()));
        return;
    }
    // Kept in a local until the user has agreed to replace files. Returning before that leaves
    // batch_ null and the window idle.
    auto batch = std::make_unique<Batch>();
    batch->match = std::move(match).Value();
    batch->inputs = Inputs();
    QStringList replaced;
    // Asks once for the whole run, naming the files, instead of stopping at each picture.
    for (const std::string& input : batch->inputs)
        if (std::filesystem::exists(PathFromNarrow(OutputOf(input))))
            replaced.push_back(QString::fromStdString(ConvertedName(input, OutputFormat(input))));
    if (!replaced.isEmpty() &&
        !prompts_.Ask(tr("output-files already holds %1. Replace?").arg(replaced.join(QStringLiteral(", "))),
                      tr("Replace")))
        return;
    // From here Running() is true, so ShowEnabled below locks the settings and enables Cancel.
    batch_ = std::move(batch);
    ctrlConvertProgress->setRange(0, int(batch_->inputs.size()));
    ctrlConvertProgress->setValue(0);
    ShowEnabled();
    stepper_->start();
}

void ConvertWindow::ctrlConvertCancel_Click()
{
    // Only raises a flag. The picture in hand is finished, and the next Step ends the run.
    if (batch_)
        batch_->cancelled = true;
}

void ConvertWindow::Step()
{
    if (!batch_)
        return;
    // EndBatch destroys what this refers to, so nothing may use batch after that call; its
    // arguments are worked out before it.
    Batch& batch = *batch_;
    if (batch.cancelled) {
        EndBatch(tr("Cancelled after %1 of %2 pictures.").arg(batch.next).arg(batch.inputs.size()));
        return;
    }
    // Counted up at once, so next includes this picture in the progress bar and in the test for
    // the end below.
    const std::string& input = batch.inputs[batch.next++];
    const std::string output = OutputOf(input);
    std::string problem;
    // Checked before anything is written, as the second picture would otherwise replace the result
    // of the first without a word.
    if (batch.outputs.count(output)) {
        problem = input + ": its output " + output + " is written for another picture already";
    } else if (SameFile(input, output)) {
        problem = input + ": its output " + output + " is the picture itself";
    } else {
        const PictureConversion made = Make(input, *batch.match);
        problem = made ? std::string() : made.Message();
        if (made) {
            const FileResult written = WriteIndexedPictureFile(made.Value(), OutputFormat(input), output);
            problem = written ? std::string() : CouldNotWriteLine(written);
        }
    }
    batch.outputs.insert(output);
    if (problem.empty()) {
        ++batch.written;
        LogPrintf("%s %s to %s\n", CurrentTask() == Task::Convert ? "Converted" : "Remapped", input.c_str(),
                  output.c_str());
    } else {
        // A failure is logged and counted, and the run goes on with the next picture.
        ++batch.failed;
        LogFailure("%s\n", problem.c_str());
    }
    ctrlConvertProgress->setValue(int(batch.next));
    if (batch.next < batch.inputs.size()) {
        stepper_->start();
        return;
    }
    // With five pictures and one failure this reads "Wrote 4 of 5 pictures into output-files; the
    // log names those that failed."
    EndBatch(tr("Wrote %1 of %2 pictures into output-files%3.")
                 .arg(batch.written)
                 .arg(batch.inputs.size())
                 .arg(batch.failed ? tr("; the log names those that failed") : QString()));
}

void ConvertWindow::EndBatch(const QString& status)
{
    // Read before the batch is dropped. The reset has to come before ShowEnabled, which asks
    // Running() and would keep the controls locked. The error box comes last, when the window is
    // idle again and batchEnded has been sent; a cancelled run with failures shows it too.
    const bool failed = batch_->failed > 0;
    batch_.reset();
    ctrlConvertStatus->setText(status);
    ShowEnabled();
    emit batchEnded();
    if (failed)
        prompts_.Error(status);
}
