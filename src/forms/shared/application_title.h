#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application title formed from the program file's path (UTF-16): its
// first 255 characters (code points, so that a surrogate pair is never cut
// in two), what follows the last `folderSeparator`, cut at the first full
// stop, and lowered from the second character on by the backend's case
// rules (lowerCase, application_contract.h). "/opt/My.Apps/MYTOOL.EXE"
// gives "Mytool"; "My.Tool.exe" gives "My"; ".hidden" gives an empty title.
std::u16string applicationTitle(std::u16string_view programPath, char16_t folderSeparator);

}  // namespace forms
