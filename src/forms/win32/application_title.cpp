#include "application_title.h"

#include <windows.h>

namespace forms {

namespace {

constexpr std::size_t kTitleUnits = 255;

bool isHighSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::wstring applicationTitle(std::wstring path)
{
    if (path.size() > kTitleUnits)
        path.resize(isHighSurrogate(path[kTitleUnits - 1]) ? kTitleUnits - 1 : kTitleUnits);
    std::wstring title = path.substr(path.find_last_of(L'\\') + 1);
    title = title.substr(0, title.find(L'.'));
    const std::size_t first = !title.empty() && isHighSurrogate(title[0]) ? 2 : 1;
    if (title.size() > first)
        CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
    return title;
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
