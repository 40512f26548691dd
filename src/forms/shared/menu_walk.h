#pragma once

#include <map>
#include <string>

#include "client_area_menu.h"
#include "forms/form_description.h"

namespace forms {

// Builds the menus of a description's table, row by row, through a backend's
// builder: the main menu, the context menus (one of them, perhaps, the client
// area's), their submenus and their commands, each put in the menu its row
// names as parent, which an earlier row made. The builder gives each menu as
// a `Builder::Menu` and binds each row's component itself.
template <class Builder>
void walkMenus(const FormDescription &description, Builder &builder)
{
    std::map<std::string, typename Builder::Menu, std::less<>> menus;
    for (const MenuDescription &row : description.menus) {
        switch (menuRowKind(description, row)) {
        case MenuRowKind::menuBar: menus.emplace(row.name, builder.addMenuBar(row)); break;
        case MenuRowKind::contextMenu:
            menus.emplace(row.name, builder.addContextMenu(row, isClientAreaMenu(description, row)));
            break;
        case MenuRowKind::submenu: menus.emplace(row.name, builder.addSubmenu(menus.at(row.parent), row)); break;
        case MenuRowKind::command: builder.addCommand(menus.at(row.parent), row); break;
        }
    }
}

}  // namespace forms
