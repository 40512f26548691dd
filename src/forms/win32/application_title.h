#pragma once

#include <string>

namespace forms {

// The application title formed from the program file's path: its first 255
// UTF-16 units (a surrogate pair is never cut in two), what follows the last
// backslash, cut at the first full stop, and lowered from the second
// character on by the system's rules. "D:\My.Apps\MYTOOL.EXE" gives
// "Mytool"; "My.Tool.exe" gives "My". The path is taken wide, as the system
// keeps it, and so is not passed through the OEM character set: that step
// would mangle every name beyond ASCII.
std::wstring applicationTitle(std::wstring path);

// The running program's full path, however long.
std::wstring programFilePath();

}  // namespace forms
