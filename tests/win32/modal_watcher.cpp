#include "modal_watcher.h"

#include <string>

#include "application/wide_text.h"

namespace {

ModalWatcher *current = nullptr;
constexpr int kTicksBeforeForcing = 100;

BOOL CALLBACK closeDialogs(HWND window, LPARAM)
{
    wchar_t name[16];
    if (IsWindowVisible(window) && GetClassNameW(window, name, 16) && lstrcmpW(name, L"#32770") == 0)
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    else if (IsWindowVisible(window))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL CALLBACK noteMessageBox(HWND window, LPARAM found)
{
    wchar_t name[16];
    if (IsWindowVisible(window) && GetClassNameW(window, name, 16) && lstrcmpW(name, L"#32770") == 0) {
        *reinterpret_cast<HWND *>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

ModalWatcher::ModalWatcher(std::function<bool()> look) : look_(std::move(look))
{
    current = this;
    timer_ = SetTimer(nullptr, 0, 20, tick);
}

ModalWatcher::~ModalWatcher()
{
    KillTimer(nullptr, timer_);
    current = nullptr;
}

void CALLBACK ModalWatcher::tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (!current)
        return;
    if (!current->done_)
        current->done_ = current->look_();
    if (!current->done_ && ++current->ticks_ > kTicksBeforeForcing) {
        EndMenu();
        EnumThreadWindows(GetCurrentThreadId(), closeDialogs, 0);
    }
}

HWND findMessageBox()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), noteMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring messageBoxText(HWND box)
{
    return forms::windowText(GetDlgItem(box, 0xFFFF));
}
