/*
 * Adds the palette's editing tools to a page: a menu shared by a button and the grid's context
 * menu, boxes for the amounts, and a line that says where an entry is used. Each editing command
 * fills in a PaletteEdit and gives it to Make, the one place here that changes g_Palette.
 * ShowState follows the selection and the mark, enables the commands that fit, and queues a count
 * of uses that RefreshUsage carries out later from the event loop.
 */
#include "ui/tabs/palette_editor.h"

#include "app/globals.h"
#include "app/palette_usage.h"
#include "palette/palette_format.h"
#include "palette/palette_text.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/prompts.h"
#include "ui/tabs/design_page.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/palette_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// With the smallest caption, 50 wide, the box ends 114 pixels from left (50 + 2 + 62). The callers
// stand 122 apart, so a caption can grow to 58 before its box touches the next caption.
QSpinBox* PlaceAmount(DesignPage& page, const char* name, const QString& label, int low, int high, int value, int left)
{
    QLabel* caption = MakeLabel(&page, (std::string(name) + "Label").c_str(), label);
    // A longer translation of the caption pushes its box along, into the
    // room before the next one.
    const int captionWidth = std::max(50, caption->width());
    page.Place(caption, QRect(left, 473, captionWidth, 20));
    auto* spin = new QSpinBox(&page);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setAccessibleName(label);
    caption->setBuddy(spin);
    page.Place(spin, QRect(left + captionWidth + 2, 470, 62, 24));
    return spin;
}

QColor QtColour(RGB colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

// "fade table 120 cells, BigFade picture 4 pixels"
QString UsesText(const std::vector<EntryUses>& uses, int entry)
{
    QStringList parts;
    // Pictures are counted in pixels and tables in cells. A use whose count is 0 is listed too, as
    // nothing is filtered here.
    for (const EntryUses& use : uses)
        parts << (use.pixels ? QCoreApplication::translate("PaletteEditor", "%1 %2 pixels")
                             : QCoreApplication::translate("PaletteEditor", "%1 %2 cells"))
                     .arg(CoreText(use.what))
                     .arg(use.counts[entry]);
    return parts.join(QStringLiteral(", "));
}

} // namespace

PaletteEditor::PaletteEditor(DesignPage& page, Prompts& prompts, PaletteGrid& grid, StepRunner step)
    : QObject(&page),
      prompts_(prompts),
      grid_(grid),
      step_(std::move(step))
{
    ctrlEditEntries = new QToolButton(&page);
    ctrlEditEntries->setObjectName(QStringLiteral("ctrlEditEntries"));
    ctrlEditEntries->setText(tr("Edit Entries"));
    ctrlEditEntries->setPopupMode(QToolButton::InstantPopup);
    page.Place(ctrlEditEntries, QRect(8, 441, 130, 26));
    ctrlMarkUnused = MakeCheckBox(&page, "ctrlMarkUnused", tr("Mark unused entries"));
    page.Place(ctrlMarkUnused, QRect(300, 441, 196, 26));
    ctrlTintPercent = PlaceAmount(page, "ctrlTintPercent", tr("Tint %"), 0, 100, 25, 8);
    ctrlHueShift = PlaceAmount(page, "ctrlHueShift", tr("Hue °"), -360, 360, 30, 130);
    ctrlSaturationShift = PlaceAmount(page, "ctrlSaturationShift", tr("Sat. ±"), -100, 100, 0, 252);
    ctrlLightnessShift = PlaceAmount(page, "ctrlLightnessShift", tr("Light ±"), -100, 100, 0, 374);
    ctrlEntryUsage = MakeLabel(&page, "ctrlEntryUsage", {});
    ctrlEntryUsage->setWordWrap(true);
    ctrlEntryUsage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page.Place(ctrlEntryUsage, QRect(8, 497, 750, 32), Anchor::TopLeftRight);

    // Makes the menu and its actions, which setMenu, the context menu and ShowState use, so it has
    // to come before them.
    AddActions(page);
    ctrlEditEntries->setMenu(menu);
    grid_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu->popup(grid_.mapToGlobal(at)); });
    connect(&grid_, &PaletteGrid::editRequested, this, &PaletteEditor::EditEntry);
    connect(&grid_, &PaletteGrid::selectionChanged, this, &PaletteEditor::ShowState);
    connect(ctrlMarkUnused, &QCheckBox::toggled, this, &PaletteEditor::ShowState);
    // Sets the commands for the selection at the start and queues the first count, which runs once
    // the event loop does.
    ShowState();
}

void PaletteEditor::AddActions(QWidget& page)
{
    menu = new QMenu(&page);
    menu->setObjectName(QStringLiteral("paletteEditMenu"));
    const auto add = [this](const QString& text, auto slot, const QKeySequence& keys = {}) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        // Together with adding the action to the grid, this makes the keys work while the grid has
        // the focus. Copy and Paste in one of the amount boxes keep their usual meaning.
        action->setShortcutContext(Qt::WidgetShortcut);
        grid_.addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actionEditEntry = add(tr("Edit Entry…"), [this] { EditEntry(grid_.Current().value_or(0)); });
    menu->addSeparator();
    actionGradientRgb = add(tr("Gradient in RGB"), [this] { Make(OnSelection(EditKind::Gradient)); });
    actionGradientLab = add(tr("Gradient in CIE Lab"), [this] {
        PaletteEdit edit = OnSelection(EditKind::Gradient);
        edit.lab = true;
        Make(edit);
    });
    actionReverse = add(tr("Reverse"), [this] { Make(OnSelection(EditKind::Reverse)); });
    actionMarkForSwap = add(tr("Mark for Swap"), [this] {
        // Stores the range as it is now; later selections do not move the mark. ShowState then
        // puts the range into the Swap command's text.
        marked_ = grid_.Selection().value_or(PaletteRange{});
        ShowState();
    });
    actionSwap = add(tr("Swap with Marked Range"), [this] {
        PaletteEdit edit = OnSelection(EditKind::Swap);
        // The fallback only gives the field a value, as ShowState keeps this command disabled
        // until a range is marked.
        edit.other = marked_.value_or(edit.range);
        Make(edit);
    });
    menu->addSeparator();
    actionCopy = add(
        tr("Copy"), [this] { Copy(); }, QKeySequence::Copy);
    actionPaste = add(
        tr("Paste"), [this] { Paste(); }, QKeySequence::Paste);
    menu->addSeparator();
    actionTint = add(tr("Tint Towards…"), [this] { Tint(); });
    actionShift = add(tr("Shift Hue, Saturation, Lightness"), [this] {
        PaletteEdit edit = OnSelection(EditKind::Shift);
        // Read when the command runs, so the amounts are those shown in the boxes at that moment.
        edit.shift = HslShift{double(ctrlHueShift->value()), double(ctrlSaturationShift->value()),
                              double(ctrlLightnessShift->value())};
        Make(edit);
    });
    actionGreyscale = add(tr("Greyscale"), [this] { Make(OnSelection(EditKind::Greyscale)); });
    actionInvert = add(tr("Invert"), [this] { Make(OnSelection(EditKind::Invert)); });
}

PaletteEdit PaletteEditor::OnSelection(EditKind kind) const
{
    PaletteEdit edit;
    edit.kind = kind;
    // ShowState disables the menu's commands while nothing is selected, so the default range only
    // stands in for a missing value.
    edit.range = grid_.Selection().value_or(PaletteRange{});
    return edit;
}

// Changes this one entry even when a longer range is selected; a cancelled picker changes nothing.
void PaletteEditor::EditEntry(int entry)
{
    std::vector<QColor> row;
    // The whole division finds the start of the entry's row of 16. Entry 37 gives 37 / 16 * 16 =
    // 32, so entries 32 to 47 are offered beside the picker.
    for (int i = entry / 16 * 16; i < entry / 16 * 16 + 16; ++i)
        row.push_back(QtColour(g_Palette.entries[i]));
    const std::optional<QColor> chosen = prompts_.PickColour(QtColour(g_Palette.entries[entry]), row);
    if (!chosen)
        return;
    PaletteEdit edit;
    edit.kind = EditKind::Set;
    edit.range = {entry, entry};
    edit.colour = RGB{std::uint8_t(chosen->red()), std::uint8_t(chosen->green()), std::uint8_t(chosen->blue())};
    Make(edit);
}

void PaletteEditor::Make(const PaletteEdit& edit)
{
    // Checked before the step starts, so a refused edit leaves the palette alone and makes no step
    // to undo.
    if (const std::string refusal = EditRefusal(edit, &lab_); !refusal.empty()) {
        prompts_.Error(CoreText(refusal));
        return;
    }
    // The fade table is rebuilt from the new palette inside the same step, so the step names both
    // parts and an undo can bring them back together. The action borrows edit by reference and has
    // to run before Make returns.
    step_(CoreText(EditName(edit)), {StatePart::Palette, StatePart::Fade}, [&] {
        g_Palette.entries = ApplyEdit(g_Palette.entries, edit, &lab_);
        g_Fade.UpdateTable(g_Palette);
        grid_.update();
        // Sent after the palette and the fade table are both up to date, because listeners may
        // read either of them.
        emit paletteEdited();
    });
    // An edit need not change the selection, so no signal from the grid can be relied on to
    // refresh the usage line.
    ShowState();
}

void PaletteEditor::Copy()
{
    const PaletteRange range = grid_.Selection().value_or(PaletteRange{});
    // A view of the palette's own entries, not a copy; it is turned into text before anything can
    // change them.
    const std::span<const RGB> colours(g_Palette.entries.begin() + range.first, std::size_t(range.Size()));
    QGuiApplication::clipboard()->setText(QString::fromStdString(ColourLines(colours)));
}

void PaletteEditor::Paste()
{
    // The whole text is parsed first, so a clipboard that does not parse ends in an error message
    // with the palette unchanged. Whether the number of colours suits the selection is not checked
    // here; the edit goes to Make with all of them.
    const Outcome<PaletteParse> parse = ParseColourLines(QGuiApplication::clipboard()->text().toStdString());
    if (!parse) {
        prompts_.Error(
            tr("The clipboard holds no colours, one #RRGGBB a line: %1").arg(QString::fromStdString(parse.Message())));
        return;
    }
    PaletteEdit edit = OnSelection(EditKind::Paste);
    edit.pasted = parse.Value().colours;
    Make(edit);
}

void PaletteEditor::Tint()
{
    const PaletteRange range = grid_.Selection().value_or(PaletteRange{});
    // The picker opens on the first selected colour, and cancelling it leaves the palette as it
    // is.
    const std::optional<QColor> towards = prompts_.PickColour(QtColour(g_Palette.entries[range.first]), {});
    if (!towards)
        return;
    PaletteEdit edit = OnSelection(EditKind::Tint);
    edit.colour = RGB{std::uint8_t(towards->red()), std::uint8_t(towards->green()), std::uint8_t(towards->blue())};
    edit.percent = ctrlTintPercent->value();
    Make(edit);
}

void PaletteEditor::ShowState()
{
    const std::optional<PaletteRange> selection = grid_.Selection();
    // Sets every action by the selection alone. Swap and the gradients have stricter conditions,
    // so they must be set after this loop or it would enable them again.
    for (QAction* action : menu->actions())
        action->setEnabled(selection.has_value());
    const PaletteRange range = selection.value_or(PaletteRange{});
    // A swap needs two ranges of equal size that share no entry. With 0 to 15 marked, 16 to 31 can
    // be swapped, but 8 to 23 cannot, since 15 is not below 8 and 23 is not below 0.
    const bool canSwap = selection && marked_ && marked_->Size() == range.Size() &&
                         (marked_->last < range.first || range.last < marked_->first);
    actionSwap->setEnabled(canSwap);
    actionSwap->setText(marked_ ? tr("Swap with Marked %1").arg(QString::fromStdString(RangeText(*marked_)))
                                : tr("Swap with Marked Range"));
    // Two entries have nothing between them for a gradient to fill, so it takes at least three.
    const bool ranged = selection && range.Size() > 2;
    actionGradientRgb->setEnabled(ranged);
    actionGradientLab->setEnabled(ranged);
    // The counts go through every table and picture: once, after the events
    // that asked for them.
    if (!usageQueued_) {
        // Further calls before the timer fires find the flag set and add no second count, however
        // many entries a drag passes over.
        usageQueued_ = true;
        // With this as the receiver, Qt drops the call if the editor is destroyed first.
        QTimer::singleShot(0, this, &PaletteEditor::RefreshUsage);
    }
}

void PaletteEditor::RefreshUsage()
{
    // Cleared at the start, so that a change arriving from here on queues a fresh count.
    usageQueued_ = false;
    const std::vector<EntryUses> uses = PaletteUsage(g_State);
    const std::optional<int> entry = grid_.Current();
    const PaletteRange range = grid_.Selection().value_or(PaletteRange{});
    const QString selected =
        range.Size() > 1 ? tr("Entries %1 selected. ").arg(QString::fromStdString(RangeText(range))) : QString();
    // The sentence describes the current entry alone; a longer selection is only named in front of
    // it. One arg call fills all three places in a single pass, so a percent sign in an inserted
    // text is not taken for a place marker.
    ctrlEntryUsage->setText(
        entry ? tr("%1Entry %2 is used by %3.")
                    .arg(selected, EntryText(*entry, g_Palette.entries[*entry]), UsesText(uses, *entry))
              : tr("Click an entry to select it, Shift+click or drag for a range."));
    // Passing nullopt while the box is unchecked tells the grid that there are no marks to show.
    grid_.SetUnusedMarks(ctrlMarkUnused->isChecked() ? std::optional(UnusedEntries(uses)) : std::nullopt);
}
