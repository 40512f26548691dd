#include <QDesktopServices>
#include <QUrl>

#include "application_contract.h"

namespace forms {

// Qt hands the address on to the desktop with no owning window.
void openWithShell(const char *address, const FormWindow *)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(address)));
}

}  // namespace forms
