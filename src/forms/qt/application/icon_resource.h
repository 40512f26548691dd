#pragma once

#include <QIcon>
#include <QString>

namespace forms {

// Loads an icon file (.ico) with a palette of 2, 16 or 256 colours and its
// transparency mask. It is read here rather than through Qt's image plugin,
// which costs the start-up a scan of every image and icon plugin installed;
// other kinds of file still go to Qt.
QIcon loadIconResource(const QString &path);

}  // namespace forms
