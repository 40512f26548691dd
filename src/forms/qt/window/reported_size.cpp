#include "window/reported_size.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace forms {

ReportedSizeFollower::ReportedSizeFollower(QWidget *window) : window_(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool ReportedSizeFollower::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    // The window manager's own report is a sent event, with the top bit set.
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY ||
        reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window != window_->internalWinId())
        return false;
    // Once Qt has taken the report, after this filter: the native window's
    // resize event, as Qt sends it for a size that it did not ask for, lays
    // out and paints the widget at the reported size without asking the
    // window manager for anything.
    QMetaObject::invokeMethod(
        window_,
        [window = window_] {
            QWindow *native = window->windowHandle();
            if (!native || native->size() == window->size())
                return;
            QResizeEvent resize(native->size(), window->size());
            QCoreApplication::sendEvent(native, &resize);
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace forms
