#include "application/message_loop.h"

namespace forms {

bool isFormWindow(HWND window)
{
    wchar_t name[64];
    return GetClassNameW(window, name, 64) > 0 && lstrcmpW(name, formWindowClass()) == 0;
}

const wchar_t *formWindowClass()
{
    return L"VychislonForm";
}

namespace {

// Tells a form that the focus has moved to one of its controls: the form's
// own child that holds it, or whose part holds it (the drop-down list's
// text field); and whether the mouse moved it, as the message just handled
// (`handled`) shows.
void noteFocusMove(UINT handled)
{
    static HWND noted = nullptr;
    HWND focus = GetFocus();
    if (focus == noted)
        return;
    noted = focus;
    HWND form = focus ? GetAncestor(focus, GA_ROOT) : nullptr;
    if (!form || form == focus || !isFormWindow(form))
        return;
    HWND control = focus;
    while (GetParent(control) != form)
        control = GetParent(control);
    const bool byMouse = handled >= WM_MOUSEFIRST && handled <= WM_MOUSELAST;
    SendMessageW(form, kFocusTakenMessage, reinterpret_cast<WPARAM>(control), byMouse);
}

bool isOperandField(HWND window)
{
    wchar_t name[16];
    return GetClassNameW(window, name, 16) > 0 && lstrcmpiW(name, L"Edit") == 0 &&
           !(GetWindowLongPtrW(window, GWL_STYLE) & ES_MULTILINE);
}

}  // namespace

void dispatchToWindow(MSG &message)
{
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // A one-line text field of the form itself has nothing to scroll: the
    // wheel over it scrolls the form, as over a button.
    if (message.message == WM_MOUSEWHEEL && root && isFormWindow(root) && GetParent(message.hwnd) == root &&
        isOperandField(message.hwnd))
        message.hwnd = root;
    // A held Enter presses a button once: its repeats go nowhere.
    constexpr LPARAM kRepeat = 1 << 30;  // the key was down before
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && (message.lParam & kRepeat) && root &&
        isFormWindow(root))
        return;
    if (!(root && isFormWindow(root) && IsDialogMessageW(root, &message))) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    noteFocusMove(message.message);
}

}  // namespace forms
