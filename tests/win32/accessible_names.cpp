// Reads the main window of a running vychislon.exe as a screen reader does,
// from another process through MSAA: one UTF-8 line per visible control, its
// class and the name of its client object, with a tab between them. Exits 1
// when there is no main window.
//   accessible_names.exe
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

#include "accessible_text.h"

namespace {

std::string utf8(const wchar_t *text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

void printControl(HWND control)
{
    wchar_t className[256] = {};
    GetClassNameW(control, className, 256);
    if (IsWindowVisible(control))
        std::printf("%s\t%s\n", utf8(className).c_str(),
                    utf8(accessibleText(control, &IAccessible::get_accName).c_str()).c_str());
}

}  // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    HWND main = FindWindowW(L"VychislonForm", L"Вычислон");
    if (!main || FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    // Only the form's own controls, not the parts of the drop-down list.
    for (HWND control = GetWindow(main, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        printControl(control);
    CoUninitialize();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
