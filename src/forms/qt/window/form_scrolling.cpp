// A form's client area in its scroll area: the extent the controls take, and
// the scrolling that brings a control into view.

#include <QScrollArea>
#include <QScrollBar>

#include "focus_into_view.h"
#include "window/form_window.h"

namespace forms {

void FormWindow::updateClientExtent()
{
    QRect extent;
    for (const QWidget *child : clientArea_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    clientArea_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void FormWindow::scrollToTopLeft()
{
    auto *scrollArea = static_cast<QScrollArea *>(centralWidget());
    scrollArea->horizontalScrollBar()->setValue(0);
    scrollArea->verticalScrollBar()->setValue(0);
}

// The scroll area's own bringing into view, for Tab alone, keeps a margin
// around the control and shows a text field's caret only; this shows the
// whole control as the Windows side does.
void FormWindow::bringIntoView(QWidget *control)
{
    auto *scrollArea = static_cast<QScrollArea *>(centralWidget());
    const QSize view = scrollArea->viewport()->size();
    const QRect place = control->geometry();
    QScrollBar *horizontal = scrollArea->horizontalScrollBar();
    QScrollBar *vertical = scrollArea->verticalScrollBar();
    horizontal->setValue(scrolledToShow(horizontal->value(), place.left(), place.right() + 1, view.width()));
    vertical->setValue(scrolledToShow(vertical->value(), place.top(), place.bottom() + 1, view.height()));
}

}  // namespace forms
