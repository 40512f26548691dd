#include "forms/start_show_command.h"

namespace forms {

int startShowCommand()
{
    return kShowDefault;
}

}  // namespace forms
