#pragma once

#include <string>
#include <windows.h>

namespace forms {

// Gives a control its accessible name for every accessibility client (MSAA):
// the control answers WM_GETOBJECT for its client object itself, with the
// system's standard object for it (oleacc's, loaded at the first request)
// under the name given here. The standard object alone takes an unnamed
// field's name from the label created before it, and the system's dynamic
// annotation, which would rename it, is missing from some systems (Wine 8
// answers E_NOTIMPL). Lives as long as the control's window.
class AccessibleName {
public:
    AccessibleName(HWND control, std::wstring name);
    ~AccessibleName();
    AccessibleName(const AccessibleName &) = delete;
    AccessibleName &operator=(const AccessibleName &) = delete;

private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT answerObjectRequest(WPARAM wParam);

    HWND control_;
    std::wstring name_;
    WNDPROC default_;
};

}  // namespace forms
