// Lists the entries that Wine's taskbar shows (its explorer's Shell_TrayWnd
// on a desktop with the shell), for tests that look for a program's entry:
// one UTF-8 line per visible button, the window it stands for (which Wine
// keeps as the button's identifier) and the button's place, with tabs
// between the fields
//   CLASS<TAB>TEXT<TAB>LEFT,TOP,RIGHT,BOTTOM
// The start button, which stands for no window, is left out. Exits 1 when
// the session has no taskbar.
//   taskbar_entries.exe
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = static_cast<int>(text.size());
    std::string bytes(static_cast<std::size_t>(size) * 3, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                                           nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return bytes;
}

BOOL CALLBACK printEntry(HWND button, LPARAM)
{
    HWND window = reinterpret_cast<HWND>(GetWindowLongPtrW(button, GWLP_ID));
    if (!IsWindowVisible(button) || !window)
        return TRUE;
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    wchar_t text[256] = {};
    InternalGetWindowText(window, text, 256);
    RECT place{};
    GetWindowRect(button, &place);
    std::printf("%s\t%s\t%ld,%ld,%ld,%ld\n", utf8(className).c_str(), utf8(text).c_str(), place.left, place.top,
                place.right, place.bottom);
    return TRUE;
}

}  // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!taskbar || !IsWindowVisible(taskbar))
        return 1;
    EnumChildWindows(taskbar, printEntry, 0);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
