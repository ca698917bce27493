/*
 * Lays out a tab page by remembering each control's design rectangle and anchor, and works its
 * geometry out from those again at every resize, so that repeated resizes add up no error. The
 * virtual methods are plain defaults that a tab overrides for what it supports. Changes of the
 * program's state go through Step, which hands them to the window's runner once one is set.
 */
#include "ui/tabs/design_page.h"

QFont DesignFont(QFont base)
{
    base.setPixelSize(11);
    return base;
}

DesignPage::DesignPage(const char* objectName, int padding) : padding_(padding)
{
    setObjectName(QString::fromLatin1(objectName));
    // Before any control is made, so that those sized to their text are sized
    // in the font they are shown in.
    setFont(DesignFont(font()));
    resize(kDesignSize);
}

void DesignPage::Place(QWidget* widget, const QRect& rect, Anchor anchor)
{
    placed_.push_back({widget, rect, anchor});
    // Uses the page's present size, so a control placed after a resize lands where its anchor
    // says.
    widget->setGeometry(Follow(placed_.back()));
}

QString DesignPage::Takes() const
{
    return tr("nothing");
}

QString DesignPage::DropFile(const QString&)
{
    return tr("Nothing can be dropped on this tab.");
}

void DesignPage::AfterPaletteChange()
{
}

void DesignPage::ShowState()
{
}

void DesignPage::Step(const QString& name, StateParts parts, const std::function<void()>& action)
{
    if (stepRunner_)
        stepRunner_(name, parts, action);
    else
        action();
}

void DesignPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Placed& placed : placed_)
        placed.widget->setGeometry(Follow(placed));
}

QRect DesignPage::Follow(const Placed& placed) const
{
    // Both are negative on a page smaller than the design. At a width of 876, wider is 100 and a
    // TopLeftRight control 760 wide becomes 860.
    const int wider = width() - kDesignSize.width();
    const int taller = height() - kDesignSize.height();
    const QRect& r = placed.rect;
    switch (placed.anchor) {
    case Anchor::TopLeft:
        return r;
    case Anchor::TopLeftRight:
        return r.adjusted(0, 0, wider, 0);
    case Anchor::BottomLeft:
        return r.translated(0, taller);
    case Anchor::BottomLeftRight:
        return r.translated(0, taller).adjusted(0, 0, wider, 0);
    case Anchor::DockRight:
        return QRect(width() - padding_ - r.width(), padding_, r.width(), height() - 2 * padding_);
    }
    return r;
}
