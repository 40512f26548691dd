#include "shell_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace forms {

void shellOpen(const char *address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(address)));
}

}  // namespace forms
