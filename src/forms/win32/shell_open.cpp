#include "shell_open.h"

#include <string_view>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "form_window.h"
#include "system_library.h"
#include "t_application.h"
#include "t_form.h"
#include "wide_text.h"

namespace forms {

// The address goes with its scheme: a bare "www.example.com" makes the shell
// look for a file of that name first, and run it if there is one. The shell's
// library is loaded at the first request, since nothing else needs it; where
// it cannot be loaded, the request does nothing, as one that the shell cannot
// carry out.
void shellOpen(const char *address)
{
    static const auto shellExecute = systemLibraryFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute)
        return;
    const bool hasScheme = std::string_view(address).find("://") != std::string_view::npos;
    const std::wstring target = toWide(hasScheme ? std::string(address) : "http://" + std::string(address));
    HWND owner = Application && Application->mainForm() ? Application->mainForm()->peer()->handle() : nullptr;
    shellExecute(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace forms
