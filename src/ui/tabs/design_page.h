#pragma once

#include "app/state_snapshot.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

// How a control follows its page when the window is resized.
enum class Anchor {
    TopLeft,         // keeps its place and size
    TopLeftRight,    // stretches with the page's width
    BottomLeft,      // keeps its distance to the bottom edge
    BottomLeftRight, // both of the above
    DockRight,       // fills the right edge at full height, inside the padding
};

// The font the design's pixel sizes are for: 8.25 points at 96 dots per
// inch, 11 pixels, in the face of base.
QFont DesignFont(QFont base);

// A tab page whose controls stand where the window's design puts them, in
// pixels of the design font, and move by their anchors when it is resized.
class DesignPage : public QWidget {
    Q_OBJECT
public:
    // The size every page has in the design.
    static constexpr QSize kDesignSize{776, 535};

    DesignPage(const char* objectName, int padding = 0);

    // Places widget (a child of this page) at rect, following anchor.
    void Place(QWidget* widget, const QRect& rect, Anchor anchor = Anchor::TopLeft);

    // Handles a file dropped on the window while this page shows, as the
    // page's own button for such a file would. Returns why it was refused (the
    // window shows it in an error box), or nothing when it was taken.
    virtual QString DropFile(const QString& path);
    // What can be dropped on this page, as a refusal names it ("a fade file
    // (.dat)").
    virtual QString Takes() const;

    // g_Palette has changed, on this page or another: a page whose figures
    // depend on it works them out again.
    virtual void AfterPaletteChange();
    // The program's state was put back or replaced (an undo, a project): the
    // page draws what it notes of it anew.
    virtual void ShowState();

    // Runs a change of the program's state as one step the window can undo:
    // name is the step's name, parts what it may change.
    using StepRunner = std::function<void(const QString& name, StateParts parts, const std::function<void()>& action)>;
    void SetStepRunner(StepRunner runner) { stepRunner_ = std::move(runner); }

signals:
    // This page changed g_Palette; the window tells every page.
    void paletteChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Runs action through the window's step runner, or at once without one.
    void Step(const QString& name, StateParts parts, const std::function<void()>& action);

private:
    struct Placed {
        QWidget* widget;
        QRect rect;
        Anchor anchor;
    };
    QRect Follow(const Placed& placed) const;

    int padding_;
    std::vector<Placed> placed_;
    StepRunner stepRunner_;
};
