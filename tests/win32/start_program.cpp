// Starts a program the way the system's shell does, and exits with the
// program's exit code once it has ended (2 when it could not be started, 3
// when it still runs after 60 seconds):
//   start_program.exe [--show N] [--refuse-about-window] PROGRAM
//   --show N               the show command N in the program's start-up
//                          information, as a shortcut with a run setting
//                          (7: minimised) passes it
//   --refuse-about-window  while the program runs, the session creates no
//                          window captioned "О программе" (the hook of
//                          refuse_about_window.dll, beside this program)
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

HHOOK refuseTheAboutWindow()
{
    std::wstring library(MAX_PATH, L'\0');
    library.resize(GetModuleFileNameW(nullptr, library.data(), MAX_PATH));
    library = library.substr(0, library.find_last_of(L'\\') + 1) + L"refuse_about_window.dll";
    HMODULE module = LoadLibraryW(library.c_str());
    // GetProcAddress returns every function under one type.
    auto *hook = module ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(
                              GetProcAddress(module, "refuseTheAboutWindow")))
                        : nullptr;
    return hook ? SetWindowsHookExW(WH_CBT, hook, module, 0) : nullptr;
}

}  // namespace

int wmain(int argc, wchar_t *argv[])
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HHOOK hook = nullptr;
    int next = 1;
    for (; next < argc - 1; ++next) {
        if (std::wcscmp(argv[next], L"--show") == 0 && next + 2 < argc) {
            startup.dwFlags |= STARTF_USESHOWWINDOW;
            startup.wShowWindow = static_cast<WORD>(std::wcstol(argv[++next], nullptr, 10));
        } else if (std::wcscmp(argv[next], L"--refuse-about-window") == 0) {
            if (!(hook = refuseTheAboutWindow()))
                return 2;
        } else {
            break;
        }
    }
    if (next != argc - 1)
        return 2;
    std::wstring commandLine = L"\"" + std::wstring(argv[next]) + L"\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[next], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 2;
    DWORD status = 3;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &status);
    if (hook)
        UnhookWindowsHookEx(hook);
    return static_cast<int>(status);
}
