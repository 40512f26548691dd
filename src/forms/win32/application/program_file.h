#pragma once

#include <string>

namespace forms {

// The running program's full path, however long. It is taken wide, as the
// system keeps it, and so is not passed through the OEM character set: that
// step would mangle every name beyond ASCII.
std::wstring programFilePath();

}  // namespace forms
