#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

// A text a client reads of `control`'s client object (IAccessible::get_accName,
// get_accValue, get_accDescription), asked for as a screen reader asks, or
// "(no object)" when there is none.
inline std::wstring accessibleText(HWND control, HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, BSTR *))
{
    // __uuidof: the import library's IID_IAccessible would be the address of
    // an import thunk, not the identifier.
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&object))))
        return L"(no object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::wstring found;
    if ((object->*read)(self, &text) == S_OK && text)
        found = text;
    SysFreeString(text);
    object->Release();
    return found;
}
