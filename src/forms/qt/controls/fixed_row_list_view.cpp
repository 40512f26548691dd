#include "controls/fixed_row_list_view.h"

#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <algorithm>
#include <cstdlib>

namespace forms {

int FixedRowListView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex FixedRowListView::row(int number) const
{
    return model()->index(number, modelColumn(), rootIndex());
}

// The last row's hint, as QListView takes it for every row when told that
// all are the same size, asked once per layout.
QSize FixedRowListView::rowSize() const
{
    const int rows = rowCount();
    if (!rowSize_.isValid() && rows > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = viewport()->rect();
        const QModelIndex last = row(rows - 1);
        if (QAbstractItemDelegate *delegate = itemDelegateForIndex(last))
            rowSize_ = delegate->sizeHint(option, last);
    }
    return rowSize_;
}

// A row is as wide as its hint or the viewport, whichever is wider.
QRect FixedRowListView::contentsRect(int number) const
{
    const QSize size = rowSize();
    return {0, number * size.height(), std::max(size.width(), viewport()->width()), size.height()};
}

bool FixedRowListView::isEnabledRow(int number) const
{
    return model()->flags(row(number)) & Qt::ItemIsEnabled;
}

// Every row from the one whose top is the last at or above the area's top
// (the first row when none is) while the row's top is within the area; none
// when the area lies left of the rows or below their end.
FixedRowListView::Rows FixedRowListView::rowsMeeting(const QRect &area) const
{
    const int rows = rowCount();
    const int height = rowSize().height();
    if (rows == 0 || height <= 0 || area.right() < 0 || area.top() > rows * height)
        return {0, -1};
    const int first = area.top() < 0 ? 0 : std::min(area.top() / height, rows - 1);
    const int last = area.bottom() < 0 ? -1 : std::min(area.bottom() / height, rows - 1);
    return {first, last};
}

// The row of `candidates` whose centre is nearest the target's, the first of
// equals; rows all span the same columns, so the distance is the vertical one.
QModelIndex FixedRowListView::closestRow(const QRect &target, Rows candidates) const
{
    int closest = -1;
    int shortest = 0;
    for (int number = candidates.first; number <= candidates.last; ++number) {
        const int distance = std::abs(contentsRect(number).center().y() - target.center().y());
        if (closest < 0 || distance < shortest) {
            closest = number;
            shortest = distance;
        }
    }
    return closest < 0 ? QModelIndex() : row(closest);
}

QRect FixedRowListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != modelColumn())
        return {};
    return contentsRect(index.row()).translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex FixedRowListView::indexAt(const QPoint &point) const
{
    const Rows meeting = rowsMeeting(QRect(point + QPoint(horizontalOffset(), verticalOffset()), QSize(1, 1)));
    if (meeting.first > meeting.last)
        return {};
    const QModelIndex index = row(meeting.last);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

int FixedRowListView::horizontalOffset() const
{
    const QScrollBar *bar = horizontalScrollBar();
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

// Scrolled by rows, the bar's value is the top row's number.
int FixedRowListView::verticalOffset() const
{
    const int value = verticalScrollBar()->value();
    if (verticalScrollMode() == ScrollPerItem && rowCount() > 0)
        return value * rowSize().height();
    return value;
}

void FixedRowListView::doItemsLayout()
{
    rowSize_ = QSize();
    QAbstractItemView::doItemsLayout();
}

void FixedRowListView::updateGeometries()
{
    const int rows = rowCount();
    QScrollBar *bar = verticalScrollBar();
    if (geometry().isEmpty() || rows <= 0 || model()->columnCount(rootIndex()) <= 0) {
        bar->setRange(0, 0);
    } else {
        const int height = rowSize().height();
        const int viewportHeight = viewport()->height();
        const int contentsHeight = rows * height;
        if (verticalScrollMode() == ScrollPerItem) {
            // A page is the rows wholly in view; with all in view, one more
            // than there are, so that the bar has nowhere to go.
            const int page = contentsHeight <= viewportHeight ? rows + 1 : viewportHeight / height;
            bar->setSingleStep(1);
            bar->setPageStep(page);
            bar->setRange(0, rows - page);
        } else {
            bar->setSingleStep(height);
            bar->setPageStep(viewportHeight);
            bar->setRange(0, contentsHeight - viewportHeight);
        }
    }
    // The lines are cut at the right edge: nothing to scroll sideways.
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void FixedRowListView::scrollContentsBy(int dx, int dy)
{
    // QListView's own scrolling stops the pending scroll to a pressed row, as
    // any scrolling by the user does; by nothing it moves nothing.
    QListView::scrollContentsBy(0, 0);
    const int rows = rowCount();
    if (rows == 0)
        return;
    if (verticalScrollMode() == ScrollPerItem && dy != 0) {
        const int value = std::clamp(verticalScrollBar()->value(), 0, rows);
        const int previous = std::clamp(value + dy, 0, rows);
        dy = (previous - value) * rowSize().height();
    }
    QAbstractItemView::scrollContentsBy(isRightToLeft() ? -dx : dx, dy);
}

void FixedRowListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    executeDelayedItemsLayout();
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    if (hint == EnsureVisible && rect.top() < area.top())
        hint = PositionAtTop;
    else if (hint == EnsureVisible && rect.bottom() > area.bottom())
        hint = PositionAtBottom;
    QScrollBar *bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerPixel) {
        if (hint == PositionAtTop)
            bar->setValue(bar->value() + rect.top());
        else if (hint == PositionAtBottom)
            bar->setValue(bar->value() + std::min(rect.top(), rect.bottom() - area.height() + 1));
        else if (hint == PositionAtCenter)
            bar->setValue(bar->value() + rect.top() - (area.height() - rect.height()) / 2);
        return;
    }
    // The rows that fit wholly in view with this one the lowest.
    const int number = index.row();
    const int fitting = rect.height() <= 0 ? number + 1 : std::clamp(area.height() / rect.height(), 1, number + 1);
    if (hint == PositionAtTop)
        bar->setValue(number);
    else if (hint == PositionAtBottom)
        bar->setValue(number - fitting + 1);
    else if (hint == PositionAtCenter)
        bar->setValue(number - fitting / 2);
}

QModelIndex FixedRowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    executeDelayedItemsLayout();
    const int rows = rowCount();
    const auto enabledFrom = [this, rows](int number, int step) {
        while (number >= 0 && number < rows && !isEnabledRow(number))
            number += step;
        return number >= 0 && number < rows ? number : -1;
    };
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        const int first = enabledFrom(0, 1);
        return first < 0 ? QModelIndex() : row(first);
    }
    if (action == MoveUp || action == MovePrevious || action == MoveDown || action == MoveNext) {
        const bool up = action == MoveUp || action == MovePrevious;
        const int next = enabledFrom(current.row() + (up ? -1 : 1), up ? -1 : 1);
        return next < 0 ? current : row(next);
    }
    const QRect initial = contentsRect(current.row());
    if (initial.isEmpty())
        return row(0);
    const int viewportHeight = viewport()->height();
    const int contentsHeight = rows * initial.height();
    QRect probe = initial;
    Rows meeting{0, -1};
    QModelIndex found = current;
    switch (action) {
    case MoveLeft:
    case MoveRight: return current;  // every row spans the whole width: none lies beside
    case MoveHome: return row(0);
    case MoveEnd: return row(rows - 1);
    case MovePageUp:
        // The highest row that still shows with the current one at the
        // bottom, found by a band moved down from a page above, pixel by pixel.
        if (initial.height() >= viewportHeight)
            return moveCursor(MoveUp, modifiers);
        probe.moveTop(probe.top() - viewportHeight + 1);
        if (probe.top() < probe.height())
            probe.setCoords(probe.left(), 0, probe.right(), 1);
        while (meeting.first > meeting.last || contentsRect(found.row()).top() <= initial.bottom() - viewportHeight ||
               probe.top() <= 0) {
            probe.translate(0, 1);
            if (probe.bottom() <= 0)
                return current;
            meeting = rowsMeeting(probe);
            found = closestRow(initial, meeting);
        }
        return found;
    case MovePageDown:
        // The lowest row that still shows with the current one at the top.
        if (initial.height() >= viewportHeight)
            return moveCursor(MoveDown, modifiers);
        probe.moveTop(probe.top() + viewportHeight - 1);
        if (probe.bottom() > contentsHeight - probe.height())
            probe.setCoords(probe.left(), contentsHeight - 1, probe.right(), contentsHeight);
        while (meeting.first > meeting.last || contentsRect(found.row()).bottom() >= viewportHeight + initial.top() ||
               probe.bottom() > contentsHeight) {
            probe.translate(0, -1);
            if (probe.top() >= contentsHeight)
                return current;
            meeting = rowsMeeting(probe);
            found = closestRow(initial, meeting);
        }
        return found;
    default: return current;
    }
}

void FixedRowListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const QPoint offset(horizontalOffset(), verticalOffset());
    QItemSelection selection;
    if (rect.width() == 1 && rect.height() == 1) {
        // A press selects the row under it.
        const Rows meeting = rowsMeeting(rect.translated(offset));
        if (meeting.first <= meeting.last && isEnabledRow(meeting.last))
            selection.select(row(meeting.last), row(meeting.last));
    } else if (state() == DragSelectingState) {
        const Rows meeting = rowsMeeting(rect.translated(offset));
        if (meeting.first <= meeting.last)
            selection.select(row(meeting.first), row(meeting.last));
    } else {
        // From the row at one corner to the row at the other.
        const Rows top = rowsMeeting(QRect(rect.topLeft() + offset, QSize(1, 1)));
        const Rows bottom = rowsMeeting(QRect(rect.bottomRight() + offset, QSize(1, 1)));
        if (top.first <= top.last && bottom.first <= bottom.last && isEnabledRow(top.last) && isEnabledRow(bottom.last))
            selection.select(row(std::min(top.last, bottom.last)), row(std::max(top.last, bottom.last)));
    }
    selectionModel()->select(selection, command);
}

QRegion FixedRowListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const QRect viewportRect = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QRect rect(visualRect(row(range.top())).topLeft(), visualRect(row(range.bottom())).bottomRight());
        if (viewportRect.intersects(rect))
            region += rect;
    }
    return region;
}

void FixedRowListView::paintEvent(QPaintEvent *event)
{
    if (!itemDelegate())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const Rows shown = rowsMeeting(event->rect().translated(horizontalOffset(), verticalOffset()));
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const int width = viewport()->width();
    for (int number = shown.first; number <= shown.last; ++number) {
        const QModelIndex index = row(number);
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(width, option.rect.width()));
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool rowEnabled = isEnabledRow(number);
            if (!rowEnabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, hovered_ == index);
        if (alternatingRowColors()) {
            // The row's own background, under the delegate's.
            option.features.setFlag(QStyleOptionViewItem::Alternate, number % 2 != 0);
            QStyleOptionViewItem background = option;
            background.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, background);
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

// The row under the mouse, which is drawn as hovered.
bool FixedRowListView::viewportEvent(QEvent *event)
{
    const bool handled = QListView::viewportEvent(event);
    switch (event->type()) {
    case QEvent::HoverMove:
    case QEvent::HoverEnter: hovered_ = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint()); break;
    case QEvent::HoverLeave:
    case QEvent::Leave: hovered_ = QPersistentModelIndex(); break;
    default: break;
    }
    return handled;
}

// The accessibility events name the row by its number.
void FixedRowListView::announce(QAccessible::Event event, const QModelIndex &index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleEvent announcement(this, event);
    announcement.setChild(index.row());
    QAccessible::updateAccessibility(&announcement);
}

void FixedRowListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        announce(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void FixedRowListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    announce(QAccessible::SelectionAdd, selected.indexes().value(0));
    announce(QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace forms
