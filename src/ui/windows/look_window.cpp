/*
 * Shows a picture as it looks in the current palette with up to three layers over it: a fade
 * level, a ghosted shape and an alpha disc. The loaded pictures are kept beside their remapped
 * index versions; Layers() turns the controls into a description of the layers, ComposeLook
 * applies it to the scene, and ToQImage looks the colours up only for painting or PNG export.
 * Changes to the controls end in Redraw, which refreshes the texts and queues the repaint. The
 * palette and tables are globals that change outside this window, so while it is visible a timer
 * compares them with a snapshot and rebuilds what depends on them.
 */
#include "ui/windows/look_window.h"

#include "app/globals.h"
#include "bmp/bmp_writer.h"
#include "imageio/image_file_decoder.h"
#include "palette/colour_search.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/sharp_drawing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How often the window looks for changes made in the main window.
constexpr int kFollowMilliseconds = 150;
constexpr int kStripHeight = 96;
constexpr int kStripGap = 4;

// The picture shown when none was chosen: the BigFade bitmap, as much of it
// as the preview takes, or the built-in scene.
std::shared_ptr<const Image> DefaultScene()
{
    // Without a bitmap there is still a scene, so scenePicture_ is never null once the constructor
    // is done.
    if (!g_BigFadeBitmap)
        return std::make_shared<Image>(BuiltInScene());
    const Image& bitmap = *g_BigFadeBitmap;
    // A copy of the top left corner, never padded: a side shorter than kLookMaxSide keeps its
    // length. Being a copy, it stays valid when the global bitmap is replaced.
    auto cropped =
        std::make_shared<Image>(std::min(bitmap.Width(), kLookMaxSide), std::min(bitmap.Height(), kLookMaxSide));
    for (int y = 0; y < cropped->Height(); ++y)
        for (int x = 0; x < cropped->Width(); ++x)
            cropped->SetPixel(x, y, bitmap.Pixel(x, y));
    return cropped;
}

QImage ToQImage(const IndexImage& shown, const PaletteEntries& palette)
{
    // RGB32 stores each pixel as one 32-bit QRgb, which is what lets the loop write whole pixels
    // through the row pointer. Another format would need another way of writing.
    QImage image(shown.width, shown.height, QImage::Format_RGB32);
    for (int y = 0; y < shown.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* indices = shown.indices.data() + shown.Offset(0, y);
        for (int x = 0; x < shown.width; ++x) {
            const RGB& c = palette[indices[x]];
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

// Every step-th pixel of every step-th row.
IndexImage Reduced(const IndexImage& scene, int step)
{
    // The sides are rounded up to match the number of pixels the loops visit: width 10 at step 4
    // gives (10 + 3) / 4 = 3, for x = 0, 4 and 8. The step must be at least 1.
    IndexImage reduced{(scene.width + step - 1) / step, (scene.height + step - 1) / step, {}, {}};
    for (int y = 0; y < scene.height; y += step)
        for (int x = 0; x < scene.width; x += step)
            reduced.indices.push_back(scene.At(x, y));
    // One cover for each index, so the two vectors keep the same length.
    reduced.covers.assign(reduced.indices.size(), 1);
    return reduced;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, const QString& accessibleName, int low, int high, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setAccessibleName(accessibleName);
    // The range goes in before the value, because setValue clamps to the range in force and a new
    // spin box only reaches 99.
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

// A pair of spin boxes for a position, in one row.
QWidget* PointRow(QWidget* parent, QSpinBox* x, QSpinBox* y)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(x);
    line->addWidget(y);
    return row;
}

bool EndsWithPng(const std::string& path)
{
    // Case does not matter, so "LOOK.PNG" is a PNG as well.
    return QString::fromStdString(path).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

// PNG through Qt, written to a temporary file beside the target and renamed
// over it, as every other file is written. Why it failed, or nothing.
std::optional<QString> WritePng(const QImage& image, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    // Each step runs only if the one before it succeeded. The target is replaced in commit()
    // alone, so a failure to open or encode leaves an existing file as it was.
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
        return std::nullopt;
    return QCoreApplication::translate("LookWindow", "Could not write %1: %2")
        .arg(QString::fromStdString(path), file.errorString());
}

// "12 (10, 20, 30)": an index with the colour the palette gives it.
QString IndexAndColour(std::uint8_t index)
{
    const RGB& colour = g_Palette.entries[index];
    return QStringLiteral("%1 (%2, %3, %4)").arg(index).arg(colour.r).arg(colour.g).arg(colour.b);
}

} // namespace

// Finds the place for a window beside another one: to its right if at least leastWidth is free
// there, else to its left, else against the right edge of the screen, where it may overlap. The
// width shrinks to the room found. For a screen of columns 0 to 1919 and a main window ending at
// column 999, 920 columns are free, so a wanted width of 1000 becomes 920, starting at column
// 1000.
QRect BesideWindow(const QRect& main, QSize wanted, int leastWidth, const QRect& screen)
{
    // The height is cut to the screen first, which keeps the lower bound of the clamp below from
    // exceeding its upper bound.
    const int height = std::min(wanted.height(), screen.height());
    // QRect::bottom() is the last row inside, hence the + 1. On a screen of rows 0 to 1039, a
    // window 720 high beside one whose top is at 500 moves up to 320, so that it ends at the last
    // row.
    const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);
    const int rightRoom = screen.right() - main.right();
    const int leftRoom = main.left() - screen.left();
    if (rightRoom >= leastWidth)
        return {main.right() + 1, top, std::min(wanted.width(), rightRoom), height};
    if (leftRoom >= leastWidth) {
        const int width = std::min(wanted.width(), leftRoom);
        return {main.left() - width, top, width, height};
    }
    const int width = std::min(wanted.width(), screen.width());
    return {screen.right() + 1 - width, top, width, height};
}

// What the picture was last drawn from, to see what changed since.
struct LookWindow::Inputs {
    // Held by value, as are the tables below, so that a later edit of the globals shows up as a
    // difference.
    PaletteEntries palette;
    std::array<std::uint8_t, kAlphaColourBytes> colours;
    FadeTable fade;
    GhostTable ghost;
    std::uint8_t opacity;
    // Only the address, compared to notice that another bitmap took its place. It is never
    // dereferenced, so it may outlive the bitmap.
    const Image* bigFade;

    static std::unique_ptr<Inputs> Now(std::uint8_t opacity)
    {
        return std::make_unique<Inputs>(Inputs{g_Palette.entries, alpha_table_colours, g_Fade.table, g_Ghost.table,
                                               opacity, g_BigFadeBitmap.get()});
    }
};

LookWindow::LookWindow(Prompts& prompts, GhostOpacity ghostOpacity, QWidget* parent)
    : QWidget(parent, Qt::Window),
      prompts_(prompts),
      ghostOpacity_(std::move(ghostOpacity)),
      alpha_(std::make_unique<AlphaTable>())
{
    setObjectName(QStringLiteral("LookWindow"));
    setWindowTitle(tr("Look"));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(BuildSceneColumn(), 1);
    auto* controls = new QVBoxLayout;
    controls->addWidget(BuildLightBox());
    controls->addWidget(BuildGhostBox());
    controls->addWidget(BuildAlphaBox());
    ctrlLookStatus = MakeLabel(this, "ctrlLookStatus", {});
    ctrlLookStatus->setWordWrap(true);
    controls->addWidget(ctrlLookStatus);
    controls->addStretch(1);
    ctrlLookExport = MakeButton(this, "ctrlLookExport", tr("Export Picture"));
    controls->addWidget(ctrlLookExport);
    ctrlLookConvert = MakeButton(this, "ctrlLookConvert", tr("Convert Pictures…"));
    controls->addWidget(ctrlLookConvert);
    columns->addLayout(controls);
    // Needs the controls of every box and the export button to exist, so it follows all the
    // building steps.
    Connect();
    GiveAccessKeys(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // FollowChanges compares against this snapshot without a null check, so it must exist before
    // the window can be shown.
    drawnFrom_ = Inputs::Now(ghostOpacity_());
    RebuildAlpha();
    // The shape comes before the scene, because UseScene centres it by the size of over_.
    UseOver(std::make_shared<Image>(BuiltInShape()));
    // Not marked as chosen, so the scene keeps following the BigFade bitmap until the user picks
    // one.
    UseScene(DefaultScene(), false);
    // Room for a 512 x 512 scene, the size of the game's sky, beside the controls.
    resize(1000, 720);
    // Left stopped here; showEvent starts it and hideEvent stops it, so a hidden window compares
    // nothing.
    follow_ = new QTimer(this);
    follow_->setInterval(kFollowMilliseconds);
    connect(follow_, &QTimer::timeout, this, &LookWindow::FollowChanges);
}

// Defined here because destroying the snapshot needs the complete Inputs type, which the header
// only declares.
LookWindow::~LookWindow() = default;

QWidget* LookWindow::BuildSceneColumn()
{
    auto* column = new QWidget(this);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    ctrlLookOpenScene = MakeButton(column, "ctrlLookOpenScene", tr("Open Picture…"));
    ctrlLookBuiltInScene = MakeButton(column, "ctrlLookBuiltInScene", tr("Built-in Scene"));
    buttons->addWidget(ctrlLookOpenScene);
    buttons->addWidget(ctrlLookBuiltInScene);
    buttons->addStretch(1);
    stack->addLayout(buttons);
    ctrlLookScroll = new QScrollArea(column);
    ctrlLookScroll->setObjectName(QStringLiteral("ctrlLookScroll"));
    ctrlLookScroll->setMinimumSize(420, 420);
    ctrlLookScroll->setAlignment(Qt::AlignCenter);
    ctrlLookPic = new PictureBox("ctrlLookPic", ctrlLookScroll);
    ctrlLookPic->SetPaintHandler([this](PictureBox& box, QPainter& painter) { PaintScene(box, painter); });
    ctrlLookPic->SetHoverHandler([this](PictureBox&, QPointF point, double ratio) {
        const std::optional<LookPoint> pixel = ScenePixelAt(point, ratio);
        return pixel ? Inspect(*pixel) : QString();
    });
    // Presses, moves and releases on the picture arrive in eventFilter and go on to MouseOnScene.
    // The hover handler above only supplies text.
    ctrlLookPic->installEventFilter(this);
    ctrlLookScroll->setWidget(ctrlLookPic);
    stack->addWidget(ctrlLookScroll, 1);
    ctrlLookInspector = MakeLabel(column, "ctrlLookInspector", QStringLiteral(" "));
    ctrlLookInspector->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stack->addWidget(ctrlLookInspector);
    ctrlLookStrip = new PictureBox("ctrlLookStrip", column);
    ctrlLookStrip->setFixedHeight(kStripHeight);
    ctrlLookStrip->SetPaintHandler([this](PictureBox& box, QPainter& painter) { PaintStrip(box, painter); });
    stack->addWidget(ctrlLookStrip);
    return column;
}

QWidget* LookWindow::BuildLightBox()
{
    auto* box = new QGroupBox(tr("Light"), this);
    auto* form = new QFormLayout(box);
    ctrlLookLight = MakeCheckBox(box, "ctrlLookLight", tr("Light through the fade table"));
    ctrlLookLight->setChecked(true);
    form->addRow(ctrlLookLight);
    // The slider's value is used as a row of the fade table, so it ends one below the number of
    // rows.
    ctrlLookLevel = MakeTrackBar(box, "ctrlLookLevel", 0, int(kFadeRows) - 1, kLookUnchangedLevel);
    ctrlLookLevel->setAccessibleName(tr("Fade level"));
    ctrlLookLevel->setTickInterval(9);
    ctrlLookLevelText = MakeLabel(box, "ctrlLookLevelText", tr("Level %1").arg(kLookUnchangedLevel));
    form->addRow(ctrlLookLevelText, ctrlLookLevel);
    return box;
}

QWidget* LookWindow::BuildGhostBox()
{
    auto* box = new QGroupBox(tr("Ghost"), this);
    auto* form = new QFormLayout(box);
    ctrlLookGhost = MakeCheckBox(box, "ctrlLookGhost", tr("Lay a picture over through the ghost table"));
    ctrlLookGhost->setChecked(true);
    form->addRow(ctrlLookGhost);
    auto* buttons = new QHBoxLayout;
    ctrlLookOpenOver = MakeButton(box, "ctrlLookOpenOver", tr("Open Shape…"));
    ctrlLookBuiltInShape = MakeButton(box, "ctrlLookBuiltInShape", tr("Built-in Shape"));
    buttons->addWidget(ctrlLookOpenOver);
    buttons->addWidget(ctrlLookBuiltInShape);
    form->addRow(buttons);
    // The position boxes, here and for the disc, allow only 0 until UseScene knows the scene's
    // size and widens them.
    ctrlLookOverX = MakeSpin(box, "ctrlLookOverX", tr("Shape left"), 0, 0, 0);
    ctrlLookOverY = MakeSpin(box, "ctrlLookOverY", tr("Shape top"), 0, 0, 0);
    form->addRow(tr("Top left (drag):"), PointRow(box, ctrlLookOverX, ctrlLookOverY));
    ctrlLookGhostOpacity = MakeLabel(box, "ctrlLookGhostOpacity", {});
    form->addRow(ctrlLookGhostOpacity);
    return box;
}

QWidget* LookWindow::BuildAlphaBox()
{
    auto* box = new QGroupBox(tr("Alpha"), this);
    auto* form = new QFormLayout(box);
    ctrlLookAlpha = MakeCheckBox(box, "ctrlLookAlpha", tr("An effect disc through the alpha table"));
    ctrlLookAlpha->setChecked(true);
    form->addRow(ctrlLookAlpha);
    // Effect colours are counted from 1, and the number is passed on to the alpha layer as shown.
    ctrlLookEffect = MakeSpin(box, "ctrlLookEffect", tr("Effect colour"), 1, kAlphaEffectColours, 1);
    ctrlLookEffect->setPrefix(QStringLiteral("#"));
    form->addRow(tr("Effect colour:"), ctrlLookEffect);
    ctrlLookAlphaLevel = MakeSpin(box, "ctrlLookAlphaLevel", tr("Effect level"), 0, kAlphaLevels - 1, 8);
    form->addRow(tr("Level:"), ctrlLookAlphaLevel);
    // Twice the longest side exceeds the diagonal of a square that size (for side 100, 200 against
    // about 141), so a disc centred in any corner can still cover the whole scene.
    ctrlLookRadius = MakeSpin(box, "ctrlLookRadius", tr("Disc radius"), 0, 2 * kLookMaxSide, 40);
    form->addRow(tr("Radius:"), ctrlLookRadius);
    ctrlLookDiscX = MakeSpin(box, "ctrlLookDiscX", tr("Disc centre x"), 0, 0, 0);
    ctrlLookDiscY = MakeSpin(box, "ctrlLookDiscY", tr("Disc centre y"), 0, 0, 0);
    form->addRow(tr("Centre (mouse):"), PointRow(box, ctrlLookDiscX, ctrlLookDiscY));
    return box;
}

void LookWindow::Connect()
{
    connect(ctrlLookOpenScene, &QPushButton::clicked, this, &LookWindow::ctrlLookOpenScene_Click);
    connect(ctrlLookBuiltInScene, &QPushButton::clicked, this, &LookWindow::ctrlLookBuiltInScene_Click);
    connect(ctrlLookOpenOver, &QPushButton::clicked, this, &LookWindow::ctrlLookOpenOver_Click);
    connect(ctrlLookBuiltInShape, &QPushButton::clicked, this, &LookWindow::ctrlLookBuiltInShape_Click);
    connect(ctrlLookExport, &QPushButton::clicked, this, &LookWindow::ctrlLookExport_Click);
    connect(ctrlLookLevel, &QSlider::valueChanged, this, [this](int level) {
        ctrlLookLevelText->setText(tr("Level %1").arg(level));
        Redraw();
    });
    for (QCheckBox* layer : {ctrlLookLight, ctrlLookGhost, ctrlLookAlpha})
        connect(layer, &QCheckBox::toggled, this, &LookWindow::Redraw);
    // A drag that changes both coordinates runs Redraw twice, but Qt merges the repaints it asks
    // for.
    for (QSpinBox* spin : {ctrlLookOverX, ctrlLookOverY, ctrlLookEffect, ctrlLookAlphaLevel, ctrlLookRadius,
                           ctrlLookDiscX, ctrlLookDiscY})
        connect(spin, &QSpinBox::valueChanged, this, &LookWindow::Redraw);
}

// Returns null both when the dialog is cancelled, which is silent, and when decoding or the size
// check fails, which has already been reported. Callers only test for null and must not report
// again.
std::shared_ptr<const Image> LookWindow::OpenPicture(const QString& title)
{
    const auto path = AskOpenPath(
        prompts_, {title, tr("Picture") + QStringLiteral("|*.bmp *.png *.gif *.jpg *.jpeg"), CurrentFolder(), {}});
    if (!path)
        return nullptr;
    const ImageFileOutcome decoded = DecodeImageFile(*path);
    if (!decoded) {
        prompts_.Error(CoreText(decoded.Message()));
        return nullptr;
    }
    const Image& picture = *decoded.Value();
    if (const Outcome<> fits = CheckLookPicture(picture.Width(), picture.Height()); !fits) {
        prompts_.Error(QString::fromStdString(*path + ": " + fits.Message()));
        return nullptr;
    }
    return decoded.Value();
}

void LookWindow::ctrlLookOpenScene_Click()
{
    // Marked as chosen, so a later change of the BigFade bitmap no longer replaces it.
    if (auto picture = OpenPicture(tr("Open Picture")))
        UseScene(std::move(picture), true);
}

void LookWindow::ctrlLookBuiltInScene_Click()
{
    // Counts as chosen too, unlike the same scene when DefaultScene falls back to it.
    UseScene(std::make_shared<Image>(BuiltInScene()), true);
}

void LookWindow::ctrlLookOpenOver_Click()
{
    auto picture = OpenPicture(tr("Open Shape"));
    if (!picture)
        return;
    // Carries the sides but no pixels: the fit is tested before any remapping, and a refused shape
    // leaves the current one in place.
    const IndexImage size{picture->Width(), picture->Height(), {}, {}};
    if (const Outcome<> fits = CheckLookLayers(scene_, {{}, LookGhost{&g_Ghost.table, &size, {0, 0}}, {}}); !fits) {
        prompts_.Error(CoreText(fits.Message()));
        return;
    }
    UseOver(std::move(picture));
}

void LookWindow::ctrlLookBuiltInShape_Click()
{
    UseOver(std::make_shared<Image>(BuiltInShape()));
}

void LookWindow::ctrlLookExport_Click()
{
    // A bare name gets the last pattern's extension: a BMP unless .png is typed.
    const auto path = AskSavePath(prompts_, {tr("Export Picture"), tr("Picture") + QStringLiteral("|*.png *.bmp"),
                                             OutputFolder(), QStringLiteral("look.bmp")});
    if (!path)
        return;
    // Composed after the dialog has closed, so the file shows the controls and tables as they are
    // at that moment.
    const IndexImage shown = Shown();
    // The PNG is written from looked-up colours and does not keep the palette indices. Any other
    // extension is written as a BMP.
    if (EndsWithPng(*path)) {
        if (const auto failure = WritePng(ToQImage(shown, g_Palette.entries), *path))
            prompts_.Error(*failure);
        return;
    }
    const FileResult written = WriteImageAsBmp(LookPicture(shown, g_Palette), *path);
    if (!written)
        prompts_.Error(CoreText(CouldNotWriteLine(written)));
}

// Makes a picture the scene, centres the shape on it and puts the disc a third of the way in.
// chosen tells FollowChanges whether it may replace this scene with the BigFade bitmap.
void LookWindow::UseScene(std::shared_ptr<const Image> picture, bool chosen)
{
    scenePicture_ = std::move(picture);
    sceneChosen_ = chosen;
    scene_ = RemapToPalette(*scenePicture_, g_Palette);
    // The pixel last inspected may lie outside the new scene, and Redraw would trace it.
    inspected_.reset();
    ctrlLookPic->setFixedSize(scene_.width, scene_.height);
    // Without the blockers each new maximum or value could run Redraw with positions half moved to
    // the new scene. The one call at the end replaces them all.
    const QSignalBlocker blockX(ctrlLookOverX), blockY(ctrlLookOverY), blockDiscX(ctrlLookDiscX),
        blockDiscY(ctrlLookDiscY);
    // The maxima must be set before the values, which would otherwise be clamped to the previous
    // scene's size.
    for (QSpinBox* x : {ctrlLookOverX, ctrlLookDiscX})
        x->setMaximum(scene_.width - 1);
    for (QSpinBox* y : {ctrlLookOverY, ctrlLookDiscY})
        y->setMaximum(scene_.height - 1);
    // A scene 512 wide and a shape 100 wide give (512 - 100) / 2 = 206. A shape wider than the
    // scene would give a negative number and starts at 0.
    ctrlLookOverX->setValue(std::max(0, (scene_.width - over_.width) / 2));
    ctrlLookOverY->setValue(std::max(0, (scene_.height - over_.height) / 2));
    ctrlLookDiscX->setValue(scene_.width / 3);
    ctrlLookDiscY->setValue(scene_.height / 3);
    Redraw();
}

// Leaves the position boxes alone, so a new shape appears at the top left corner the old one had.
void LookWindow::UseOver(std::shared_ptr<const Image> picture)
{
    overPicture_ = std::move(picture);
    over_ = RemapToPalette(*overPicture_, g_Palette);
    Redraw();
}

// Starts from the kept pictures and not from the present indices, so that losses do not add up
// over several palette changes. The sizes stay the same, and the positions stay valid.
void LookWindow::RemapPictures()
{
    scene_ = RemapToPalette(*scenePicture_, g_Palette);
    over_ = RemapToPalette(*overPicture_, g_Palette);
}

// Depends on both the palette and the effect colours. It fills the existing table in place, so the
// pointer Layers() hands out does not change.
void LookWindow::RebuildAlpha()
{
    generate_alpha_blocks(g_Palette, alpha_table_colours, alpha_->data(), NearestColourSearch(g_Palette.Bytes()));
}

// Compares the globals with the snapshot and does only the work the differences call for. It runs
// on each timer tick and once on showing, and usually ends at the early return.
void LookWindow::FollowChanges()
{
    std::unique_ptr<Inputs> now = Inputs::Now(ghostOpacity_());
    const bool newPalette = now->palette != drawnFrom_->palette;
    const bool newColours = now->colours != drawnFrom_->colours;
    // A scene the user chose is not replaced, whatever happens to the bitmap.
    const bool newBitmap = !sceneChosen_ && now->bigFade != drawnFrom_->bigFade;
    const bool newTables =
        now->fade != drawnFrom_->fade || now->ghost != drawnFrom_->ghost || now->opacity != drawnFrom_->opacity;
    if (!newPalette && !newColours && !newBitmap && !newTables)
        return;
    // The flags above are worked out first because this move leaves now empty.
    drawnFrom_ = std::move(now);
    if (newPalette)
        RemapPictures();
    if (newPalette || newColours)
        RebuildAlpha();
    if (newBitmap)
        UseScene(DefaultScene(), false);
    // Changes to the fade table, ghost table or opacity need nothing rebuilt: the tables are read
    // in place, so drawing again is enough.
    Redraw();
}

LookLayers LookWindow::Layers() const
{
    // A layer whose box is unticked stays unset. The set ones point at the global tables and at
    // members of this window, so the result is for immediate use and not for keeping.
    LookLayers layers;
    if (ctrlLookLight->isChecked())
        layers.light = LookLight{&g_Fade.table, ctrlLookLevel->value()};
    if (ctrlLookGhost->isChecked())
        layers.ghost = LookGhost{&g_Ghost.table, &over_, {ctrlLookOverX->value(), ctrlLookOverY->value()}};
    if (ctrlLookAlpha->isChecked())
        layers.alpha = LookAlpha{alpha_.get(),
                                 ctrlLookEffect->value(),
                                 ctrlLookAlphaLevel->value(),
                                 {ctrlLookDiscX->value(), ctrlLookDiscY->value()},
                                 ctrlLookRadius->value()};
    // A laid-over picture larger than a later scene is left out, and the
    // status says why.
    if (!CheckLookLayers(scene_, layers))
        layers.ghost.reset();
    return layers;
}

IndexImage LookWindow::Shown() const
{
    return ComposeLook(scene_, Layers());
}

void LookWindow::Redraw()
{
    // Layers() has already dropped a ghost that does not fit. It is put back here only so that the
    // check fails again and yields the message for the status line.
    LookLayers wanted = Layers();
    if (ctrlLookGhost->isChecked() && !wanted.ghost)
        wanted.ghost = LookGhost{&g_Ghost.table, &over_, {ctrlLookOverX->value(), ctrlLookOverY->value()}};
    const Outcome<> drawn = CheckLookLayers(scene_, wanted);
    ctrlLookStatus->setText(drawn ? QString() : CoreText(drawn.Message()));
    ctrlLookGhostOpacity->setText(tr("Ghost table built at opacity %1%.").arg(ghostOpacity_()));
    // update() only queues a repaint; the picture is composed later, in PaintScene.
    ctrlLookPic->update();
    ctrlLookStrip->update();
    // The pixel under inspection may have a new colour although the mouse has not moved.
    ShowInspected();
}

void LookWindow::ShowInspected()
{
    if (inspected_)
        ctrlLookInspector->setText(Inspect(*inspected_));
}

void LookWindow::PaintScene(PictureBox& box, QPainter& painter) const
{
    DrawFittedCentred(painter, box, ToQImage(Shown(), g_Palette.entries));
}

// The scene at reduced size lit at each level of the strip, side by side,
// every eighth as wide as the box allows.
void LookWindow::PaintStrip(PictureBox& box, QPainter& painter) const
{
    painter.fillRect(box.rect(), box.palette().window());
    // The gaps are taken off before dividing: 8 levels in a box 828 wide leave (828 - 7 * 4) / 8 =
    // 100 each. At least 1, since a very narrow box would give zero or less and room is a divisor
    // below.
    const int room = std::max(1, (box.width() - (kLookStripLevels - 1) * kStripGap) / kLookStripLevels);
    // The smallest whole step, rounded up, at which the scene fits both ways. A 512 x 512 scene
    // with 100 columns and 96 rows of room gets step 6 and becomes 86 x 86.
    const int step = std::max({1, (scene_.width + room - 1) / room, (scene_.height + box.height() - 1) / box.height()});
    const IndexImage reduced = Reduced(scene_, step);
    const double ratio = PaintRatio(painter);
    for (int n = 0; n < kLookStripLevels; ++n) {
        // ApplyFade changes its picture in place, so each level starts from a fresh unlit copy.
        IndexImage lit = reduced;
        ApplyFade(lit, g_Fade.table, n * kLookStripStep);
        const QPointF topLeft(n * (reduced.width + kStripGap), 0);
        DrawPlaced(painter, ToQImage(lit, g_Palette.entries),
                   PlaceSharp(QSize(lit.width, lit.height), topLeft, 1, ratio));
    }
}

// Undoes the fitted, centred placement the scene is painted with, to get from a point in the box
// to a scene pixel. Empty when the point is beside the picture. The ratio has to be the one used
// for painting, or the cell found may not be the one seen.
std::optional<LookPoint> LookWindow::ScenePixelAt(QPointF point, double ratio) const
{
    const SharpPlacement placement = PlaceFittedCentred(ctrlLookPic->size(), QSize(scene_.width, scene_.height), ratio);
    const std::optional<QPoint> cell = CellAt(placement, point);
    if (!cell)
        return std::nullopt;
    return LookPoint{cell->x(), cell->y()};
}

// Follows one pixel through the layers and adds a part for each stage the trace reports, as in "x
// 5, y 7: index 12 (10, 20, 30), ghost: 14 (40, 50, 60)". The pixel must lie inside the scene,
// which ScenePixelAt and the reset in UseScene see to.
QString LookWindow::Inspect(LookPoint pixel) const
{
    const LookTrace trace = TraceLookPixel(scene_, Layers(), pixel.x, pixel.y);
    QString text = tr("x %1, y %2: index %3").arg(pixel.x).arg(pixel.y).arg(IndexAndColour(trace.scene));
    if (trace.afterLight)
        text += tr(", lit at %1: %2").arg(ctrlLookLevel->value()).arg(IndexAndColour(*trace.afterLight));
    if (trace.afterGhost)
        text += tr(", ghost: %1").arg(IndexAndColour(*trace.afterGhost));
    if (trace.afterAlpha)
        text += tr(", alpha #%1 level %2: %3")
                    .arg(ctrlLookEffect->value())
                    .arg(ctrlLookAlphaLevel->value())
                    .arg(IndexAndColour(*trace.afterAlpha));
    return text;
}

// A press on the laid-over picture takes hold of it and a move drags it;
// a move without a button puts the effect's disc under the mouse. A release
// only lets go: the disc stays where it was while the shape was dragged.
void LookWindow::MouseOnScene(QPointF point, bool pressed, bool held)
{
    const std::optional<LookPoint> pixel = ScenePixelAt(point, ctrlLookPic->devicePixelRatioF());
    // Read before the grip is cleared below; afterwards the end of a drag would look like a plain
    // move, and the disc would jump to the mouse.
    const bool released = !held && grip_.has_value();
    // Comes before the test for a pixel, so that letting go outside the picture also ends the
    // drag.
    if (!held)
        grip_.reset();
    if (!pixel)
        return;
    const LookPoint at{ctrlLookOverX->value(), ctrlLookOverY->value()};
    // The grip is the offset of the mouse inside the shape, so the shape does not jump when taken.
    // With the shape at 100, 50 a press at 110, 55 gives 10, 5, and moving to 150, 80 puts the
    // corner at 140, 75.
    if (pressed && ctrlLookGhost->isChecked() && over_.Contains(pixel->x - at.x, pixel->y - at.y))
        grip_ = LookPoint{pixel->x - at.x, pixel->y - at.y};
    inspected_ = *pixel;
    if (grip_) {
        // The spin boxes clamp to the scene, so the shape's corner cannot be dragged out of it.
        // Their change signals do the redrawing.
        ctrlLookOverX->setValue(pixel->x - grip_->x);
        ctrlLookOverY->setValue(pixel->y - grip_->y);
    } else if (!held && !released) {
        // Not reached while the button is held beside the shape, so such a drag moves neither the
        // shape nor the disc.
        ctrlLookDiscX->setValue(pixel->x);
        ctrlLookDiscY->setValue(pixel->y);
    }
    ShowInspected();
}

bool LookWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ctrlLookPic) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // buttons() is the state after the event, so the release of the left button already
            // counts as not held.
            const bool held = mouse->buttons() & Qt::LeftButton;
            MouseOnScene(mouse->position(), type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton,
                         held);
        }
    }
    // The event is looked at but not consumed, so the picture box still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void LookWindow::PlaceBesideMainWindow()
{
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    // Done once, so hiding and showing again keeps the place the user gave the window. Without a
    // parent window or a screen placed_ stays false, and the next showing tries again.
    if (placed_ || !main || !main->screen())
        return;
    placed_ = true;
    // This window's frame is not known before it is shown: it is taken to be
    // as thick as the main window's.
    const QSize frame = main->frameGeometry().size() - main->size();
    // BesideWindow works with outer sizes, so the frame is added to the wanted and least sizes. It
    // comes off again for resize(), which sets the inside, while move() places the frame's corner.
    const QRect place = BesideWindow(main->frameGeometry(), size() + frame, minimumSizeHint().width() + frame.width(),
                                     main->screen()->availableGeometry());
    resize(place.size() - frame);
    move(place.topLeft());
}

void LookWindow::showEvent(QShowEvent* event)
{
    PlaceBesideMainWindow();
    // Catches up with whatever changed while the timer was stopped, so the window does not appear
    // with an old picture.
    FollowChanges();
    follow_->start();
    QWidget::showEvent(event);
}

void LookWindow::hideEvent(QHideEvent* event)
{
    follow_->stop();
    QWidget::hideEvent(event);
}
