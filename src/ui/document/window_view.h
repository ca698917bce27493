#pragma once

#include <QSize>

class QWidget;

// The view's own choices beside the program's state: what a project keeps
// of the window because nothing else makes it again.
struct ViewChoices {
    int tab = 0;
    int alphaSelection = -1;
    // The BigFade preview's size, which it keeps while it has no source.
    QSize bigFadePreview;
    bool operator==(const ViewChoices&) const = default;
};

// What the document (undo steps, projects) needs of the window: its view
// choices, and every view drawn anew from the program's state.
class WindowView {
public:
    virtual ~WindowView() = default;

    virtual QWidget& Widget() = 0;
    virtual ViewChoices Choices() const = 0;
    virtual void Choose(const ViewChoices& choices) = 0;
    // Every view draws the program's state anew; the summaries follow the
    // palette.
    virtual void ShowProgramState() = 0;
    // The program's state as the start leaves it without a project: the
    // current directory's work folders and pal.dat, the first tables.
    virtual void StartAfresh() = 0;
};
