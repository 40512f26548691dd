#include "form_window.h"

#include <exception>
#include <utility>
#include <windowsx.h>

#include "accessibility_annotations.h"
#include "disabled_windows.h"
#include "error_display.h"
#include "message_loop.h"
#include "forms/t_form.h"
#include "wide_text.h"
#include "window_font.h"

namespace forms {

namespace {

void registerFormClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = formWindowClass();
        windowClass.lpfnWndProc = DefWindowProcW;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

bool isAutoRadioButton(HWND control)
{
    wchar_t name[16];
    return GetClassNameW(control, name, 16) > 0 && lstrcmpiW(name, L"Button") == 0 &&
           (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

}  // namespace

FormWindow::FormWindow(const FormDescription &description) : description_(description)
{
    registerFormClass();
    const Bounds &outer = description.outer;
    handle_ = CreateWindowExW(0, formWindowClass(), toWide(description.caption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top, outer.width,
                              outer.height, applicationWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw std::runtime_error("the window could not be created");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProcedure));

    font_ = createFont(description.font, Scaling::ofWindowFont(screenPixelsPerInch(), description));
    ownedObjects_.push_back(font_);
    scale_ = Scaling::ofControls(textHeightOf(font_), description).factor();

    bool inRadioGroup = false;
    int index = 0;
    for (const ControlDescription &control : description.controls)
        createControl(control, index++, inRadioGroup);
    createMenus();
    updateScrollBars();
}

FormWindow::~FormWindow()
{
    DestroyWindow(handle_);
    for (const auto &popup : popupMenus_)
        DestroyMenu(popup->menu());
    for (HGDIOBJ object : ownedObjects_)
        DeleteObject(object);
}

TObject *FormWindow::component(const char *name) const
{
    const auto found = componentsByName_.find(name);
    return found == componentsByName_.end() ? nullptr : found->second;
}

void FormWindow::close()
{
    if (shownModally_) {
        modalResult_ = TForm::kCancelResult;
        return;
    }
    if (surroundings_.mainWindow == this) {
        surroundings_.endProgram();
        return;
    }
    ShowWindow(handle_, SW_HIDE);
}

int FormWindow::showModal()
{
    HWND before = GetActiveWindow();
    modalResult_ = 0;
    shownModally_ = true;
    {
        const DisabledWindows others(handle_);
        ShowWindow(handle_, SW_SHOW);
        // It opens showing its top-left, however the user left it scrolled:
        // scrolled now, before it is painted, since a hidden window's
        // controls do not move with it.
        scrollTo(SB_HORZ, 0);
        scrollTo(SB_VERT, 0);
        SetForegroundWindow(handle_);
        MSG message;
        while (modalResult_ == 0) {
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got <= 0) {
                // The program ends: the quit goes on to the main loop.
                if (got == 0)
                    PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            dispatchToWindow(message);
        }
        // The others are enabled before this one hides, so that the system
        // has a window to activate.
    }
    ShowWindow(handle_, SW_HIDE);
    shownModally_ = false;
    if (before && IsWindow(before))
        SetActiveWindow(before);
    return modalResult_;
}

LRESULT CALLBACK FormWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *form = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    // A failure must not cross the system's code.
    try {
        return form->handleMessage(message, wParam, lParam);
    } catch (const std::exception &failure) {
        showFailure(failure);
        return 0;
    }
}

ControlPeer *FormWindow::peerOf(HWND control) const
{
    const auto found = controlPeers_.find(control);
    return found == controlPeers_.end() ? nullptr : found->second;
}

void FormWindow::showContextMenu(LPARAM where)
{
    POINT place{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    // From the keyboard: at the client area's top-left corner.
    if (where == -1) {
        place = {0, 0};
        ClientToScreen(handle_, &place);
    }
    TrackPopupMenu(contextMenu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, place.x, place.y, 0, handle_,
                   nullptr);
}

// The dialog manager asks the window to move the focus, for the arrow keys
// within the radio group and, in a dialog, for Tab. As in a dialog, a text
// field reached so has its whole text selected, and an automatic radio
// button is checked.
void FormWindow::moveFocusTo(HWND control)
{
    SetFocus(control);
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    if (isAutoRadioButton(control) && SendMessageW(control, BM_GETCHECK, 0, 0) != BST_CHECKED)
        SendMessageW(control, BM_CLICK, 0, 0);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // Enter and Esc come as IDOK and IDCANCEL, which name no control:
        // neither button is a default or a cancel button. Enter presses the
        // push button that has the focus, however it got it (the dialog
        // manager presses one reached by Tab itself).
        if (LOWORD(wParam) == IDOK && lParam == 0) {
            HWND focus = GetFocus();
            if (ControlPeer *peer = peerOf(focus);
                dynamic_cast<ButtonWidget *>(peer) || dynamic_cast<BitBtnWidget *>(peer))
                SendMessageW(focus, BM_CLICK, 0, 0);
            return 0;
        }
        // Each click on a label counts, the second of a double click too.
        const auto found = clickTargets_.find(LOWORD(wParam));
        const bool labelDoubleClick = HIWORD(wParam) == STN_DBLCLK &&
                                      dynamic_cast<LabelWidget *>(peerOf(reinterpret_cast<HWND>(lParam)));
        if ((HIWORD(wParam) == 0 || labelDoubleClick) && found != clickTargets_.end() && found->second->click)
            found->second->click();
        return 0;
    }
    case WM_MOUSEWHEEL:
        scrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case kFocusTakenMessage:
        // The focus that an activation gave is no move of the user's: the
        // window stays scrolled as it was, at its top-left when it opens.
        if (HWND control = reinterpret_cast<HWND>(wParam), given = std::exchange(focusGivenByActivation_, nullptr);
            control != given && !IsChild(control, given))
            scrollIntoView(control);
        return 0;
    case WM_CLOSE:
        close();
        return 0;
    case WM_SYSCOMMAND:
        // Minimising a form minimises the whole program to its taskbar entry.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            SendMessageW(applicationWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        break;
    case WM_SIZE:
        updateScrollBars();
        return 0;
    case WM_HSCROLL:
        scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_CONTEXTMENU:
        if (contextMenu_)
            showContextMenu(lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
        if (ControlPeer *peer = peerOf(reinterpret_cast<HWND>(lParam))) {
            auto context = reinterpret_cast<HDC>(wParam);
            SetTextColor(context, peer->textColour.value_or(GetSysColor(COLOR_WINDOWTEXT)));
            SetBkColor(context, peer->background.value_or(GetSysColor(COLOR_WINDOW)));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_SETCURSOR:
        if (ControlPeer *peer = peerOf(reinterpret_cast<HWND>(wParam)); peer && peer->handCursor) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_DRAWITEM: {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (auto *button = dynamic_cast<BitBtnWidget *>(peerOf(item.hwndItem))) {
            button->draw(item);
            return TRUE;
        }
        if (auto *label = dynamic_cast<LabelWidget *>(peerOf(item.hwndItem))) {
            label->draw(item);
            return TRUE;
        }
        break;
    }
    case WM_ACTIVATE:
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
    case WM_GETOBJECT:
        // An accessibility client has come: what it reads of the controls
        // beyond the system's proxies goes to it from now on.
        AccessibilityAnnotations::instance().apply();
        break;
    case WM_NEXTDLGCTL:
        if (LOWORD(lParam))
            moveFocusTo(reinterpret_cast<HWND>(wParam));
        else
            moveFocusTo(GetNextDlgTabItem(handle_, GetFocus(), wParam != 0));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace forms
