#pragma once

#include <QByteArray>
#include <QString>

namespace forms {

// The running program's path as the system keeps it: bytes, which name the
// file in the user's character set.
QString programFilePath();

// A file name's bytes decoded by the C library under the current locale's
// character set (LC_CTYPE), or as UTF-8 under the C locale; a byte that
// starts no character there stands as U+FFFD.
QString decodedFileName(const QByteArray &name);

}  // namespace forms
