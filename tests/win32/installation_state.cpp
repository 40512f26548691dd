// Prints what the installer's records point at, as two UTF-8 lines: the
// program that a shortcut starts, and the InstallLocation of an uninstall key
// under HKEY_CURRENT_USER; a line is empty where the shortcut or the value is
// missing.
//   installation_state.exe SHORTCUT KEY
#include <windows.h>

#include <shlobj.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

#include "application/wide_text.h"

namespace {

std::wstring shortcutTarget(const wchar_t *shortcut)
{
    std::wstring target;
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return target;
    IPersistFile *file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
        // From the item list, which keeps the names as written: the path that
        // Wine's GetPath gives comes through the ANSI code page.
        PIDLIST_ABSOLUTE items = nullptr;
        wchar_t path[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(shortcut, STGM_READ)) && SUCCEEDED(link->GetIDList(&items)) &&
            SHGetPathFromIDListW(items, path))
            target = path;
        CoTaskMemFree(items);
        file->Release();
    }
    link->Release();
    return target;
}

std::wstring installLocation(const wchar_t *key)
{
    wchar_t location[MAX_PATH] = {};
    DWORD size = sizeof location;
    if (RegGetValueW(HKEY_CURRENT_USER, key, L"InstallLocation", RRF_RT_REG_SZ, nullptr, location, &size) !=
        ERROR_SUCCESS)
        return {};
    return location;
}

void printLine(const std::wstring &text)
{
    std::fputs((forms::toUtf8(text) + "\n").c_str(), stdout);
}

}  // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3) {
        std::fputs("usage: installation_state.exe SHORTCUT KEY\n", stderr);
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    printLine(shortcutTarget(argv[1]));
    printLine(installLocation(argv[2]));
    CoUninitialize();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
