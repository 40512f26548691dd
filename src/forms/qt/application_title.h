#pragma once

#include <QByteArray>
#include <QString>

namespace forms {

// The application title formed from the program file's path: its first 255
// characters (code points, so that no character is cut in two), what
// follows the last "/", cut at the first full stop, and lowered from the
// second character on. "/opt/My.Apps/MYTOOL.EXE" gives "Mytool";
// "My.Tool.exe" gives "My"; ".hidden" gives an empty title.
QString applicationTitle(const QString &programPath);

// The running program's path as the system keeps it: bytes, which name the
// file in the user's character set.
QString programFilePath();

// A file name's bytes decoded by the C library under the current locale's
// character set (LC_CTYPE), or as UTF-8 under the C locale; a byte that
// starts no character there stands as U+FFFD.
QString decodedFileName(const QByteArray &name);

}  // namespace forms
