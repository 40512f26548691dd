// Asks a running vychislon.exe for something, as the system or the user would:
//   program_request.exe session          the session's end: WM_QUERYENDSESSION,
//                                        which must be agreed, then
//                                        WM_ENDSESSION, to the application window
//   program_request.exe close            WM_CLOSE to the main window, as its
//                                        close box
//   program_request.exe taskbar-close    the close command of the taskbar
//                                        entry's menu, to the application window
//   program_request.exe taskbar-restore  a click on the minimised taskbar entry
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

bool endSession(HWND application)
{
    DWORD_PTR agreed = FALSE;
    if (!SendMessageTimeoutW(application, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &agreed) || !agreed)
        return false;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(application, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const char *request = argv[1];
    if (std::strcmp(request, "close") == 0) {
        HWND main = waitForWindow(L"VychislonForm", L"Вычислон");
        return main && PostMessageW(main, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    HWND application = waitForWindow(L"VychislonApplication", nullptr);
    if (!application)
        return 1;
    if (std::strcmp(request, "session") == 0)
        return endSession(application) ? 0 : 1;
    // The taskbar sends its commands to the window that carries the entry.
    const WPARAM command = std::strcmp(request, "taskbar-close") == 0     ? SC_CLOSE
                           : std::strcmp(request, "taskbar-restore") == 0 ? SC_RESTORE
                                                                          : 0;
    return command && PostMessageW(application, WM_SYSCOMMAND, command, 0) ? 0 : 1;
}
