#pragma once

#include <exception>
#include <windows.h>

#include "show_failure.h"

namespace forms {

// Runs a window procedure's `handle`: a failure does not cross the system's
// code, which knows nothing of C++ exceptions, but goes to the error display,
// and the procedure answers `failed`.
template <class Handle>
auto catchingFailures(Handle &&handle, decltype(handle()) failed = 0) -> decltype(handle())
{
    try {
        return handle();
    } catch (const std::exception &failure) {
        showFailure(failure);
        return failed;
    }
}

// The standard window procedure over an object of the program's: the object
// comes as the creation's parameter (lpParam) and is attached at
// WM_NCCREATE, so that it hears every message, those sent during the
// creation included, and detached at WM_NCDESTROY, its last, so that nothing
// reaches the object once its window is gone; its failures go to the error
// display. Owner has LRESULT handleMessage(HWND, UINT, WPARAM, LPARAM).
template <class Owner>
LRESULT CALLBACK attachedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams));
    auto *owner = reinterpret_cast<Owner *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT answer = catchingFailures([&] { return owner->handleMessage(window, message, wParam, lParam); });
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return answer;
}

// A window class of this program's module named `name` over the procedure
// above; the caller sets what else the class needs and registers it.
template <class Owner>
WNDCLASSEXW attachedWindowClass(const wchar_t *name)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = name;
    windowClass.lpfnWndProc = attachedWindowProcedure<Owner>;
    return windowClass;
}

}  // namespace forms
