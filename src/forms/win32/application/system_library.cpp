#include "application/system_library.h"

namespace forms {

FARPROC systemLibraryAddress(const wchar_t *library, const char *function)
{
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, function) : nullptr;
}

}  // namespace forms
