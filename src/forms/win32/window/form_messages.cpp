// The messages a form's window answers itself, one handler each; the rest go
// to the default procedure.

#include <utility>
#include <windowsx.h>

#include "controls/accessibility_annotations.h"
#include "focus_into_view.h"
#include "window/form_window.h"
#include "controls/bit_btn_peer.h"
#include "controls/button_peer.h"
#include "controls/combo_box_peer.h"
#include "controls/image_peer.h"
#include "controls/label_peer.h"
#include "application/message_loop.h"
#include "application/application_toolkit.h"

namespace forms {

namespace {

bool isAutoRadioButton(HWND control)
{
    wchar_t name[16];
    return GetClassNameW(control, name, 16) > 0 && lstrcmpiW(name, L"Button") == 0 &&
           (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

}  // namespace

LRESULT FormWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle, for the messages of the creation, before CreateWindowExW returns it.
    if (message == WM_NCCREATE)
        handle_ = window;
    static constexpr struct {
        UINT message;
        Answer (FormWindow::*handle)(WPARAM, LPARAM);
    } kHandlers[] = {
        {WM_COMMAND, &FormWindow::onCommand},
        {WM_MOUSEWHEEL, &FormWindow::onMouseWheel},
        {kFocusTakenMessage, &FormWindow::onFocusTaken},
        {WM_CLOSE, &FormWindow::onClose},
        {WM_SYSCOMMAND, &FormWindow::onSysCommand},
        {WM_SIZE, &FormWindow::onSize},
        {WM_HSCROLL, &FormWindow::onHorizontalScroll},
        {WM_VSCROLL, &FormWindow::onVerticalScroll},
        {WM_CONTEXTMENU, &FormWindow::onContextMenu},
        {WM_CTLCOLORSTATIC, &FormWindow::onStaticColours},
        {WM_SETCURSOR, &FormWindow::onSetCursor},
        {WM_DRAWITEM, &FormWindow::onDrawItem},
        {WM_ACTIVATE, &FormWindow::onActivate},
        {WM_GETOBJECT, &FormWindow::onGetObject},
        {WM_NEXTDLGCTL, &FormWindow::onNextControl},
        {WM_SHOWWINDOW, &FormWindow::onShowWindow},
    };
    for (const auto &[handled, handle] : kHandlers) {
        if (handled != message)
            continue;
        if (const Answer answer = (this->*handle)(wParam, lParam))
            return *answer;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

FormWindow::Answer FormWindow::onCommand(WPARAM wParam, LPARAM lParam)
{
    // Enter and Esc come as IDOK and IDCANCEL, which name no control:
    // neither button is a default or a cancel button. Enter presses the
    // push button that has the focus, however it got it (the dialog
    // manager presses one reached by Tab itself).
    if (LOWORD(wParam) == IDOK && lParam == 0) {
        HWND focus = GetFocus();
        if (ControlPeer *peer = peerOf(focus); dynamic_cast<ButtonPeer *>(peer) || dynamic_cast<BitBtnPeer *>(peer))
            SendMessageW(focus, BM_CLICK, 0, 0);
        return 0;
    }
    if (auto *list = dynamic_cast<ComboBoxPeer *>(peerOf(reinterpret_cast<HWND>(lParam))))
        list->notified(HIWORD(wParam));
    // Each click on a label counts, the second of a double click too.
    const auto found = clickTargets_.find(LOWORD(wParam));
    const bool labelDoubleClick =
        HIWORD(wParam) == STN_DBLCLK && dynamic_cast<LabelPeer *>(peerOf(reinterpret_cast<HWND>(lParam)));
    if ((HIWORD(wParam) == 0 || labelDoubleClick) && found != clickTargets_.end() && found->second->click)
        found->second->click();
    return 0;
}

FormWindow::Answer FormWindow::onMouseWheel(WPARAM wParam, LPARAM)
{
    scrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam));
    return 0;
}

FormWindow::Answer FormWindow::onFocusTaken(WPARAM wParam, LPARAM lParam)
{
    // The focus that an activation gave comes from the window, however the
    // activation came: it leaves the window at its top-left when it opens.
    HWND control = reinterpret_cast<HWND>(wParam);
    HWND given = std::exchange(focusGivenByActivation_, nullptr);
    FocusMove move = lParam ? FocusMove::Mouse : FocusMove::Keyboard;
    if (control == given || IsChild(control, given))
        move = FocusMove::Window;
    if (bringsIntoView(move))
        scrollIntoView(control);
    return 0;
}

FormWindow::Answer FormWindow::onClose(WPARAM, LPARAM)
{
    close();
    return 0;
}

FormWindow::Answer FormWindow::onSysCommand(WPARAM wParam, LPARAM)
{
    // Minimising a form minimises the whole program to its taskbar entry.
    if ((wParam & 0xFFF0) != SC_MINIMIZE)
        return std::nullopt;
    SendMessageW(applicationWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return 0;
}

FormWindow::Answer FormWindow::onSize(WPARAM, LPARAM)
{
    updateScrollBars();
    return 0;
}

FormWindow::Answer FormWindow::onHorizontalScroll(WPARAM wParam, LPARAM)
{
    scroll(SB_HORZ, LOWORD(wParam));
    return 0;
}

FormWindow::Answer FormWindow::onVerticalScroll(WPARAM wParam, LPARAM)
{
    scroll(SB_VERT, LOWORD(wParam));
    return 0;
}

FormWindow::Answer FormWindow::onContextMenu(WPARAM, LPARAM where)
{
    if (!contextMenu_)
        return 0;
    POINT place{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    // From the keyboard: at the client area's top-left corner.
    if (where == -1) {
        place = {0, 0};
        ClientToScreen(handle_, &place);
    }
    TrackPopupMenu(contextMenu_->menu(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, place.x, place.y, 0, handle_,
                   nullptr);
    return 0;
}

FormWindow::Answer FormWindow::onStaticColours(WPARAM wParam, LPARAM lParam)
{
    ControlPeer *peer = peerOf(reinterpret_cast<HWND>(lParam));
    if (!peer)
        return std::nullopt;
    auto context = reinterpret_cast<HDC>(wParam);
    SetTextColor(context, peer->textColour.value_or(GetSysColor(COLOR_WINDOWTEXT)));
    SetBkColor(context, peer->background.value_or(GetSysColor(COLOR_WINDOW)));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

FormWindow::Answer FormWindow::onSetCursor(WPARAM wParam, LPARAM)
{
    ControlPeer *peer = peerOf(reinterpret_cast<HWND>(wParam));
    if (!peer || !peer->handCursor)
        return std::nullopt;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}

FormWindow::Answer FormWindow::onDrawItem(WPARAM, LPARAM lParam)
{
    const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
    if (auto *button = dynamic_cast<BitBtnPeer *>(peerOf(item.hwndItem))) {
        button->draw(item);
        return TRUE;
    }
    if (auto *label = dynamic_cast<LabelPeer *>(peerOf(item.hwndItem))) {
        label->draw(item);
        return TRUE;
    }
    return std::nullopt;
}

FormWindow::Answer FormWindow::onActivate(WPARAM wParam, LPARAM)
{
    // The focus comes back to the control that had it last; at the first
    // activation it goes to the first tab stop.
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(handle_, focus))
            lastFocus_ = focus;
    } else {
        focusGivenByActivation_ = lastFocus_ ? lastFocus_ : GetNextDlgTabItem(handle_, nullptr, FALSE);
        SetFocus(focusGivenByActivation_);
    }
    return 0;
}

FormWindow::Answer FormWindow::onGetObject(WPARAM, LPARAM)
{
    // An accessibility client has come: what it reads of the controls
    // beyond the system's proxies goes to it from now on.
    AccessibilityAnnotations::instance().apply();
    return std::nullopt;
}

// The dialog manager asks the window to move the focus, for the arrow keys
// within the radio group and, in a dialog, for Tab. As in a dialog, a text
// field reached so has its whole text selected, and an automatic radio
// button is checked.
FormWindow::Answer FormWindow::onNextControl(WPARAM wParam, LPARAM lParam)
{
    HWND control =
        LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(handle_, GetFocus(), wParam != 0);
    SetFocus(control);
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    if (isAutoRadioButton(control) && SendMessageW(control, BM_GETCHECK, 0, 0) != BST_CHECKED)
        SendMessageW(control, BM_CLICK, 0, 0);
    return 0;
}

FormWindow::Answer FormWindow::onShowWindow(WPARAM wParam, LPARAM)
{
    // Before the window is first seen, while it is still hidden.
    if (wParam)
        for (const auto &[control, peer] : controlPeers_)
            if (auto *image = dynamic_cast<ImagePeer *>(peer))
                image->showPicture();
    return std::nullopt;
}

}  // namespace forms
