#include "window/disabled_windows.h"

#include <exception>

namespace forms {

namespace {

struct Search {
    HWND except;
    std::vector<HWND> *found;
    std::exception_ptr failure;
};

// A failure ends the enumeration and waits for its end: it must not cross
// the system's code.
BOOL CALLBACK noteIfActive(HWND window, LPARAM search)
{
    auto &[except, found, failure] = *reinterpret_cast<Search *>(search);
    try {
        if (window != except && IsWindowVisible(window) && IsWindowEnabled(window))
            found->push_back(window);
        return TRUE;
    } catch (...) {
        failure = std::current_exception();
        return FALSE;
    }
}

}  // namespace

DisabledWindows::DisabledWindows(HWND except)
{
    Search search{except, &disabled_, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), noteIfActive, reinterpret_cast<LPARAM>(&search));
    if (search.failure)
        std::rethrow_exception(search.failure);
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
