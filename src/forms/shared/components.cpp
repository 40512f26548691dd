#include "forms/components.h"

#include "forms/control_failures.h"
#include "window_contract.h"

namespace forms {

void TListBox::append(const std::string &line)
{
    if (!appendLine(peer(), line))
        throw EListError("Unable to insert a line");
}

}  // namespace forms
