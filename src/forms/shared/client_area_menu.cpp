#include "client_area_menu.h"

#include <string_view>

namespace forms {

namespace {

bool names(const char *reference, const char *name)
{
    return reference && std::string_view(reference) == name;
}

}  // namespace

bool isClientAreaMenu(const FormDescription &description, const MenuDescription &row)
{
    return !row.parent && names(description.popupMenu, row.name);
}

}  // namespace forms
