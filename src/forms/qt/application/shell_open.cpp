#include <QDesktopServices>
#include <QUrl>

#include "application_contract.h"
#include "web_address.h"

namespace forms {

// Qt hands the address on to the desktop with no owning window.
void openWithShell(const char *address, const FormWindow *)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(withWebScheme(address))));
}

}  // namespace forms
