#pragma once

#include <windows.h>

namespace forms {

// A function of one of the system's own libraries, for a library that only
// a later command needs: the program does not import it, so that the start
// does not load it. The library is taken from the system's folder alone,
// never from the program's folder or the current directory, where a file of
// the same name could stand in for it, and stays loaded to the end. Null when
// the library or the function cannot be found; the caller then goes without.
FARPROC systemLibraryAddress(const wchar_t *library, const char *function);

template <class Function>
Function *systemLibraryFunction(const wchar_t *library, const char *function)
{
    // GetProcAddress gives every function under one type.
    return reinterpret_cast<Function *>(reinterpret_cast<void (*)()>(systemLibraryAddress(library, function)));
}

}  // namespace forms
