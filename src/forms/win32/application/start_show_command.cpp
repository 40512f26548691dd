#include "forms/start_show_command.h"

#include <windows.h>

namespace forms {

int startShowCommand()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : kShowDefault;
}

}  // namespace forms
