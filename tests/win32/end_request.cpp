// Asks a running vychislon.exe to end, as the system or the user would:
//   end_request.exe session   the session's end: WM_QUERYENDSESSION, which
//                             must be agreed, then WM_ENDSESSION, to the
//                             application window
//   end_request.exe close     WM_CLOSE to the main window, as its close box
// Waits up to 20 seconds for the program's windows; exits 0 when the request
// was made (and, for the session, agreed), 1 otherwise.
#include <cstring>
#include <windows.h>

namespace {

HWND waitForWindow(const wchar_t *className, const wchar_t *title)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        HWND window = FindWindowW(className, title);
        if (window && (title || IsWindowVisible(window)))
            return window;
        Sleep(100);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "session") == 0) {
        HWND application = waitForWindow(L"VychislonApplication", nullptr);
        DWORD_PTR agreed = FALSE;
        if (!application ||
            !SendMessageTimeoutW(application, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &agreed) || !agreed)
            return 1;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(application, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
        return 0;
    }
    HWND main = waitForWindow(L"VychislonForm", L"Вычислон");
    return main && PostMessageW(main, WM_CLOSE, 0, 0) ? 0 : 1;
}
