#include "program_file.h"

#include <windows.h>

#include "application_title.h"

namespace forms {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide characters are UTF-16 units");

// By the system's rules, one UTF-16 unit at a time.
std::u16string lowerCase(std::u16string_view text)
{
    std::wstring lowered(text.begin(), text.end());
    if (!lowered.empty())
        CharLowerBuffW(lowered.data(), static_cast<DWORD>(lowered.size()));
    return {lowered.begin(), lowered.end()};
}

std::wstring programFilePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace forms
