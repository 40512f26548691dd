#include "message_loop.h"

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

void dispatchToWindow(MSG &message)
{
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && isFormWindow(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace forms
