/*
 * Builds the main window around the tab pages and connects what the pages cannot reach in each
 * other: the Palette tab's buttons, palette changes, undo steps, the project and the log. The
 * pages work on the program's shared state; when the palette changes or a whole state is put back,
 * this form goes round them so that they follow. The constructor only builds and wires, and the
 * first show loads the starting project or the current folder. Closing asks the project first and
 * then stores the window's place.
 */
#include "ui/main_form.h"

#include "app/globals.h"
#include "app/project.h"
#include "app/state_snapshot.h"
#include "base/platform.h"
#include "base/work_folders.h"
#include "ui/appearance.h"
#include "ui/document/settings.h"
#include "ui/document/window_project.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/alpha_tab.h"
#include "ui/tabs/bigfade_tab.h"
#include "ui/tabs/cliff_tab.h"
#include "ui/tabs/design_page.h"
#include "ui/tabs/fade_tab.h"
#include "ui/tabs/ghost_tab.h"
#include "ui/tabs/palette_editor.h"
#include "ui/tabs/palette_tab.h"
#include "ui/tabs/sky_tab.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/log_history.h"
#include "ui/widgets/log_pane.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows/about_form.h"
#include "ui/windows/convert_window.h"
#include "ui/windows/global_forms.h"
#include "ui/windows/look_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The one local file of a drag, or nothing.
QString DraggedFile(const QMimeData* data)
{
    // Several files at once count as none, so such a drag is not accepted and a drop never has to
    // choose among them.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

QToolButton* MakeCornerButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    return button;
}

// Undo or Redo: usable while there is such a step, named in its tooltip
// ("Undo %1"), else saying there is none.
void FollowStack(QToolButton* button, const QString& stepTip, const QString& nothing, const QString& stepName,
                 bool possible)
{
    // For a step named "Drop pal.dat", the tooltip "Undo %1" becomes "Undo Drop pal.dat".
    button->setEnabled(possible);
    button->setToolTip(possible ? stepTip.arg(stepName) : nothing);
}

} // namespace

// The order of the calls matters. BuildLogPane puts the finished tabs into its splitter and makes
// the log button, whose letter the pages then have to leave free; the wiring needs both the pages
// and the project. RestorePlace comes last so that a stored size replaces the default one.
MainForm::MainForm(Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      undoStack(new QUndoStack(this)),
      prompts_(prompts),
      steps_(*this, *undoStack)
{
    project = new WindowProject(*this, prompts_, steps_, *undoStack);
    // The steps reach the project only through these two functions, which read the member when
    // called, so that undo and redo can also bring back which file was open.
    steps_.SetProjectFile(
        {[this] { return project->File(); }, [this](const QString& file) { project->SetFile(file); }});
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Hueloom"));
    setFont(DesignFont(font()));
    setAcceptDrops(true);
    BuildTabs();
    BuildLogPane();
    // The log button shows on every tab and keeps its letter.
    for (int i = 0; i < tabControl1->count(); ++i)
        GiveAccessKeys(tabControl1->widget(i), QString(AccessKeyOf(ctrlShowLog->text())));
    WirePaletteButtons();
    WirePaletteChanges();
    BuildUndo();
    WireProject();
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    BuildTabKeys();
    resize(kClientWidth, kClientHeight);
    RestorePlace();
}

void MainForm::BuildTabs()
{
    tabControl1 = new QTabWidget(this);
    tabControl1->setObjectName(QStringLiteral("tabControl1"));
    tabControl1->setMinimumSize(kClientWidth, kClientHeight);
    tabPage4 = new PaletteTab(prompts_);
    tabPage2 = new BigFadeTab(prompts_);
    tabPage7 = new FadeTab(prompts_);
    tabPage3 = new SkyTab(prompts_);
    tabPage1 = new AlphaTab(prompts_);
    tabPage5 = new GhostTab(prompts_);
    tabPage6 = new CliffTab(prompts_);
    // A plain QWidget, not a DesignPage: the loops over the pages skip it by their qobject_cast.
    // It has to stay the last tab, because StepTab and tabControl1_SelectedIndexChanged know it by
    // its index alone.
    tabPage8 = new QWidget;
    tabPage8->setObjectName(QStringLiteral("tabPage8"));
    tabControl1->addTab(tabPage4, tr("Palette"));
    tabControl1->addTab(tabPage2, tr("BigFade"));
    tabControl1->addTab(tabPage7, tr("Fade"));
    tabControl1->addTab(tabPage3, tr("Sky"));
    tabControl1->addTab(tabPage1, tr("Alpha"));
    tabControl1->addTab(tabPage5, tr("Ghost"));
    tabControl1->addTab(tabPage6, tr("Cliff"));
    tabControl1->addTab(tabPage8, tr("About"));
    // Connected only after all tabs are in. The first addTab makes tab 0 current while the count
    // is still 1, so the slot would take it for the last tab and open the About window.
    connect(tabControl1, &QTabWidget::currentChanged, this, &MainForm::tabControl1_SelectedIndexChanged);
    AddLookButtons();
    AddConvertButtons();
    // A function rather than a value: the Palette tab gets the slider's position at the time it
    // asks.
    tabPage4->ghostOpacity = [this] { return tabPage5->Opacity(); };
    // A sample palette comes with its tables, as the start makes them.
    connect(tabPage4, &PaletteTab::startedFromSample, this, [this] {
        tabPage6->ctrlCliffRegenerate_Click();
        tabPage5->BuildTable();
    });
    tabPage4->tableFacts = [this] {
        EverythingFacts facts;
        facts.cliffStale = tabPage6->TableIsStale();
        facts.ghostShownOpacity = tabPage5->TableOpacity();
        return facts;
    };
}

void MainForm::BuildTabKeys()
{
    // Shortcuts of the window, so that a slider or a text box, which take
    // PgUp and PgDn themselves, cannot keep them from the tabs.
    const auto add = [this](QKeyCombination keys, int step) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, [this, step] { StepTab(step); });
    };
    add(Qt::CTRL | Qt::Key_PageDown, 1);
    add(Qt::CTRL | Qt::Key_Tab, 1);
    add(Qt::CTRL | Qt::Key_PageUp, -1);
    // Qt can report Shift+Tab as Backtab or as Tab with Shift, so both forms are bound.
    add(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1);
    add(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
}

void MainForm::StepTab(int step)
{
    // The About tab only opens its window: going round, the keys pass it.
    const int pages = tabControl1->count() - 1;
    // With 8 tabs, pages is 7. Back from tab 0 gives (0 - 1 + 7) % 7 = 6, the Cliff tab; on from
    // tab 6 gives 14 % 7 = 0. Adding pages keeps the sum from going below zero, where % would give
    // a negative index.
    tabControl1->setCurrentIndex((tabControl1->currentIndex() + step + pages) % pages);
}

void MainForm::AddLookButtons()
{
    // The buttons differ in name and place only; they all open the one window that ShowLook keeps.
    const auto add = [this](QWidget* parent, const char* name) {
        QPushButton* button = MakeButton(parent, name, tr("Look…"));
        connect(button, &QPushButton::clicked, this, &MainForm::ShowLook);
        return button;
    };
    tabPage4->Place(add(tabPage4, "ctrlLookFromPalette"), QRect(502, 440, 126, 37));
    tabPage7->Place(add(tabPage7, "ctrlLookFromFade"), QRect(8, 468, 233, 37));
    tabPage5->Place(add(tabPage5, "ctrlLookFromGhost"), QRect(8, 439, 242, 37));
    tabPage1->PlaceInGroupBox(add(tabPage1->groupBox1, "ctrlLookFromAlpha"));
}

void MainForm::AddConvertButtons()
{
    QPushButton* convert = MakeButton(tabPage4, "ctrlConvertFromPalette", tr("Convert Pictures…"));
    connect(convert, &QPushButton::clicked, this, [this] { ShowConvert(false); });
    tabPage4->Place(convert, QRect(632, 440, 126, 37));
    // Beside the palette's edits, which may leave art made for it behind.
    QMenu* edits = tabPage4->editor->menu;
    edits->addSeparator();
    actionRemapPictures = edits->addAction(tr("Remap Pictures…"));
    actionRemapPictures->setObjectName(QStringLiteral("actionRemapPictures"));
    actionRemapPictures->setToolTip(
        tr("Moves indexed pictures made for another palette (their own colour table) to this one"));
    // Disabled until TellPagesOfPaletteChange finds a palette other than the one the program
    // started with.
    actionRemapPictures->setEnabled(false);
    connect(actionRemapPictures, &QAction::triggered, this, [this] { ShowConvert(true); });
}

// Makes the window on the first call and brings the same one forward afterwards. While it is
// running, its task stays as it is: a click on Remap Pictures then only raises the window.
void MainForm::ShowConvert(bool remap)
{
    if (!convert_)
        convert_ = new ConvertWindow(prompts_, this);
    if (!convert_->Running())
        convert_->SetTask(remap ? ConvertWindow::Task::Remap : ConvertWindow::Task::Convert);
    convert_->show();
    convert_->raise();
    convert_->activateWindow();
}

void MainForm::ShowLook()
{
    // The connection belongs inside this branch: made on each call, it would add one more
    // ShowConvert to every click. The opacity passed is TableOpacity, asked for when needed, and
    // not the slider's value that Opacity() returns.
    if (!look_) {
        look_ = new LookWindow(
            prompts_, [this] { return tabPage5->TableOpacity(); }, this);
        connect(look_->ctrlLookConvert, &QPushButton::clicked, this, [this] { ShowConvert(false); });
    }
    look_->show();
    look_->raise();
    look_->activateWindow();
}

void MainForm::WirePaletteButtons()
{
    connect(tabPage4->ctrlGenerateBigFade, &QPushButton::clicked, tabPage2, &BigFadeTab::ctrlGenerateBigFade_Click);
    connect(tabPage4->ctrlGenerateFade, &QPushButton::clicked, tabPage7, &FadeTab::ctrlGenerateFade_Click);
    connect(tabPage4->ctrlGenerateSky, &QPushButton::clicked, tabPage3, &SkyTab::ctrlGenerateSky_Click);
    connect(tabPage4->ctrlGenerateAlphaGlobalPalette, &QPushButton::clicked, tabPage1,
            &AlphaTab::ctrlGenerateAlphaGlobalPalette_Click);
    connect(tabPage4->ctrlGenerateGhost, &QPushButton::clicked, tabPage5, &GhostTab::ctrlGenerateGhost_Click);
    connect(tabPage4->ctrlGenerateCliff, &QPushButton::clicked, tabPage6, &CliffTab::ctrlGenerateCliff_Click);
}

// Every DesignPage can announce a palette change, and all of them, the sender included, then get
// AfterPaletteChange. A page must therefore not emit paletteChanged from AfterPaletteChange, or
// the round would start again without end.
void MainForm::WirePaletteChanges()
{
    for (int i = 0; i < tabControl1->count(); ++i)
        if (auto* page = qobject_cast<DesignPage*>(tabControl1->widget(i)))
            connect(page, &DesignPage::paletteChanged, this, &MainForm::TellPagesOfPaletteChange);
    // Which entries no table uses depends on the ghost's opacity too.
    connect(tabPage5->ctrlGhostOpacity, &QSlider::valueChanged, tabPage4, &PaletteTab::AfterPaletteChange);
    connect(tabPage4, &PaletteTab::everythingGenerated, this, &MainForm::AfterEverythingGenerated);
}

void MainForm::BuildUndo()
{
    // A hundred steps at most: an imported picture's table is 288 KB a copy.
    undoStack->setUndoLimit(100);
    // Gives each page a way to run an action as an undoable step without knowing the stack: the
    // page names the step and the parts of the state it touches, and steps_ performs it. A change
    // made outside this runner is not recorded by it.
    for (int i = 0; i < tabControl1->count(); ++i)
        if (auto* page = qobject_cast<DesignPage*>(tabControl1->widget(i)))
            page->SetStepRunner([this](const QString& name, StateParts parts, const std::function<void()>& action) {
                steps_.Perform(name, parts, action);
            });
    const auto shortcut = [this](const QKeySequence& keys, void (QUndoStack::*act)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, undoStack, act);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &QUndoStack::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &QUndoStack::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &QUndoStack::redo);
}

// Has to follow BuildTabs. Qt calls slots in the order they were connected, so the handler that
// GhostTab connects in its constructor has run by the time NoteChange hears of the new opacity.
void MainForm::WireProject()
{
    // Attached to the window itself, the actions answer to their shortcuts even while the project
    // menu is closed.
    addActions(project->Actions());
    connect(project, &WindowProject::titleChanged, this, [this] {
        // Before the first show the title stays the plain one; MainForm_Load then sets the
        // project's.
        if (loaded_)
            setWindowTitle(project->Title());
    });
    connect(project, &WindowProject::workFoldersMoved, tabPage1, &AlphaTab::ctrlAlphaRefresh_Click);
    // The opacity and the index are saved too, but changing them is no step;
    // the title follows once the tabs have put them into the state.
    connect(tabPage5->ctrlGhostOpacity, &QSlider::valueChanged, project, &WindowProject::NoteChange);
    connect(tabPage4->ctrlGenerateEverything, &QLineEdit::textChanged, project, &WindowProject::NoteChange);
}

ViewChoices MainForm::Choices() const
{
    return {tabControl1->currentIndex(), tabPage1->ctrlAlphaRGBList->currentRow(),
            tabPage2->ctrlBigFadeSrcBitmap->size()};
}

// The row counts in the list as it is filled now, so the list has to show the matching state
// before this is called. A row of -1 leaves no row current.
void MainForm::Choose(const ViewChoices& choices)
{
    tabControl1->setCurrentIndex(choices.tab);
    tabPage1->ctrlAlphaRGBList->setCurrentRow(choices.alphaSelection);
    tabPage2->ctrlBigFadeSrcBitmap->resize(choices.bigFadePreview);
}

// Tells the pages of the palette first, then has each show its state, and refreshes the Alpha
// tab's list and swatches last. The update() calls only queue a repaint, so a box asked several
// times is still drawn from the finished state.
void MainForm::ShowProgramState()
{
    TellPagesOfPaletteChange();
    for (int i = 0; i < tabControl1->count(); ++i)
        if (auto* page = qobject_cast<DesignPage*>(tabControl1->widget(i)))
            page->ShowState();
    tabPage1->FillAlphaRGBList();
    tabPage1->PaintSwatches();
    for (PictureBox* box : findChildren<PictureBox*>())
        box->update();
}

// The ghost's opacity and the alpha table's origin are noted before the pages are told, so that a
// page asking for them during that round gets the new ones. Only the current page needs a repaint
// request: the others are painted when they come into view.
void MainForm::AfterEverythingGenerated(std::uint8_t ghostOpacity)
{
    tabPage5->NoteTableOpacity(ghostOpacity);
    tabPage1->AlphaTableFrom(true);
    TellPagesOfPaletteChange();
    tabControl1->currentWidget()->update();
}

void MainForm::TellPagesOfPaletteChange()
{
    for (int i = 0; i < tabControl1->count(); ++i)
        if (auto* page = qobject_cast<DesignPage*>(tabControl1->widget(i)))
            page->AfterPaletteChange();
    // Once enabled, the action stays so: after an edit is undone the entries equal startPalette_
    // again, but pictures may have been made for the palette in between. MainForm_Load resets it
    // after the start's own changes.
    if (actionRemapPictures)
        actionRemapPictures->setEnabled(actionRemapPictures->isEnabled() || g_Palette.entries != startPalette_);
}

// The pane starts hidden and is shown through the button's toggled signal alone, so the button and
// the pane cannot disagree. The stretch factors give added height to the tabs, and since no child
// can be collapsed, dragging the handle leaves the pane at least 48 pixels.
void MainForm::BuildLogPane()
{
    ctrlSplitter = new QSplitter(Qt::Vertical, this);
    ctrlSplitter->setObjectName(QStringLiteral("ctrlSplitter"));
    ctrlSplitter->setChildrenCollapsible(false);
    ctrlSplitter->addWidget(tabControl1);
    ctrlLog = new LogPane(ctrlSplitter);
    ctrlLog->setMinimumHeight(48);
    ctrlSplitter->addWidget(ctrlLog);
    ctrlSplitter->setStretchFactor(0, 1);
    ctrlSplitter->setStretchFactor(1, 0);
    ctrlLog->hide();
    BuildCorner();
    connect(ctrlShowLog, &QToolButton::toggled, this, &MainForm::ShowLog);
    // A failure comes into view by itself: the user may have no terminal.
    connect(ctrlLog, &LogPane::failureLogged, ctrlShowLog, [this] { ctrlShowLog->setChecked(true); });

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(ctrlSplitter);
    // Comes after the connections, so that a failureLogged sent while the earlier lines are shown
    // would open the pane as well.
    if (const LogHistory* history = LogHistory::Current())
        ctrlLog->ShowEarlierLines(*history);
}

void MainForm::BuildCorner()
{
    auto* corner = new QWidget(this);
    corner->setObjectName(QStringLiteral("ctrlCorner"));
    auto* row = new QHBoxLayout(corner);
    // A little room on the right, so that the last button's frame is not
    // cut by the window's edge.
    row->setContentsMargins(0, 0, 3, 0);
    row->setSpacing(2);
    ctrlUndo = MakeCornerButton(corner, "ctrlUndo", tr("Undo"));
    ctrlRedo = MakeCornerButton(corner, "ctrlRedo", tr("Redo"));
    ctrlProject = MakeCornerButton(corner, "ctrlProject", tr("Project"));
    ctrlProject->setToolTip(tr("Open or save the project"));
    ctrlProject->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(ctrlProject);
    menu->setObjectName(QStringLiteral("ctrlProjectMenu"));
    ctrlProject->setMenu(menu);
    // The last projects may have changed in another window since.
    QMenu* languages = MakeLanguageMenu(menu);
    QMenu* themes = MakeThemeMenu(menu);
    // The two submenus are made once and added again after FillMenu each time the menu opens,
    // which keeps them below the project's entries.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, languages, themes] {
        project->FillMenu(*menu);
        menu->addSeparator();
        menu->addMenu(languages);
        menu->addMenu(themes);
    });
    ctrlShowLog = MakeCornerButton(corner, "ctrlShowLog", tr("Lo&g"));
    ctrlShowLog->setToolTip(tr("Show or hide the log"));
    ctrlShowLog->setCheckable(true);
    for (QToolButton* button : {ctrlUndo, ctrlRedo, ctrlProject, ctrlShowLog})
        row->addWidget(button);
    tabControl1->setCornerWidget(corner, Qt::TopRightCorner);
    connect(ctrlUndo, &QToolButton::clicked, undoStack, &QUndoStack::undo);
    connect(ctrlRedo, &QToolButton::clicked, undoStack, &QUndoStack::redo);
    const auto follow = [this] {
        FollowStack(ctrlUndo, tr("Undo %1"), tr("Nothing to undo"), undoStack->undoText(), undoStack->canUndo());
        FollowStack(ctrlRedo, tr("Redo %1"), tr("Nothing to redo"), undoStack->redoText(), undoStack->canRedo());
    };
    connect(undoStack, &QUndoStack::indexChanged, this, follow);
    connect(undoStack, &QUndoStack::cleanChanged, this, follow);
    // No signal comes before the first step, so the buttons need this call to start out disabled
    // and with their tooltips.
    follow();
}

MainForm::~MainForm()
{
    // The undo stack, a child, is cleared as it goes, after this form's own
    // members are gone: nothing may hear of that any more (the corner
    // buttons, the project's title).
    undoStack->blockSignals(true);
}

int MainForm::AvailableHeight() const
{
    const QScreen* shownOn = screen();
    if (!shownOn)
        return QWIDGETSIZE_MAX;
    // The frame is the title bar and borders, which resize() does not count. With 1040 pixels
    // available and a frame of 39, the window itself may be 1001 high.
    const int frame = frameGeometry().height() - geometry().height();
    return shownOn->availableGeometry().height() - frame;
}

// Opening the pane makes the window taller and closing it takes that height away again, so the
// tabs keep their size where the screen allows. isHidden() is asked instead of isVisible(), which
// is also false while the window itself is not shown yet.
void MainForm::ShowLog(bool shown)
{
    if (shown == !ctrlLog->isHidden())
        return;
    const int handle = ctrlSplitter->handleWidth();
    if (!shown) {
        // Remembered before hiding, so that the pane returns at the height the user dragged it to.
        if (ctrlLog->height() > 0)
            logHeight_ = ctrlLog->height();
        ctrlLog->hide();
        // The splitter learns of the hidden pane only from a posted event;
        // its smallest size must drop before the window can shrink.
        ctrlSplitter->refresh();
        layout()->activate();
        resize(width(), std::max(height() - handle - logHeight_, kClientHeight));
        return;
    }
    const int tabs = height(); // the hidden pane left the tabs all of it
    ctrlLog->show();
    ctrlSplitter->refresh();
    layout()->activate();
    // Say the tabs are 700 high, the handle 5, the pane 150 and kClientHeight 600. With 1000
    // pixels available the window becomes 855 and the pane gets its 150. With only 700 available
    // the window stays at 700, and the pane gets 700 - 5 - 600 = 95, leaving the tabs 600.
    const int height = std::max(std::min(tabs + handle + logHeight_, AvailableHeight()), minimumHeight());
    resize(width(), height);
    // The splitter must have its new height before setSizes, which shares out the height it has at
    // that moment.
    layout()->activate();
    const int pane = std::max(ctrlLog->minimumHeight(), std::min(logHeight_, height - handle - kClientHeight));
    ctrlSplitter->setSizes({height - handle - pane, pane});
}

void MainForm::showEvent(QShowEvent* event)
{
    if (!loaded_) {
        // Set before loading, so that a title change during the load reaches the window and a
        // further show event cannot load a second time.
        loaded_ = true;
        MainForm_Load();
    }
    QWidget::showEvent(event);
}

// The About window and any report stand beside the window; they go with it.
void MainForm::closeEvent(QCloseEvent* event)
{
    // Asked before anything is closed or stored: when the user stays, the About window and the
    // settings are as they were.
    if (!project->MayLeave(WindowProject::Leaving::ToQuit)) {
        event->ignore();
        return;
    }
    // It was made without this form as its parent, so it would stay open and keep the application
    // running.
    if (GlobalForms::AboutWindow)
        GlobalForms::AboutWindow->close();
    KeepPlace();
    QWidget::closeEvent(event);
}

namespace {

// The names under which the values lie in the settings: with another name, a value stored earlier
// is no longer found.
const QString kPlaceKey = QStringLiteral("window/position");
const QString kSizeKey = QStringLiteral("window/size");
const QString kLogShownKey = QStringLiteral("window/logShown");
const QString kLogHeightKey = QStringLiteral("window/logHeight");

} // namespace

// The size is kept without the log pane, which adds its own height when it
// comes into view again.
void MainForm::KeepPlace()
{
    const bool logShown = !ctrlLog->isHidden();
    if (logShown)
        logHeight_ = ctrlLog->height();
    // A window 855 high with a handle of 5 and a pane of 150 is stored as 700. On the next start
    // MainForm_Load opens the pane through the button, and ShowLog adds the 155 again.
    const int tabs = logShown ? height() - ctrlSplitter->handleWidth() - logHeight_ : height();
    QSettings settings = WindowSettings();
    settings.setValue(kPlaceKey, pos());
    settings.setValue(kSizeKey, QSize(width(), std::max(tabs, kClientHeight)));
    settings.setValue(kLogShownKey, logShown);
    settings.setValue(kLogHeightKey, logHeight_);
}

void MainForm::RestorePlace()
{
    const QSettings settings = WindowSettings();
    logHeight_ = std::max(ctrlLog->minimumHeight(), settings.value(kLogHeightKey, logHeight_).toInt());
    // Without a stored size the QSize is invalid and the constructor's default stays. A stored one
    // smaller than the window's minimum is raised to it.
    if (const QSize size = settings.value(kSizeKey).toSize(); size.isValid())
        resize(size.expandedTo(minimumSize()));
    // A place on a screen that is gone is left to the desktop.
    if (const QPoint place = settings.value(kPlaceKey).toPoint();
        settings.contains(kPlaceKey) && QGuiApplication::screenAt(place))
        move(place);
}

// Runs once, at the first show, so startProject_ must be set before then. A project that is
// refused leads to the same start as none at all. Opening one is a step, which is why the stack is
// cleared afterwards, and the state is taken as saved only when everything that changes it is
// done.
void MainForm::MainForm_Load()
{
    setWindowTitle(project->Title());
    if (WindowSettings().value(kLogShownKey, false).toBool())
        ctrlShowLog->setChecked(true);
    tabPage1->LoadStep();
    // A project supplies the palette and its own work folders.
    if (startProject_.isEmpty() || !project->Open(startProject_))
        StartInCurrentFolder();
    // The figures of the first tables follow once the window shows.
    startPalette_ = g_Palette.entries;
    TellPagesOfPaletteChange();
    actionRemapPictures->setEnabled(false); // the start's own palette is no change
    // The start is no step: there is nothing before it.
    undoStack->clear();
    project->TakeStartAsSaved();
}

void MainForm::StartInCurrentFolder()
{
    CreateWorkFolders();
    // The name is appended directly, so GetCurrentDir has to end in a separator. The palette comes
    // before the cliff and ghost tables, which are made to go with it.
    tabPage4->LoadPaletteFile(GetCurrentDir() + "pal.dat");
    tabPage6->ctrlCliffRegenerate_Click();
    tabPage5->BuildTable();
}

// Commits a new state with all its parts first, because StartInCurrentFolder fills in only some of
// them and the rest would keep the values of the project just left. Unlike MainForm_Load it leaves
// the undo stack alone, since WindowProject runs it as a step that can be undone.
void MainForm::StartAfresh()
{
    AlphaColourTable builtIn = kBuiltInAlphaColours;
    const auto fresh = std::make_unique<ProgramState>(builtIn);
    CommitState(*fresh, StateParts::All());
    StartInCurrentFolder();
    ShowProgramState();
}

void MainForm::tabControl1_SelectedIndexChanged(int index)
{
    if (index != tabControl1->count() - 1)
        return;
    // This emits the signal again with index 0, and that inner call returns at the test above. The
    // About tab thus never stays current, and the Palette tab shows behind the window.
    tabControl1->setCurrentIndex(0);
    if (GlobalForms::AboutWindow)
        return;
    GlobalForms::AboutWindow = new AboutForm(prompts_);
    GlobalForms::AboutWindow->setWindowIcon(windowIcon());
    GlobalForms::AboutWindow->show();
}

void MainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Without acceptance here Qt shows the drag as refused and sends no drop.
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event)
{
    const QString path = DraggedFile(event->mimeData());
    auto* page = qobject_cast<DesignPage*>(tabControl1->currentWidget());
    if (path.isEmpty() || !page)
        return;
    event->acceptProposedAction();
    // Tested before the page sees the file, so a project can be dropped on any page. Open makes
    // its own step and is therefore kept out of Perform. A folder whose name ends like a project
    // goes on to the folder message below.
    if (path.endsWith(QLatin1String(kProjectExtension), Qt::CaseInsensitive) && !QFileInfo(path).isDir()) {
        project->Open(path);
        return;
    }
    if (QFileInfo(path).isDir()) {
        // The three texts go into one arg() call, which fills the places in a single pass: a "%2"
        // within the path stays as it is.
        prompts_.Error(
            tr("%1 is a folder. The %2 tab takes %3.")
                .arg(QDir::toNativeSeparators(path), tabControl1->tabText(tabControl1->currentIndex()), page->Takes()));
        return;
    }
    QString refusal;
    // The action fills refusal by reference, so Perform has to run it before returning. The step
    // covers the whole state because what a drop changes depends on the page.
    steps_.Perform(tr("Drop %1").arg(QFileInfo(path).fileName()), StateParts::All(),
                   [&] { refusal = page->DropFile(path); });
    if (!refusal.isEmpty())
        prompts_.Error(refusal);
}
