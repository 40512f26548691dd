// Lists the visible windows of the Wine session it runs in, for tests that
// drive a program from outside: one UTF-8 line per window, its children
// indented under it, with tabs between the fields
//   [  ]CLASS<TAB>TEXT<TAB>LEFT,TOP,RIGHT,BOTTOM<TAB>LEFT,TOP,RIGHT,BOTTOM<TAB>STATE
// the window's place and then its client area's, in screen coordinates (a
// menu bar lies between the two); line breaks in a text are written as \n.
// STATE is "minimised", "maximised" or "normal", followed by " disabled" for
// a window that takes no input, " owned" for one with an owner window and
// " foreground" for the foreground window.
//   list_windows.exe
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    std::wstring oneLine;
    for (wchar_t c : text) {
        if (c == L'\n')
            oneLine += L"\\n";
        else if (c != L'\r')
            oneLine += c;
    }
    const int size = static_cast<int>(oneLine.size());
    std::string bytes(static_cast<std::size_t>(size) * 3, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, oneLine.data(), size, bytes.data(),
                                           static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return bytes;
}

// WM_GETTEXT, which an edit control answers with its contents and a static
// with its caption, unlike GetWindowText across processes.
std::wstring textOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        2000, &copied);
    text.resize(copied);
    return text;
}

std::string stateOf(HWND window)
{
    std::string state = IsIconic(window) ? "minimised" : IsZoomed(window) ? "maximised" : "normal";
    if (!IsWindowEnabled(window))
        state += " disabled";
    if (GetWindow(window, GW_OWNER))
        state += " owned";
    if (window == GetForegroundWindow())
        state += " foreground";
    return state;
}

void print(HWND window, const char *indent)
{
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    RECT rect{};
    GetWindowRect(window, &rect);
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    std::printf("%s%s\t%s\t%ld,%ld,%ld,%ld\t%ld,%ld,%ld,%ld\t%s\n", indent, utf8(className).c_str(),
                utf8(textOf(window)).c_str(), rect.left, rect.top, rect.right, rect.bottom, client.left, client.top,
                client.right, client.bottom, stateOf(window).c_str());
}

BOOL CALLBACK printChild(HWND child, LPARAM)
{
    if (IsWindowVisible(child))
        print(child, "  ");
    return TRUE;
}

BOOL CALLBACK printTopLevel(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    print(window, "");
    EnumChildWindows(window, printChild, 0);
    return TRUE;
}

}  // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    EnumWindows(printTopLevel, 0);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
