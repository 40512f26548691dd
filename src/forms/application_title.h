#pragma once

#include <QString>

namespace forms {

// The application title formed from the program file's path: its first 255
// characters, what follows the last "/", cut at the first full stop, and
// lowered from the second character on. "/opt/My.Apps/MYTOOL.EXE" gives
// "Mytool"; "My.Tool.exe" gives "My".
QString applicationTitle(const QString &programPath);

}  // namespace forms
