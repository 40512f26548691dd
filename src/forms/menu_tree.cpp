#include "menu_tree.h"

#include <string_view>

namespace forms {

namespace {

bool names(const char *reference, const char *name)
{
    return reference && std::string_view(reference) == name;
}

bool hasItems(const FormDescription &description, const char *name)
{
    for (const MenuDescription &row : description.menus)
        if (names(row.parent, name))
            return true;
    return false;
}

}  // namespace

MenuRowKind menuRowKind(const FormDescription &description, const MenuDescription &row)
{
    if (!row.parent)
        return names(description.mainMenu, row.name) ? MenuRowKind::menuBar : MenuRowKind::contextMenu;
    return hasItems(description, row.name) ? MenuRowKind::submenu : MenuRowKind::command;
}

bool isClientAreaMenu(const FormDescription &description, const MenuDescription &row)
{
    return !row.parent && names(description.popupMenu, row.name);
}

}  // namespace forms
