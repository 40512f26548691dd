#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "application_contract.h"
#include "window/form_window.h"
#include "application/system_library.h"
#include "web_address.h"
#include "application/wide_text.h"

namespace forms {

// The shell's library is loaded at the first request, since nothing else
// needs it; where it cannot be loaded, the request does nothing, as one that
// the shell cannot carry out.
void openWithShell(const char *address, const FormWindow *owner)
{
    static const auto shellExecute = systemLibraryFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute)
        return;
    const std::wstring target = toWide(withWebScheme(address));
    shellExecute(owner ? owner->handle() : nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace forms
