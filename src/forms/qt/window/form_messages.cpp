// The events a form's window answers itself: its closing, its showing and
// moving, the system's colours changing, and what its controls pass up
// (their moves and sizes, the focus entering one, a context menu's request).

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "focus_into_view.h"
#include "window/form_window.h"
#include "window_rules.h"

namespace forms {

// A window that does not hide stays as it is: the main one until the loop
// has ended.
void FormWindow::closeEvent(QCloseEvent *event)
{
    if (closingHides(*this, surroundings_))
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: fitOuterSize(); break;
    case QEvent::ApplicationPaletteChange: applySystemColours(); break;
    default: break;
    }
    return handled;
}

// The stored size is the outer one. A window manager's frame is known only
// once the window is mapped, so the client size is shrunk by it then, once.
// The window manager may refuse it and keep a size of its own, which
// reportedSize_ then gives the widget.
void FormWindow::fitOuterSize()
{
    if (outerSizeFitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(QSize(description_.outer.width, description_.outer.height) - frame);
}

namespace {

// The arrows in the radio group move the focus as Tab does.
FocusMove focusMoveOf(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return FocusMove::Keyboard;
    case Qt::MouseFocusReason: return FocusMove::Mouse;
    default: return FocusMove::Window;
    }
}

}  // namespace

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Painted before its controls, in the same pass, which the timer waits out.
    if (event->type() == QEvent::Paint && watched == clientArea_ && !firstPaintSeen_ &&
        surroundings_.mainWindow == this) {
        firstPaintSeen_ = true;
        QTimer::singleShot(0, this, &FormWindow::prepareOtherWindows);
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        if (watched != clientArea_)
            updateClientExtent();
    } else if (event->type() == QEvent::FocusIn && watched != clientArea_) {
        // The focus that the window gives when it opens leaves it at its top-left.
        if (bringsIntoView(focusMoveOf(static_cast<QFocusEvent *>(event)->reason())))
            bringIntoView(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::ContextMenu && watched == clientArea_ && contextMenu_) {
        // Requests reach the client area from every control that has no menu
        // of its own; the text fields accept theirs on the way.
        // The key opens it at the corner of the part of the client area in
        // view (the scroll area's viewport), wherever it is scrolled to.
        auto *request = static_cast<QContextMenuEvent *>(event);
        contextMenu_->popup(request->reason() == QContextMenuEvent::Keyboard
                                ? clientArea_->parentWidget()->mapToGlobal(QPoint(0, 0))
                                : request->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace forms
