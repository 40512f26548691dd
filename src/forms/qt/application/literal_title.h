#pragma once

#include <QString>

namespace forms {

// A window title that shows exactly as written. Qt reads "[*]" in a title
// as the place of the "modified" mark and drops it; a doubled "[*][*]"
// shows as one "[*]". An empty title Qt replaces with the application's
// name; a lone blank shows as the empty caption it stands for.
inline QString literalWindowTitle(QString title)
{
    if (title.isEmpty())
        return QStringLiteral(" ");
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace forms
