#pragma once

#include <QAccessible>
#include <QListView>
#include <QPersistentModelIndex>

namespace forms {

// A QListView in list mode, top to bottom, without wrapping, spacing, a
// grid or hidden rows, whose rows all take the size of the last row's hint
// (as uniformItemSizes lets QListView assume). QListView lays out again over
// every row after each insertion, so a log of many lines made each new line
// dearer; here a row's place is its number times the row height, and a new
// row costs the same however many there are. It stays a QListView, so the
// styles and the accessibility tree treat it as one; what QListView works
// out from its layout (places, scrolling, keys, painting, selection and
// the accessibility events that name a row) is worked out here the same way
// from the row height.
class FixedRowListView : public QListView {
public:
    explicit FixedRowListView(QWidget *parent = nullptr) : QListView(parent) { setUniformItemSizes(true); }

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // The rows that meet `area` (in contents coordinates), as QListView
    // finds them: first > last when none.
    struct Rows {
        int first, last;
    };
    Rows rowsMeeting(const QRect &area) const;
    QModelIndex row(int number) const;
    int rowCount() const;
    QSize rowSize() const;
    QRect contentsRect(int number) const;
    QModelIndex closestRow(const QRect &target, Rows candidates) const;
    bool isEnabledRow(int number) const;
    void announce(QAccessible::Event event, const QModelIndex &index);

    mutable QSize rowSize_;  // asked again at each layout
    QPersistentModelIndex hovered_;
};

}  // namespace forms
