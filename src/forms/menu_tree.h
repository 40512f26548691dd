#pragma once

#include "forms/form_description.h"

namespace forms {

// What a row of a description's menu table makes: a menu without parent is
// the window's menu bar when the description names it so, else a context
// menu; an item is a submenu once another row names it as its parent, else a
// command.
enum class MenuRowKind {
    menuBar,
    contextMenu,
    submenu,
    command,
};

MenuRowKind menuRowKind(const FormDescription &description, const MenuDescription &row);

// Whether `row` is the menu of the client area (and of every control that
// has none of its own).
bool isClientAreaMenu(const FormDescription &description, const MenuDescription &row);

}  // namespace forms
