#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right in the order added and wraps them to a
// new row at its right edge; the rows are as high as their tallest item.
class FlowLayout : public QLayout {
public:
    // margin around the items and spacing between them, in both directions.
    FlowLayout(QWidget* parent, int margin, int spacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (unless onlyMeasure) and returns the height used.
    int Arrange(const QRect& rect, bool onlyMeasure) const;

    QList<QLayoutItem*> items_;
    int spacing_;
};
