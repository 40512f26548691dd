#include "disabled_windows.h"

namespace forms {

namespace {

struct Search {
    HWND except;
    std::vector<HWND> *found;
};

BOOL CALLBACK noteIfActive(HWND window, LPARAM search)
{
    auto &[except, found] = *reinterpret_cast<Search *>(search);
    if (window != except && IsWindowVisible(window) && IsWindowEnabled(window))
        found->push_back(window);
    return TRUE;
}

}  // namespace

DisabledWindows::DisabledWindows(HWND except)
{
    Search search{except, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), noteIfActive, reinterpret_cast<LPARAM>(&search));
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

DisabledWindows::~DisabledWindows()
{
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

}  // namespace forms
